#include "shell/window/result_menu.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QVariant>
#include <QWidget>
#include <string>
#include <string_view>

#include "numtext/numtext.h"
#include "shell/widgets/context_menu.h"
#include "shell/window/find_control.h"
#include "shell/window/layout.h"

namespace shell {
namespace {

QString AsShown(const QString& shown) {
  return shown;
}

QString AsNumber(const QString& shown) {
  const QByteArray utf8 = shown.toUtf8();
  return QString::fromStdString(numtext::Ungrouped(
      std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))));
}

// Copying nothing would only empty the clipboard of what the user had put there.
bool AnyText(const QString& copied) {
  return !copied.isEmpty();
}

// A number is offered only where the number rules read the copied text back as itself: "1.#INF"
// would be read as 1, "--500" and "-" as 0.
bool ReadsBackAsItself(const QString& copied) {
  const std::string text = copied.toStdString();
  return numtext::FormatNumber(numtext::ParseNumber(text)) == text;
}

struct Entry {
  const char* caption;
  QString (*copied)(const QString& shown);
  bool (*offered)(const QString& copied);  // else the entry is shown disabled
};

constexpr Entry kEntries[] = {{"复制", AsShown, AnyText},
                              {"复制数值", AsNumber, ReadsBackAsItself}};

// The two entries for what the result shows now.
void AddCopies(QMenu& menu, const QWidget& result) {
  const QString shown = result.property("text").toString();
  for (const Entry& entry : kEntries) {
    const QString copied = entry.copied(shown);
    QAction* action = menu.addAction(QString::fromUtf8(entry.caption), &menu,
                                     [copied] { QGuiApplication::clipboard()->setText(copied); });
    action->setEnabled(entry.offered(copied));
  }
}

// The output labels take no focus. From the keyboard, their menus are reached through the
// button that fills them, where the focus is once it has: one submenu for each, titled with what
// a screen reader calls it. A click keeps to the labels' own menus.
constexpr InLayout<Kind::Label> kProfitOutputLabels[] = {
    controls::kCapitalLabel, controls::kProfitLabel, controls::kChangeLabel};

// Opens the menu that a context menu request on the control asks for, if it has one.
class ResultMenus : public QObject {
 public:
  ResultMenus(QWidget& window, QWidget& profitButton)
      : QObject(&window), window_(window), profitButton_(profitButton) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ContextMenu) {
      return false;
    }
    const auto& request = *static_cast<QContextMenuEvent*>(event);
    auto* control = static_cast<QWidget*>(watched);
    if (control == &profitButton_ && request.reason() != QContextMenuEvent::Keyboard) {
      return false;
    }
    auto* menu = new QMenu(control);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (control == &profitButton_) {
      for (const auto& output : kProfitOutputLabels) {
        const QWidget& result = FindControl<QWidget>(window_, output.name);
        AddCopies(*menu->addMenu(result.accessibleName()), result);
      }
    } else {
      AddCopies(*menu, *control);
    }
    PopUpMenu(*menu, request);
    return true;
  }

 private:
  QWidget& window_;
  QWidget& profitButton_;
};

}  // namespace

void OfferResultCopies(QWidget& window) {
  auto& profitButton = FindControl<QWidget>(window, controls::kProfitCalculateButton.name);
  auto* menus = new ResultMenus(window, profitButton);
  profitButton.installEventFilter(menus);
  for (const ControlSpec& row : kLayout) {
    if (ShowsResult(row)) {
      FindControl<QWidget>(window, row.control.name).installEventFilter(menus);
    }
  }
}

}  // namespace shell
