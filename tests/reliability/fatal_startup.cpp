// The real start-up with its fatal error forced through the start-up seams: building the window
// throws. The error's message box is closed by a timer once it shows, and its text and the captions
// of its buttons printed to stdout.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <new>

#include "shell/startup.h"

namespace {

void CloseMessageBoxes() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (box != nullptr && box->isVisible()) {
      QStringList buttons;
      for (const QAbstractButton* button : box->buttons()) {
        buttons << button->text();
      }
      std::printf("message box: %s\nbuttons: %s\n", box->text().toUtf8().constData(),
                  buttons.join(u'|').toUtf8().constData());
      std::fflush(stdout);
      box->accept();
    }
  }
}

void WatchForMessageBoxes() {
  auto* timer = new QTimer(QCoreApplication::instance());
  QObject::connect(timer, &QTimer::timeout, CloseMessageBoxes);
  timer->start(20);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForMessageBoxes)

int main(int argc, char* argv[]) {
  shell::StartupSeams seams;
  seams.buildWindow = []() -> std::unique_ptr<shell::MainWindow> { throw std::bad_alloc(); };
  // Nothing may reach the event loop after a fatal error.
  seams.runEventLoop = [] {
    std::printf("event loop started\n");
    return 0;
  };
  return shell::Run(argc, argv, seams);
}
