// A radio button whose group is every RadioBox with the same parent.
#pragma once

#include <QRadioButton>

namespace shell {

class RadioBox : public QRadioButton {
  Q_OBJECT

 public:
  explicit RadioBox(QWidget* parent);

 protected:
  // A click checks this button and unchecks its siblings; a click on a checked button keeps it
  // checked (and still emits clicked).
  void nextCheckState() override;
  // The whole rectangle takes the click, as with the other controls; Qt's style would leave out
  // the rows above and below the check mark and caption.
  bool hitButton(const QPoint& pos) const override;
};

}  // namespace shell
