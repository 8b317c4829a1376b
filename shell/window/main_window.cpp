#include "shell/window/main_window.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>
#include <algorithm>

#include "shell/widgets/accessible_interfaces.h"
#include "shell/widgets/balloon_tip.h"
#include "shell/window/accessible_names.h"
#include "shell/window/bindings.h"
#include "shell/window/control_factory.h"
#include "shell/window/export_tips.h"
#include "shell/window/keyboard.h"
#include "shell/window/layout.h"
#include "shell/window/maximise_refusal.h"
#include "shell/window/result_menu.h"
#include "shell/window/result_speech.h"
#ifdef Q_OS_WIN
#include "shell/win32/always_on_top.h"
#endif

// The icon lives in the shell library's resources, which a static library has to register itself.
static void RegisterShellResources() {
  Q_INIT_RESOURCE(icons);
}

namespace shell {
namespace {

constexpr int kClientWidth = 453;
constexpr int kClientHeight = 535;
// The outer size the window is centred by, frame and title bar included. On Windows start-up
// centres the shown window again by the frame Windows reports (shell/win32/frame_placement.h).
constexpr int kOuterWidth = 459;
constexpr int kOuterHeight = 563;

constexpr char kTitle[] = "Parvellv0.7.3（By Tesmor）bbs.chaogu-luntan.example";

// Read as PNG and nothing else: a reader left to detect the format loads every image format
// plugin installed, and the JPEG library behind one of them, before the window can be mapped.
QIcon AppIcon() {
  QIcon icon;
  for (int size : {64, 48, 32}) {
    QImageReader reader(QStringLiteral(":/icons/parvell-%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

// The window's own interface; its controls get theirs from the factory of their kinds.
QAccessibleInterface* WindowInterface(const QString&, QObject* object) {
  auto* window = qobject_cast<MainWindow*>(object);
  return window != nullptr ? NewFramedWindowInterface(window) : nullptr;
}

}  // namespace

MainWindow::MainWindow() : balloon_(new BalloonTip(this, fonts_[Font::Balloon])) {
  RegisterShellResources();
  // The one place they are installed, before the first control is built, so that every window
  // is complete, whether start-up, a test or a tool builds it; installing again changes nothing.
  InstallAccessibleInterfaces();
  QAccessible::installFactory(WindowInterface);
  // Windows keeps a resizable frame, and 大小 in the system menu, around a window of fixed size
  // unless told otherwise; other platforms ignore the hint.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(QString::fromUtf8(kTitle));
  setWindowIcon(AppIcon());
  setFont(fonts_[Font::Default]);
  setFixedSize(kClientWidth, kClientHeight);
  RefuseMaximiseAndFullScreen(*this);

  BuildControls(*this, kLayout, fonts_, *balloon_);
  properties_ = std::make_unique<WidgetProperties>(*this, kLayout);
  operations_ = std::make_unique<calculators::Operations>(*properties_);
  BindClicks(*this, *operations_);
  InstallKeyboard(*this);
  AttachExportTips(*this);
  NameForScreenReaders(*this);
  SpeakResults(*this);
  OfferResultCopies(*this);
}

MainWindow::~MainWindow() = default;

#ifdef Q_OS_WIN
bool MainWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
  return HandleAlwaysOnTopPick(eventType, message, result) ||
         QWidget::nativeEvent(eventType, message, result);
}
#endif

// Centred on the whole screen; where that would reach past the area the desktop's panels leave
// free, or the frame does not fit in it (a large scale factor on a small screen), moved into it,
// its top left corner first, so that the title bar can always be reached.
void MainWindow::CenterOnScreen() {
  const QScreen& screen = *QGuiApplication::primaryScreen();
  const QRect whole = screen.geometry();
  const QRect free = screen.availableGeometry();
  const auto into = [](int centred, int first, int lastFitting) {
    return std::max(first, std::min(centred, lastFitting));
  };
  move(into(whole.x() + (whole.width() - kOuterWidth) / 2, free.left(),
            free.right() + 1 - kOuterWidth),
       into(whole.y() + (whole.height() - kOuterHeight) / 2, free.top(),
            free.bottom() + 1 - kOuterHeight));
}

}  // namespace shell
