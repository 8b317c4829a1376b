// The selection a line edit makes and drops as the focus comes and goes, kept from screen readers.
//
// Entered by Tab, a line edit selects its whole text before the screen reader hears of the focus,
// which then says the text and "selected" for the selection and again for the focus; leaving, it
// drops the selection and its caret goes to the start, which the screen reader takes for
// "unselected". Done through these, the focus alone says name, role, value and selection, once.
#pragma once

class QFocusEvent;
class QLineEdit;

namespace shell {

// Before the line edit's own focus-in: where it will select its whole text, selects it.
void SelectOnTabQuietly(QLineEdit& box, const QFocusEvent& focusIn);

// Before the line edit's own focus-out: where the box is left, not only the window or for a popup,
// drops the selection and shows the start of the text, the caret at the start.
void LeaveAtStartQuietly(QLineEdit& box, const QFocusEvent& focusOut);

}  // namespace shell
