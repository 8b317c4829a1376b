// A window built where neither start-up nor the window tests' main function ran, as a program that
// only links the shell library would build it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>

#include "calculators/controls.h"
#include "shell/window/main_window.h"
#include "shell/window/utf8.h"

namespace shell {
namespace {

TEST(BareWindowTest, InstallsTheAccessibleInterfacesOfItsControlKinds) {
  int argc = 1;
  char program[] = "bare_window_test";
  char* argv[] = {program, nullptr};
  QApplication app(argc, argv);
  const MainWindow window;
  auto* label = window.findChild<QWidget*>(FromUtf8(calculators::controls::kCapitalLabel.name));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->role(), QAccessible::StaticText);
}

}  // namespace
}  // namespace shell
