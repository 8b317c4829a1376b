#include "shell/widgets/accessible_interfaces.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <algorithm>

#include "shell/widgets/announcer.h"
#include "shell/widgets/button.h"
#include "shell/widgets/combo_box.h"
#include "shell/widgets/edit_box.h"
#include "shell/widgets/group_box.h"
#include "shell/widgets/label.h"
#include "shell/widgets/radio_box.h"
#include "shell/widgets/tip_provider.h"

namespace shell {
namespace {

// Most controls are children of the window laid over the frame of their section. To a screen
// reader they belong to that frame, which tells apart the boxes of two sections with the same
// caption: the frame beside a control that holds the control's centre is its parent.
QWidget* HoldingFrame(const QWidget& control) {
  const QWidget* window = control.parentWidget();
  if (control.isWindow() || window == nullptr ||
      qobject_cast<const GroupBox*>(&control) != nullptr) {
    return nullptr;
  }
  for (auto* frame : window->findChildren<GroupBox*>(Qt::FindDirectChildrenOnly)) {
    if (frame->geometry().contains(control.geometry().center())) {
      return frame;
    }
  }
  return nullptr;
}

// A control's interface with the holding frame, where there is one, as its parent.
template <class Interface>
class Held : public Interface {
 public:
  using Interface::Interface;

  QAccessibleInterface* parent() const override {
    if (QWidget* frame = HoldingFrame(*this->widget())) {
      return QAccessible::queryAccessibleInterface(frame);
    }
    return Interface::parent();
  }
};

// Without this, a label is an anonymous panel. An output label is named after its caption and
// gives what it shows as its value and as read-only text, which screen readers read out; any other
// label is named by its text.
class AccessibleLabel : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AccessibleLabel(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) {
      return Shown();
    }
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return Shown();
    }
    return QAccessibleWidget::text(kind);
  }

  QString text(int start, int end) const override { return Shown().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Shown().size()); }

  // The text can be neither selected nor edited, has no caret and needs no scrolling.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  QString Shown() const { return static_cast<const Label*>(widget())->text(); }
};

// On Linux and macOS Qt names an editable combo box after its text, leaving the caption to label
// relations that self-drawn labels cannot give; a screen reader would say "涨" where it should
// say "涨/跌". The text becomes the value instead.
class AccessibleComboBox : public QAccessibleWidget {
 public:
  explicit AccessibleComboBox(ComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Value ? box().currentText() : QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.expandable = true;
    state.expanded = box().view()->isVisible();
    return state;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction()} << QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == showMenuAction()) {
      box().showPopup();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  ComboBox& box() const { return *static_cast<ComboBox*>(widget()); }
};

// Qt's own interfaces of line edits and buttons cannot be given another parent, so the window's
// are built here: a text box that reads out its text and moves its caret and selection for a
// screen reader (typing goes through the keys, where the box's rules are), and a push button.
class AccessibleEditBox : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AccessibleEditBox(EditBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Value ? box().text() : QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = box().isReadOnly();
    state.selectableText = true;
    return state;
  }

  QString text(int start, int end) const override { return box().text().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(box().text().size()); }

  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index == 0 && box().hasSelectedText()) {
      *start = box().selectionStart();
      *end = box().selectionEnd();
    }
  }
  int selectionCount() const override { return box().hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override { box().deselect(); }
  void setSelection(int, int start, int end) override { box().setSelection(start, end - start); }
  int cursorPosition() const override { return box().cursorPosition(); }
  void setCursorPosition(int position) override { box().setCursorPosition(position); }

  // Measured from the caret, the one place the line edit tells.
  QRect characterRect(int offset) const override {
    const QFontMetrics metrics(box().font());
    const QString shown = box().text();
    const QRect caret = box().inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int x = caret.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(box().cursorPosition()));
    const QRect character(x, caret.top(), metrics.horizontalAdvance(shown.mid(offset, 1)),
                          caret.height());
    return character.translated(box().mapToGlobal(QPoint(0, 0)));
  }
  int offsetAtPoint(const QPoint& point) const override {
    return box().cursorPositionAt(box().mapFromGlobal(point));
  }
  void scrollToSubstring(int start, int end) override {
    box().setCursorPosition(end);
    box().setCursorPosition(start);
  }
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  EditBox& box() const { return *static_cast<EditBox*>(widget()); }
};

