/*
 * Gives each result field a right-click menu with two entries: one copies the text exactly as
 * shown, the other copies it with grouping removed by numtext::Ungrouped. The text is read through
 * the "text" property, so edit boxes and labels are handled the same way. A new menu is built for
 * each request and deleted when it closes.
 */
#include "shell/result_menu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QVariant>
#include <QWidget>
#include <string_view>

#include "numtext/numtext.h"

namespace shell {
namespace {

constexpr const char* kResults[] = {
    "编辑框3涨跌停计算3", "编辑框_总持仓", "编辑框_均价MY", "标签17", "标签18", "标签20"};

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
  // Both copies are made from this text when the menu opens, so a later change to the result does
  // not alter what is copied.
  const QString shown = result.property("text").toString();
  auto* menu = new QMenu(&result);
  // The menu is parented to the result and deletes itself on close, so menus do not pile up.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const Entry& entry : kEntries) {
    menu->addAction(QString::fromUtf8(entry.caption), menu, [copied = entry.copied(shown)] {
      QGuiApplication::clipboard()->setText(copied);
    });
  }
  // The point arrives in the result's own coordinates and must be mapped to the screen for the
  // popup.
  menu->popup(result.mapToGlobal(at));
}

}  // namespace

void OfferResultCopies(QWidget& window) {
  for (const char* name : kResults) {
    auto* result = window.findChild<QWidget*>(QString::fromUtf8(name));
    Q_ASSERT_X(result != nullptr, "OfferResultCopies", name);
    result->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(result, &QWidget::customContextMenuRequested, result,
                     [result](const QPoint& at) { ShowMenu(*result, at); });
  }
}

}  // namespace shell
