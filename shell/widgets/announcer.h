// Says a short text to a screen reader where the user is, without moving the focus.
#pragma once

#include <QWidget>

namespace shell {

// An object with no body of its own, which screen readers know as a notification. Orca speaks a
// notification each time it is shown (Qt 6.4's bridge sends a name or description change without
// its new text, which Orca 43 will not speak). On Windows, Qt's UI Automation bridge raises a text
// value change as a notification event, which NVDA and Narrator speak: it is raised on the control
// the user is at.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* window);

  void Say(QWidget& where, const QString& text);
};

}  // namespace shell
