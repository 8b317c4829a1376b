#include "shell/window/control_factory.h"

#include <QHash>
#include <QRegion>
#include <QStringList>

#include "shell/widgets/button.h"
#include "shell/widgets/combo_box.h"
#include "shell/widgets/edit_box.h"
#include "shell/widgets/group_box.h"
#include "shell/widgets/label.h"
#include "shell/widgets/radio_box.h"
#include "shell/widgets/tip_provider.h"
#include "shell/window/colour.h"
#include "shell/window/font_faces.h"
#include "shell/window/utf8.h"

namespace shell {
namespace {

Label* MakeLabel(const ControlSpec& row, QWidget* parent) {
  auto* label = new Label(parent);
  label->setText(QString::fromUtf8(row.text));
  label->setTextColor(ToQColor(row.options.textColour));
  if (row.options.background) {
    label->setBackground(ToQColor(*row.options.background));
  }
  label->setCentred(row.options.centred);
  label->setWordWrap(row.options.wordWrap);
  label->setThinBorder(row.options.thinBorder);
  label->setFitWidth(row.options.fitWidth);
  return label;
}

QWidget* MakeControl(const ControlSpec& row, QWidget* parent, BalloonTip& balloon) {
  const QString text = QString::fromUtf8(row.text);
  switch (row.control.kind) {
    case Kind::GroupBox:
      return new GroupBox(parent);
    case Kind::Label:
      return MakeLabel(row, parent);
    case Kind::EditBox: {
      auto* box = new EditBox(row.options.rule, parent);
      box->setText(text);
      return box;
    }
    case Kind::Button:
      return new Button(text, parent);
    case Kind::RadioBox: {
      auto* radio = new RadioBox(parent);
      radio->setText(text);
      radio->setChecked(row.options.checked);
      return radio;
    }
    case Kind::ComboBox: {
      QStringList items;
      for (const char* item : row.options.items) {
        items << QString::fromUtf8(item);
      }
      return new ComboBox(items, row.options.dropDownHeight, parent);
    }
    case Kind::TipProvider:
      return new TipProvider(balloon, parent);
  }
  Q_UNREACHABLE();
}

// The frames and what they hold lie beneath the window's own controls, so a label of the window
// reaching over a control in a frame (a caption over the swap button's edge) would cover it with
// its background and take the clicks meant for it: the label leaves that part out.
void UncoverFrameControls(QWidget& window, const QHash<QString, QWidget*>& frames) {
  for (Label* label : window.findChildren<Label*>(Qt::FindDirectChildrenOnly)) {
    const QRegion whole(label->rect());
    QRegion shown = whole;
    for (const QWidget* frame : frames) {
      for (const QWidget* held : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!held->isHidden()) {
          shown -= held->geometry().translated(frame->pos() - label->pos());
        }
      }
    }
    if (shown != whole) {
      label->setMask(shown);
    }
  }
}

}  // namespace

void BuildControls(QWidget& window, std::span<const ControlSpec> layout, const FontFaces& fonts,
                   BalloonTip& balloon) {
  QHash<QString, QWidget*> frames;
  for (const ControlSpec& row : layout) {
    QWidget* parent = frames.value(FromUtf8(row.parent.name), &window);
    QWidget* control = MakeControl(row, parent, balloon);
    control->setObjectName(FromUtf8(row.control.name));
    control->setGeometry(row.place.x, row.place.y, row.size.width, row.size.height);
    if (row.options.font != Font::Default) {
      control->setFont(fonts[row.options.font]);
    }
    if (row.control.kind == Kind::GroupBox) {
      frames.insert(control->objectName(), control);
    }
  }
  // Lowered last, so each frame ends beneath every control built after it.
  for (QWidget* frame : frames) {
    frame->lower();
  }
  UncoverFrameControls(window, frames);
}

}  // namespace shell
