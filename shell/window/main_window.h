// The one window of the program, holding the three calculators.
#pragma once

#include <QWidget>
#include <memory>

#include "calculators/operations.h"
#include "shell/window/font_faces.h"
#include "shell/window/widget_properties.h"

namespace shell {

class BalloonTip;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // Builds the window hidden, with every control in its initial state and the export tips
  // attached.
  MainWindow();
  ~MainWindow() override;

  // Places the window's frame in the middle of the primary screen, its title bar on the screen.
  void CenterOnScreen();

 protected:
#ifdef Q_OS_WIN
  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
#endif

 private:
  FontFaces fonts_;
  BalloonTip* balloon_;
  std::unique_ptr<WidgetProperties> properties_;
  std::unique_ptr<calculators::Operations> operations_;
};

}  // namespace shell
