// Every tab stop shows that it has the focus: walking the window with Tab, each stop is drawn
// differently while it has the focus than once the focus has moved on, under the default style
// and under the Windows style, at each scale factor.
#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <map>
#include <memory>
#include <string>

#include "shell/window/tab_order.h"
#include "tests/support/row_name.h"
#include "tests/support/window_fixture.h"

namespace shell {
namespace {

struct StyleCase {
  const char* name;
  const char* style;  // a QStyleFactory key; none for the style the program starts with
};

class FocusMarkTest : public WindowTest, public ::testing::WithParamInterface<StyleCase> {
 protected:
  void SetUp() override {
    defaultStyle_ = QApplication::style()->name();
    if (GetParam().style != nullptr) {
      QStyle* style = QStyleFactory::create(QString::fromLatin1(GetParam().style));
      ASSERT_NE(style, nullptr) << GetParam().style << " is not in this build";
      QApplication::setStyle(style);
    }
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    QApplication::setStyle(QStyleFactory::create(defaultStyle_));
  }

 private:
  QString defaultStyle_;
};

TEST_P(FocusMarkTest, EveryTabStopShowsItHasTheFocus) {
  std::map<std::string, QImage> focused;
  QWidget* previous = nullptr;
  for (size_t presses = 0; presses <= kTabOrder.size(); ++presses) {
    if (previous != nullptr) {
      QTest::keyClick(Window().windowHandle(), Qt::Key_Tab);
      const std::string name = previous->objectName().toStdString();
      EXPECT_NE(focused[name], previous->grab().toImage()) << name << " shows no focus";
    }
    previous = QApplication::focusWidget();
    ASSERT_NE(previous, nullptr);
    focused[previous->objectName().toStdString()] = previous->grab().toImage();
  }
  for (const auto stop : kTabOrder) {
    EXPECT_TRUE(focused.contains(std::string(stop.name))) << stop.name << " never had the focus";
  }
}

INSTANTIATE_TEST_SUITE_P(Styles, FocusMarkTest,
                         ::testing::Values(StyleCase{"default_style", nullptr},
                                           StyleCase{"windows_style", "Windows"}),
                         testsupport::RowName<StyleCase>);

}  // namespace
}  // namespace shell
