#include "shell/window/keyboard.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "shell/window/find_control.h"
#include "shell/window/tab_order.h"

namespace shell {
namespace {

// Sees every key press of the window's controls before the control does. Tab and Shift+Tab are
// taken from the table rather than from Qt's focus chain, which passes over unchecked radio
// buttons and differs between platforms for read-only line edits.
class KeyboardFilter : public QObject {
 public:
  KeyboardFilter(QWidget& window, QList<QWidget*> stops)
      : QObject(&window), window_(window), stops_(std::move(stops)) {
    WatchPlatformWindow();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ &&
        (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)) {
      WatchPlatformWindow();
    }
    if (watched != nullptr && watched == window_.windowHandle()) {
      return UsedUpByPopup(*event);
    }
    if (event->type() != QEvent::KeyPress) {
      return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!BelongsToWindow(widget)) {
      return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Escape:
        window_.close();
        return true;
      case Qt::Key_Tab:
        MoveFocus(widget, !key->modifiers().testFlag(Qt::ShiftModifier));
        return true;
      case Qt::Key_Backtab:
        MoveFocus(widget, false);
        return true;
      case Qt::Key_F10:
        if (key->modifiers() != Qt::ShiftModifier) {
          return false;
        }
        [[fallthrough]];
      case Qt::Key_Menu:
        OpenContextMenu(*widget);
        return true;
      case Qt::Key_Return:  // no control acts on Enter, the combo box included
      case Qt::Key_Enter:
        return true;
      case Qt::Key_Left:
      case Qt::Key_Up:
        return MoveRadioCheck(qobject_cast<QRadioButton*>(watched), -1) || !TakesArrows(widget);
      case Qt::Key_Right:
      case Qt::Key_Down:
        return MoveRadioCheck(qobject_cast<QRadioButton*>(watched), +1) || !TakesArrows(widget);
      default:
        return false;
    }
  }

 private:
  static bool IsUsable(const QWidget* widget) { return widget->isVisible() && widget->isEnabled(); }

  // Only the window's own controls follow its keys. The combo box's list was made before the
  // filter went in and so is watched too, but it is a popup in a window of its own, and a popup
  // keeps its keys: while one is open, Qt hands it every key, whichever window the platform
  // sent it to.
  bool BelongsToWindow(const QWidget* widget) const {
    return widget != nullptr && widget->window() == &window_;
  }

  // Keys reach a platform window first. While a popup is open, X11 sends them to the popup's;
  // Wayland compositors and Windows send them to this window's, and Qt passes them on to the
  // popup. But Qt first asks whether the key is a shortcut, and the combo box's list closes on
  // that question for Esc, Enter, Return, F4 and Alt+Down: the key itself, coming next, would
  // find no popup and reach the window's controls, and Esc would end the program. A key whose
  // question found a popup open is the popup's, whether the popup is still open or not.
  bool UsedUpByPopup(const QEvent& event) {
    switch (event.type()) {
      case QEvent::ShortcutOverride:
        popupKey_ = QApplication::activePopupWidget() != nullptr;
        return false;
      case QEvent::KeyPress: {
        const bool usedUp = popupKey_ && QApplication::activePopupWidget() == nullptr;
        popupKey_ = false;
        return usedUp;
      }
      default:
        return false;
    }
  }

  // The platform window comes with the first show, after the filter went in, and comes again
  // should the window be made anew.
  void WatchPlatformWindow() {
    if (QWindow* handle = window_.windowHandle()) {
      handle->installEventFilter(this);
    }
  }

  // The text fields move their caret with the arrows and the combo box steps through its items;
  // anywhere else Qt would walk its own focus chain, past the tab order.
  static bool TakesArrows(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr;
  }

  // The stop that holds the focus: the control itself, or the combo box around its text field.
  qsizetype StopOf(const QWidget* focus) const {
    for (qsizetype at = 0; at < stops_.size(); ++at) {
      if (stops_[at] == focus || stops_[at]->isAncestorOf(focus)) {
        return at;
      }
    }
    return -1;
  }

  void MoveFocus(QWidget* focus, bool forward) {
    const qsizetype count = stops_.size();
    qsizetype from = StopOf(focus);
    if (from < 0) {  // the window itself: Tab starts at the first stop, Shift+Tab at the last
      from = forward ? -1 : count;
    }
    for (qsizetype step = 1; step <= count; ++step) {
      const qsizetype at = forward ? from + step : from - step;
      QWidget* stop = stops_[((at % count) + count) % count];
      if (IsUsable(stop)) {
        stop->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
      }
    }
  }

  // Shift+F10 and the menu key open the menu of the control with the focus, as a right click
  // would, on every platform: X11 and Windows make a menu of one of them only, Wayland of none.
  // The menu, once open, takes the keys, so a platform's own request that follows opens no second.
  static void OpenContextMenu(QWidget& focus) {
    const QPoint at = focus.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focus.mapToGlobal(at));
    QCoreApplication::sendEvent(&focus, &request);
  }

  // Moves the check to the next or previous radio button of the same parent in the tab order,
  // as a click on it would. The key is used up even when the button is alone in its group.
  bool MoveRadioCheck(QRadioButton* radio, int step) {
    if (radio == nullptr) {
      return false;
    }
    QList<QRadioButton*> group;
    for (QWidget* stop : stops_) {
      auto* other = qobject_cast<QRadioButton*>(stop);
      if (other != nullptr && other->parentWidget() == radio->parentWidget() &&
          (other == radio || IsUsable(other))) {
        group.append(other);
      }
    }
    const qsizetype at = group.indexOf(radio);
    if (at < 0) {
      return false;
    }
    QRadioButton* next = group[(at + step + group.size()) % group.size()];
    if (next != radio) {
      next->setFocus(Qt::TabFocusReason);
      next->click();
    }
    return true;
  }

  QWidget& window_;
  const QList<QWidget*> stops_;
  // Whether the key being delivered was asked about as a shortcut while a popup was open.
  bool popupKey_ = false;
};

}  // namespace

void InstallKeyboard(QWidget& window) {
  QList<QWidget*> stops;
  for (const auto& stop : kTabOrder) {
    stops.append(&FindControl<QWidget>(window, stop.name));
  }
  stops.front()->setFocus(Qt::OtherFocusReason);
  auto* filter = new KeyboardFilter(window, std::move(stops));
  window.installEventFilter(filter);
  for (QWidget* control : window.findChildren<QWidget*>()) {
    control->installEventFilter(filter);
  }
}

}  // namespace shell
