// A GoogleTest fixture that builds the main window, shows it on the offscreen platform and drives
// it through real Qt input events.
#pragma once

#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>

#include "shell/window/find_control.h"
#include "shell/window/main_window.h"

namespace shell {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  MainWindow& Window() { return *window_; }

  // The control of type T with this layout name; naming one that is not there ends the program.
  template <class T>
  T* Control(std::string_view name) {
    return &FindControl<T>(*window_, name);
  }

  // A left click at the control's centre.
  void Click(std::string_view name);
  // Clicks into the control, then types the ASCII text key by key.
  void TypeText(std::string_view name, const char* text);
  // The text the control shows, UTF-8: edit boxes, labels, buttons and the combo box.
  std::string TextOf(std::string_view name);

 private:
  // Closes any dialog that pops up while a test runs and fails the test, instead of hanging in
  // its modal loop.
  void CloseUnexpectedDialogs();

  std::unique_ptr<MainWindow> window_;
  QTimer dialogWatchdog_;
};

}  // namespace shell
