// An editable drop-down list that keeps its own selected index: a pick from the list selects an
// item, editing the text by hand selects none, even when the typed text equals an item.
#pragma once

#include <QComboBox>
#include <QStringList>

namespace shell {

class ComboBox : public QComboBox {
  Q_OBJECT

 public:
  // The open list ends dropDownHeight pixels below the top of the box, however few its items.
  ComboBox(const QStringList& items, int dropDownHeight, QWidget* parent);

  // The picked item's index, or -1 after the text was edited by hand.
  int selectedIndex() const { return selectedIndex_; }

  void showPopup() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Gives the list its reach below the box, or above it where there is no room below.
  void PlaceList();

  int dropDownHeight_;
  int selectedIndex_ = 0;
};

}  // namespace shell
