#include "shell/widgets/quiet_selection.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace shell {
namespace {

// The line edit tells screen readers of a selection change when its text part signals one; with
// that part quiet, it is repainted here instead. (The input method hears of the place from the
// line edit's own focus-in, which follows.)
template <class Change>
void ChangeQuietly(QLineEdit& box, Change change) {
  QObject* textPart = nullptr;
  for (QObject* child : box.children()) {
    if (child->inherits("QWidgetLineControl")) {
      textPart = child;
    }
  }
  {
    const QSignalBlocker quiet(textPart);
    change();
  }
  box.update();
}

}  // namespace

void SelectOnTabQuietly(QLineEdit& box, const QFocusEvent& focusIn) {
  const bool tabbedInto =
      focusIn.reason() == Qt::TabFocusReason || focusIn.reason() == Qt::BacktabFocusReason;
  if (tabbedInto && !box.hasSelectedText()) {
    ChangeQuietly(box, [&box] { box.selectAll(); });
  }
}

// The caret reaches the start through a selection back to it: a caret moved with nothing
// selected is told to the screen reader directly.
void LeaveAtStartQuietly(QLineEdit& box, const QFocusEvent& focusOut) {
  if (focusOut.reason() == Qt::ActiveWindowFocusReason ||
      focusOut.reason() == Qt::PopupFocusReason) {
    return;
  }
  ChangeQuietly(box, [&box] {
    const int length = static_cast<int>(box.text().size());
    box.setSelection(length, -length);
    box.deselect();
  });
}

}  // namespace shell
