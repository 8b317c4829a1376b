// The main function of the window tests: a QApplication on the tests' platform (offscreen, or
// windows where the Qt has no offscreen one), then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", PARVELL_TEST_PLATFORM);
  }
  // On Windows Qt sends its messages to the debugger unless told otherwise; the death tests read
  // them from standard error.
  qputenv("QT_FORCE_STDERR_LOGGING", "1");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
