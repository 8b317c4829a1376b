#include "shell/window/result_menu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QVariant>
#include <QWidget>
#include <string>
#include <string_view>

#include "numtext/numtext.h"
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

bool AnyText(const QString&) {
  return true;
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

void ShowMenu(QWidget& result, const QPoint& at) {
  const QString shown = result.property("text").toString();
  auto* menu = new QMenu(&result);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const Entry& entry : kEntries) {
    const QString copied = entry.copied(shown);
    QAction* action = menu->addAction(QString::fromUtf8(entry.caption), menu,
                                      [copied] { QGuiApplication::clipboard()->setText(copied); });
    action->setEnabled(entry.offered(copied));
  }
  menu->popup(result.mapToGlobal(at));
}

}  // namespace

void OfferResultCopies(QWidget& window) {
  for (const ControlSpec& row : kLayout) {
    if (!ShowsResult(row)) {
      continue;
    }
    auto* result = &FindControl<QWidget>(window, row.control.name);
    result->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(result, &QWidget::customContextMenuRequested, result,
                     [result](const QPoint& at) { ShowMenu(*result, at); });
  }
}

}  // namespace shell
