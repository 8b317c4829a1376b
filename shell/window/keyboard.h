// The keys of the window: Esc closes it, Tab and Shift+Tab walk the fixed tab order, the arrow
// keys move the check between radio buttons and move nothing else but carets and the combo box's
// pick, Enter does nothing, Shift+F10 and the menu key open the focused control's menu. An open
// popup keeps its keys to itself.
#pragma once

class QWidget;

namespace shell {

void InstallKeyboard(QWidget& window);

}  // namespace shell
