// Opening a control's context menu, the same way from the mouse and from the keyboard.
#pragma once

class QContextMenuEvent;
class QMenu;

namespace shell {

// Pops the menu up where it was asked for. Asked for from the keyboard, it opens with its first
// entry selected, as native menus do (the first enabled one where the style passes over disabled
// entries): a screen reader then says which menu opened and what is selected.
void PopUpMenu(QMenu& menu, const QContextMenuEvent& request);

}  // namespace shell
