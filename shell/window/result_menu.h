// The context menu of the window's results: what a result shows, or its number, to take away.
#pragma once

class QWidget;

namespace shell {

// Gives each result of the window (the read-only boxes and the output labels) a context menu of
// two entries: "复制" copies the text as shown, "复制数值" the number without its grouping commas,
// which pasted into a box reads back as the same number; where that text would read back as
// another number, "复制数值" is disabled. Neither writes a control or runs an operation. The
// output labels take no focus: from the keyboard, the menu of the button that fills them holds
// theirs.
void OfferResultCopies(QWidget& window);

}  // namespace shell
