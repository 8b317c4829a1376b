// What a screen reader is told after each button: a notification that shows with the text,
// which Orca speaks (and, on Windows, a text value change of the button, which Qt raises as a UI
// Automation notification), heard here in place of the platform's bridge.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "shell/widgets/announcer.h"
#include "tests/desktop/button_changes.h"
#include "tests/support/row_name.h"
#include "tests/support/window_fixture.h"

namespace shell {
namespace {

// Each time a notification showed, what it said.
std::vector<std::string>& ShownSoFar() {
  static std::vector<std::string> shown;
  return shown;
}

void RecordShown(QAccessibleEvent* event) {
  QAccessibleInterface* accessible = event->accessibleInterface();
  if (event->type() == QAccessible::ObjectShow && accessible != nullptr &&
      accessible->role() == QAccessible::Notification) {
    ShownSoFar().push_back(accessible->text(QAccessible::Name).toStdString());
  }
}

class ResultSpeechTest : public WindowTest {
 protected:
  // Qt hands out accessibility events only while a platform bridge is active, as the AT-SPI one
  // is with a screen reader on the bus (app.screen_reader runs these there); offscreen never.
  void SetUp() override {
    WindowTest::SetUp();
    previous_ = QAccessible::installUpdateHandler(RecordShown);
  }
  void TearDown() override {
    QAccessible::installUpdateHandler(previous_);
    ShownSoFar().clear();
    WindowTest::TearDown();
  }

  // What the window's notification says now.
  std::string Said() {
    auto* announcer = Window().findChild<Announcer*>();
    if (announcer == nullptr) {
      ADD_FAILURE() << "the window has no announcer";
      return {};
    }
    return QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name).toStdString();
  }

  int TimesShown(const std::string& text) {
    return static_cast<int>(std::count(ShownSoFar().begin(), ShownSoFar().end(), text));
  }

 private:
  QAccessible::UpdateHandler previous_ = nullptr;
};

class SpeechTest : public ResultSpeechTest, public ::testing::WithParamInterface<ChangeCase> {
 protected:
  void Run() {
    for (const auto& [box, text] : GetParam().typed) {
      TypeText(box, text);
    }
    for (const std::string_view button : GetParam().clicked) {
      ShownSoFar().clear();
      Click(button);
    }
  }
};

TEST_P(SpeechTest, TheButtonSaysWhatItChanged) {
  Run();
  EXPECT_EQ(Said(), GetParam().said != nullptr ? GetParam().said : "");
}

// Once, or a screen reader would say it twice; nothing where nothing is news.
TEST_P(SpeechTest, TheScreenReaderIsToldOnce) {
  if (!QAccessible::isActive()) {
    GTEST_SKIP() << "no screen reader listens on this platform";
  }
  Run();
  if (GetParam().said == nullptr) {
    EXPECT_TRUE(ShownSoFar().empty());
    return;
  }
  EXPECT_EQ(TimesShown(GetParam().said), 1);
  EXPECT_EQ(ShownSoFar().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Buttons, SpeechTest, ::testing::ValuesIn(kChanges),
                         testsupport::RowName<ChangeCase>);

// The same result again is news to someone who pressed again: it is said again.
TEST_F(ResultSpeechTest, TheSameResultIsSaidAgain) {
  if (!QAccessible::isActive()) {
    GTEST_SKIP() << "no screen reader listens on this platform";
  }
  TypeText(controls::kLimitPriceBox, "10");
  Click(controls::kLimitPriceCalculateButton);
  Click(controls::kLimitPriceCalculateButton);
  EXPECT_EQ(TimesShown("最终价格 11"), 2);
}

// A sighted user sees nothing of it, and it takes neither the focus nor a click.
TEST_F(ResultSpeechTest, TheAnnouncerHasNoBody) {
  TypeText(controls::kLimitPriceBox, "10");
  Click(controls::kLimitPriceCalculateButton);
  auto* announcer = Window().findChild<Announcer*>();
  ASSERT_NE(announcer, nullptr);
  EXPECT_TRUE(announcer->size().isEmpty());
  EXPECT_EQ(announcer->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(QApplication::focusWidget(), Control<QWidget>(controls::kLimitPriceCalculateButton));
}

}  // namespace
}  // namespace shell
