#include "shell/widgets/announcer.h"

#include <QAccessible>

namespace shell {

Announcer::Announcer(QWidget* window) : QWidget(window) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  hide();
}

void Announcer::Say(QWidget& where, const QString& text) {
  hide();
  setAccessibleName(text);
  show();
#ifdef Q_OS_WIN
  QAccessibleValueChangeEvent notification(&where, text);
  QAccessible::updateAccessibility(&notification);
#else
  (void)where;
#endif
}

}  // namespace shell
