#include "shell/widgets/combo_box.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>

#include "shell/widgets/quiet_selection.h"

namespace shell {

ComboBox::ComboBox(const QStringList& items, int dropDownHeight, QWidget* parent)
    : QComboBox(parent), dropDownHeight_(dropDownHeight) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  // No completion of typed text from the items; a Qt built without completers has none to drop.
#if QT_CONFIG(completer)
  setCompleter(nullptr);
#endif
  setFocusPolicy(Qt::ClickFocus);
  addItems(items);

  QPalette blackOnWhite = palette();
  blackOnWhite.setColor(QPalette::Base, Qt::white);
  blackOnWhite.setColor(QPalette::Text, Qt::black);
  setPalette(blackOnWhite);

  // QComboBox looks the typed text up among the items when editing finishes or Return is pressed,
  // and selects the match as if picked; here only real picks count, so those two go. The rest
  // stays: it tells an input method where the caret is, to place its candidate window.
  disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
  disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);

  connect(lineEdit(), &QLineEdit::textEdited, this, [this] { selectedIndex_ = -1; });
  connect(this, &QComboBox::activated, this, [this](int index) { selectedIndex_ = index; });
  view()->window()->installEventFilter(this);
}

// The combo box has the focus and hands its focus events to its text field, which is a box like
// the others to a screen reader: its focus is said once.
void ComboBox::focusInEvent(QFocusEvent* event) {
  SelectOnTabQuietly(*lineEdit(), *event);
  QComboBox::focusInEvent(event);
}

void ComboBox::focusOutEvent(QFocusEvent* event) {
  LeaveAtStartQuietly(*lineEdit(), *event);
  QComboBox::focusOutEvent(event);
}

void ComboBox::showPopup() {
  QComboBox::showPopup();
  PlaceList();
}

// Qt on Wayland places the list once, as it shows, and never moves it after: it takes its place
// here, before it shows.
bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched == view()->window()) {
    PlaceList();
  }
  return QComboBox::eventFilter(watched, event);
}

// Qt sizes the list by its items; here it has a fixed reach below the box. Where the screen left
// no room below and Qt opened it above, it keeps the same height, up from where Qt put its end.
// A Wayland client knows neither where its window is nor where the screen ends, and Qt's choice
// there stands on a guess; the window, which the compositor showed, is the one area known to be
// on screen, so the list opens below where the window reaches that far, above otherwise.
void ComboBox::PlaceList() {
  QWidget* list = view()->window();
  QRect area = list->geometry();
  const int top = mapToGlobal(QPoint(0, 0)).y();
  bool below = area.top() > top;
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    below = top + dropDownHeight_ - 1 <= window()->frameGeometry().bottom();
    area.moveTop(below ? mapToGlobal(QPoint(0, height() - 1)).y() : top - area.height() + 1);
  }
  if (below) {
    area.setBottom(top + dropDownHeight_ - 1);
  } else {
    area.setTop(area.bottom() + 1 - (dropDownHeight_ - height()));
  }
  list->setGeometry(area);
}

}  // namespace shell
