#include "shell/widgets/context_menu.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

namespace shell {

void PopUpMenu(QMenu& menu, const QContextMenuEvent& request) {
  menu.popup(request.globalPos());
  if (request.reason() == QContextMenuEvent::Keyboard) {
    // The menu's own first step down selects the first entry the style lets be selected, without
    // opening a submenu, which selecting it by hand (setActiveAction) would.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(&menu, &down);
  }
}

}  // namespace shell