// A push button, or a radio box: Qt calls a checkable button that is not auto-exclusive a check
// box, but these keep their groups themselves, by parent, and are radio buttons to the user.
class AccessibleButton : public QAccessibleWidget {
 public:
  AccessibleButton(QAbstractButton* button, QAccessible::Role role)
      : QAccessibleWidget(button, role) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return button().text();
    }
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (button().isCheckable()) {
      state.checkable = true;
      state.checked = button().isChecked();
    } else {
      state.pressed = button().isDown();
    }
    return state;
  }

  // Press first: a tool that runs an object's default action runs the first.
  QStringList actionNames() const override {
    return QStringList{pressAction()} << QAccessibleWidget::actionNames();
  }

  // A press takes the focus first, as a click does, so that the box being edited has been
  // rewritten before the operation reads it.
  void doAction(const QString& action) override {
    if (action != pressAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    if ((button().focusPolicy() & Qt::ClickFocus) != 0) {
      if (!button().isActiveWindow()) {
        button().activateWindow();
      }
      button().setFocus(Qt::MouseFocusReason);
    }
    button().click();
  }

 private:
  QAbstractButton& button() const { return *static_cast<QAbstractButton*>(widget()); }
};

// A tip provider has no body; to a screen reader it would be an unnamed pane. The window and the
// frames, the parents of tip providers, leave them out of their children, and the announcer too,
// which is heard only when it speaks. A frame's children are its own and the window's controls it
// holds, top to bottom and left to right, which the window leaves out of its own.
class AccessibleContainer : public QAccessibleWidget {
 public:
  AccessibleContainer(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override { return Children().value(index); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(Children().indexOf(child));
  }

 private:
  QList<QAccessibleInterface*> Children() const {
    QList<QAccessibleInterface*> children;
    for (QWidget* control : Controls()) {
      if (qobject_cast<TipProvider*>(control) == nullptr &&
          qobject_cast<Announcer*>(control) == nullptr) {
        children.append(QAccessible::queryAccessibleInterface(control));
      }
    }
    return children;
  }

  QList<QWidget*> Controls() const {
    QList<QWidget*> controls;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
      QAccessibleInterface* child = QAccessibleWidget::child(i);
      auto* control = child != nullptr ? qobject_cast<QWidget*>(child->object()) : nullptr;
      if (control != nullptr && HoldingFrame(*control) == nullptr) {
        controls.append(control);
      }
    }
    if (qobject_cast<GroupBox*>(widget()) == nullptr) {
      return controls;
    }
    for (QWidget* control :
         widget()->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (HoldingFrame(*control) == widget()) {
        controls.append(control);
      }
    }
    std::stable_sort(controls.begin(), controls.end(), [this](QWidget* a, QWidget* b) {
      const QPoint at = a->mapTo(widget()->window(), QPoint(0, 0));
      const QPoint bt = b->mapTo(widget()->window(), QPoint(0, 0));
      return std::pair(at.y(), at.x()) < std::pair(bt.y(), bt.x());
    });
    return controls;
  }
};

QAccessibleInterface* CreateInterface(const QString&, QObject* object) {
  if (auto* label = qobject_cast<Label*>(object)) {
    return new Held<AccessibleLabel>(label);
  }
  if (auto* box = qobject_cast<EditBox*>(object)) {
    return new Held<AccessibleEditBox>(box);
  }
  if (auto* button = qobject_cast<Button*>(object)) {
    return new Held<AccessibleButton>(button, QAccessible::Button);
  }
  if (auto* box = qobject_cast<ComboBox*>(object)) {
    return new Held<AccessibleComboBox>(box);
  }
  if (auto* box = qobject_cast<RadioBox*>(object)) {
    return new Held<AccessibleButton>(box, QAccessible::RadioButton);
  }
  if (auto* announcer = qobject_cast<Announcer*>(object)) {
    return new QAccessibleWidget(announcer, QAccessible::Notification);
  }
  if (auto* frame = qobject_cast<GroupBox*>(object)) {
    return new AccessibleContainer(frame, QAccessible::Grouping);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  QAccessible::installFactory(CreateInterface);
}

QAccessibleInterface* NewFramedWindowInterface(QWidget* window) {
  // A window, so that screen readers announce its title when it becomes active.
  return new AccessibleContainer(window, QAccessible::Window);
}

}  // namespace shell
