#include "shell/startup.h"

#include <QApplication>
#include <QMessageBox>
#include <QTranslator>
#include <exception>

#include "shell/platform_fpu.h"
#ifdef Q_OS_WIN
#include "shell/win32/always_on_top.h"
#include "shell/win32/frame_placement.h"
#endif

// The translation lives in the shell library's resources, which a static library has to register
// itself.
static void RegisterTranslationResources() {
  Q_INIT_RESOURCE(translations);
}

namespace shell {
namespace {

constexpr int kFatalExitCode = -1;
constexpr char kQtTranslation[] = ":/translations/qtbase_zh_CN.qm";
constexpr char kTranslatorName[] = "qtbase_zh_CN";

void ShowFatalErrorBox(const QString& message) {
  QMessageBox::critical(nullptr, QString::fromUtf8("错误"), message);
}

std::unique_ptr<MainWindow> TryBuildWindow(const StartupSeams& seams) {
  try {
    return seams.buildWindow ? seams.buildWindow() : std::make_unique<MainWindow>();
  } catch (const std::exception&) {
    return nullptr;  // reported as the window that could not be built
  }
}

// Qt's own texts, such as the entries of an edit box's context menu and the message box's button,
// in Simplified Chinese like the window's, whatever the system's language; once per process.
void InstallQtTranslation() {
  QCoreApplication* app = QCoreApplication::instance();
  if (app->findChild<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly) != nullptr) {
    return;
  }
  RegisterTranslationResources();
  auto* translator = new QTranslator(app);
  translator->setObjectName(kTranslatorName);
  // Built in at compile time, so it is there; a failure would leave Qt's texts in English.
  if (translator->load(QString::fromLatin1(kQtTranslation))) {
    QCoreApplication::installTranslator(translator);
  }
}

}  // namespace

int Run(int argc, char* argv[]) {
  return Run(argc, argv, StartupSeams{});
}

int Run(int argc, char* argv[], const StartupSeams& seams) {
  QApplication app(argc, argv);
  return RunWithApplication(seams);
}

int RunWithApplication(const StartupSeams& seams) {
  InstallQtTranslation();
  const auto reportFatalError = seams.reportFatalError ? seams.reportFatalError : ShowFatalErrorBox;
  ResetFloatingPointEnvironment();

  const std::unique_ptr<MainWindow> window = TryBuildWindow(seams);
  if (window == nullptr) {
    reportFatalError(QString::fromUtf8(kWindowNotBuilt));
    return kFatalExitCode;
  }
#ifdef Q_OS_WIN
  AddAlwaysOnTopItem(*window);
#endif
  window->CenterOnScreen();
  window->show();
#ifdef Q_OS_WIN
  // Windows reports the frame the user sees only once the window is shown; by it, the window
  // moves the few pixels Qt's placement is off, before anything is drawn.
  CentreVisibleFrame(*window);
#endif
  return seams.runEventLoop ? seams.runEventLoop() : QApplication::exec();
}

}  // namespace shell
