// What a screen reader says after a button has changed the window.
#pragma once

class QWidget;

namespace shell {

// After each button's operation, has the screen reader say briefly what changed, where the user
// is, without moving the focus: "占用资金 10,000 元，资金盈亏数(利润) -2,000 元，涨跌幅 -20 %",
// "已清空盈亏计算". Call once, after the clicks have been bound and the controls named.
void SpeakResults(QWidget& window);

}  // namespace shell
