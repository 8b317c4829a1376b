// The balloon that shows a tip's text beside its target: a rounded body with a small pointer
// toward the target, without title, icon or close box.
#pragma once

#include <QPainterPath>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <chrono>

namespace shell {

// How long the pointer rests on a target before its tip shows, and how long the tip then stays.
struct TipDelays {
  std::chrono::milliseconds rest{600};
  std::chrono::milliseconds shown{3000};
};

class BalloonTip : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText)

 public:
  // One balloon per window; it is a top-level tool tip owned by the window, its text in `font`,
  // and hides with the window.
  BalloonTip(QWidget* window, const QFont& font);

  QString text() const { return text_; }
  void setText(const QString& text);

  // Shows the text below the target, or above it where the screen ends below, whole on the
  // target's screen and pointing at it; hides it again once its time is up, or when the window
  // moves. On Wayland, where a window knows no screen, the window stands for the screen.
  void ShowBeside(const QWidget& target, const QString& text);

  // The window keeps the defaults; tests shorten them, so as not to wait on them.
  const TipDelays& delays() const { return delays_; }
  void setDelays(const TipDelays& delays);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QRect BodyRect() const;
  QPainterPath Outline() const;
  // The shape follows the pointer's place and direction.
  void Reshape();

  QString text_;
  TipDelays delays_;
  QTimer hideTimer_;
  // Where the pointer leaves the body: its distance from the left edge, and whether it points up
  // at a target above the balloon.
  int pointerX_;
  bool pointsUp_ = true;
};

}  // namespace shell
