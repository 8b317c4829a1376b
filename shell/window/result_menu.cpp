#include "shell/window/result_menu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QVariant>
#include <QWidget>
#include <string_view>

#include "numtext/numtext.h"
#include "shell/window/find_control.h"
#include "shell/window/layout.h"

namespace shell {
namespace {

constexpr InLayout<Kind::EditBox, Kind::Label> kResults[] = {
    controls::kLimitResultBox, controls::kTotalQuantityBox, controls::kAverageCostBox,
    controls::kCapitalLabel,   controls::kProfitLabel,      controls::kChangeLabel};

QString AsShown(const QString& shown) {
  return shown;
}

QString AsNumber(const QString& shown) {
  const QByteArray utf8 = shown.toUtf8();
  return QString::fromStdString(numtext::Ungrouped(
      std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))));
}

struct Entry {
  const char* caption;
  QString (*copied)(const QString& shown);
};

constexpr Entry kEntries[] = {{"复制", AsShown}, {"复制数值", AsNumber}};

void ShowMenu(QWidget& result, const QPoint& at) {
  const QString shown = result.property("text").toString();
  auto* menu = new QMenu(&result);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const Entry& entry : kEntries) {
    menu->addAction(QString::fromUtf8(entry.caption), menu, [copied = entry.copied(shown)] {
      QGuiApplication::clipboard()->setText(copied);
    });
  }
  menu->popup(result.mapToGlobal(at));
}

}  // namespace

void OfferResultCopies(QWidget& window) {
  for (const auto& name : kResults) {
    auto* result = &FindControl<QWidget>(window, name.name);
    result->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(result, &QWidget::customContextMenuRequested, result,
                     [result](const QPoint& at) { ShowMenu(*result, at); });
  }
}

}  // namespace shell
