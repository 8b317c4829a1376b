#include "shell/widgets/balloon_tip.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "shell/widgets/readable_colour.h"

namespace shell {
namespace {

constexpr int kPadding = 8;
constexpr int kPointerHeight = 10;
constexpr int kPointerHalfWidth = 6;
// Horizontal distance from the balloon's left edge to the tip of its pointer, where the screen
// leaves the balloon free to lie there.
constexpr int kPointerX = 24;
constexpr int kCornerRadius = 6;
// The pointer leaves the body on its straight edge, clear of the rounded corners.
constexpr int kPointerMargin = kCornerRadius + kPointerHalfWidth;
constexpr int kMaxTextWidth = 320;

bool OnWayland() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Where the balloon is sure to show whole. A Wayland client knows neither where its window is
// nor where the screen ends: the compositor places a tip from the parent window and a place
// within it, and may or may not move one that would leave the screen (Weston 10 never does).
// There, the window itself, which the compositor showed, is the one area known to be on screen.
QRect WholeArea(const QWidget& target, const QRect& aim) {
  if (OnWayland()) {
    return target.window()->frameGeometry();
  }
  const QScreen* screen = QGuiApplication::screenAt(aim.center());
  if (screen == nullptr) {
    screen = target.screen();
  }
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

}  // namespace

BalloonTip::BalloonTip(QWidget* window, const QFont& font)
    : QWidget(window, Qt::ToolTip | Qt::FramelessWindowHint), pointerX_(kPointerX) {
  setFont(font);
  setAttribute(Qt::WA_ShowWithoutActivating);
  hideTimer_.setSingleShot(true);
  hideTimer_.setInterval(delays_.shown);
  connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
  window->installEventFilter(this);
}

void BalloonTip::setDelays(const TipDelays& delays) {
  delays_ = delays;
  hideTimer_.setInterval(delays_.shown);
}

void BalloonTip::setText(const QString& text) {
  text_ = text;
  const QRect textRect =
      fontMetrics().boundingRect(QRect(0, 0, kMaxTextWidth, 0), Qt::TextWordWrap, text_);
  // One pixel more each way for the outline, which BodyRect leaves out.
  resize(
      std::max(textRect.width() + 2 * kPadding + 1, kPointerX + kPointerHalfWidth + kCornerRadius),
      textRect.height() + 2 * kPadding + kPointerHeight + 1);
  update();
}

void BalloonTip::ShowBeside(const QWidget& target, const QString& text) {
  setText(text);
  const QRect aim(target.mapToGlobal(QPoint(0, 0)), target.size());
  QRect area = WholeArea(target, aim);
  if (area.isEmpty()) {
    area = QRect(aim.topLeft(), size());
  }
  const int below = aim.bottom() + 1;
  const int above = aim.top() - height();
  pointsUp_ = below + height() <= area.bottom() + 1 || area.top() > above;
  const int top = std::clamp(pointsUp_ ? below : above, area.top(),
                             std::max(area.top(), area.bottom() + 1 - height()));
  const int aimX = std::clamp(aim.center().x(), area.left(), area.right());
  const int left =
      std::clamp(aimX - kPointerX, area.left(), std::max(area.left(), area.right() + 1 - width()));
  pointerX_ = std::clamp(aimX - left, kPointerMargin, width() - 1 - kPointerMargin);
  // Qt on Wayland places a tip once, when it shows; to go elsewhere it shows again.
  if (OnWayland() && isVisible() && pos() != QPoint(left, top)) {
    hide();
  }
  move(left, top);
  Reshape();
  show();
  raise();
  hideTimer_.start();
}

// A top-level widget of its own, the balloon would stay on screen when its window closes, is
// minimised under it or moves away from it, pointing at nothing.
bool BalloonTip::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::WindowDeactivate:
      hideTimer_.stop();
      hide();
      break;
    default:
      break;
  }
  return false;
}

QRect BalloonTip::BodyRect() const {
  return pointsUp_ ? rect().adjusted(0, kPointerHeight, -1, -1)
                   : rect().adjusted(0, 0, -1, -kPointerHeight - 1);
}

QPainterPath BalloonTip::Outline() const {
  QPainterPath outline;
  const QRect body = BodyRect();
  outline.addRoundedRect(body, kCornerRadius, kCornerRadius);
  // The base lies a pixel inside the body, so that the two outlines merge without a seam.
  const int base = pointsUp_ ? body.top() + 1 : body.bottom() - 1;
  QPainterPath pointer;
  pointer.moveTo(pointerX_ - kPointerHalfWidth, base);
  pointer.lineTo(pointerX_, pointsUp_ ? 0 : height() - 1);
  pointer.lineTo(pointerX_ + kPointerHalfWidth, base);
  pointer.closeSubpath();
  return outline.united(pointer);
}

void BalloonTip::Reshape() {
  setMask(QRegion(Outline().toFillPolygon().toPolygon()).united(BodyRect()));
  update();
}

void BalloonTip::resizeEvent(QResizeEvent*) {
  Reshape();
}

void BalloonTip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(0x76, 0x76, 0x76));
  const QColor background = palette().color(QPalette::ToolTipBase);
  painter.setBrush(background);
  painter.drawPath(Outline());
  // Black, as tips are, on the theme's tip colour; a dark theme's tip takes its own text colour.
  painter.setPen(ReadableOn(Qt::black, background, palette().color(QPalette::ToolTipText)));
  painter.drawText(BodyRect().adjusted(kPadding, kPadding, -kPadding, -kPadding),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text_);
}

}  // namespace shell
