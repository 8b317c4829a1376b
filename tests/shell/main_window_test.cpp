#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/widgets/label.h"
#include "shell/widgets/tip_provider.h"
#include "shell/window/layout.h"
#include "tests/support/row_name.h"
#include "tests/support/seen_controls.h"
#include "tests/support/window_fixture.h"

namespace shell {
namespace {

// The class each kind must be, as the acceptance checks look for it.
const std::map<Kind, const char*> kClassOfKind = {
    {Kind::GroupBox, "QGroupBox"},
    {Kind::Label, "shell::Label"},
    {Kind::EditBox, "QLineEdit"},
    {Kind::Button, "QPushButton"},
    {Kind::RadioBox, "QRadioButton"},
    {Kind::ComboBox, "QComboBox"},
    {Kind::TipProvider, "shell::TipProvider"},
};

TEST_F(WindowTest, EveryControlOfTheLayoutIsBuiltOnceWithItsKind) {
  for (const ControlSpec& row : kLayout) {
    SCOPED_TRACE(row.control.name);
    const QList<QWidget*> found = Window().findChildren<QWidget*>(FromUtf8(row.control.name));
    ASSERT_EQ(found.size(), 1);
    QWidget* control = found.front();
    EXPECT_TRUE(control->inherits(kClassOfKind.at(row.control.kind)))
        << control->metaObject()->className();
    // A tip provider has no body to show.
    EXPECT_EQ(control->isVisible(), row.control.kind != Kind::TipProvider);
    EXPECT_TRUE(control->isEnabled());
  }
}

TEST_F(WindowTest, ControlsStartWhereAndAsAUserSeesThem) {
  for (const testsupport::SeenControl& seen : testsupport::kSeenControls) {
    SCOPED_TRACE(seen.name);
    auto* control = Control<QWidget>(seen.name);
    const QWidget* parent = control->parentWidget();
    EXPECT_EQ(parent == &Window() ? std::string() : parent->objectName().toStdString(),
              seen.parent);
    EXPECT_EQ(control->geometry(), seen.place);
    if (seen.text != nullptr) {
      EXPECT_EQ(TextOf(seen.name), seen.text);
    } else {
      EXPECT_TRUE(qobject_cast<QGroupBox*>(control)->title().isEmpty());
    }
  }
}

// The direction is chosen from a list, or typed.
TEST_F(WindowTest, DirectionBoxOffersRiseAndFall) {
  auto* combo = Control<QComboBox>(controls::kDirectionBox);
  EXPECT_TRUE(combo->isEditable());
  EXPECT_EQ(combo->currentIndex(), 0);
  ASSERT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->itemText(0).toStdString(), "涨");
  EXPECT_EQ(combo->itemText(1).toStdString(), "跌");
}

// The colour each label draws its text in, and the background it fills, where it has its own:
// where a stroke covers a pixel whole, the pixel has the text's colour.
TEST_F(WindowTest, LabelsShowTheirColours) {
  struct Case {
    std::string_view label;
    QRgb text;
    std::optional<QRgb> background;
  };
  // clang-format off
  const Case cases[] = {
      {controls::kLimitPriceTitle,   0xFFFFFF, 0x606060},
      {controls::kProfitTitle,       0xFFFFFF, 0x800080},
      {controls::kPositionTitle,     0xFFFFFF, 0x606060},
      {controls::kLimitPriceCaption, 0x000000, std::nullopt},
      {controls::kProfitCaption,     0x000000, std::nullopt},
      {controls::kVersionLabel,      0x606060, std::nullopt},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto* label = Control<Label>(c.label);
    EXPECT_EQ(label->textColor().rgb() & 0xFFFFFFU, c.text);
    const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    bool inked = false;
    for (int y = 0; y < shown.height() && !inked; ++y) {
      for (int x = 0; x < shown.width() && !inked; ++x) {
        inked = (shown.pixel(x, y) & 0xFFFFFFU) == c.text;
      }
    }
    EXPECT_TRUE(inked) << "no pixel in the text's colour";
    if (c.background) {
      EXPECT_EQ(shown.pixel(0, 0) & 0xFFFFFFU, *c.background);
    }
  }
}

TEST_F(WindowTest, TenPercentAndAddModeStartChecked) {
  EXPECT_TRUE(Control<QRadioButton>(controls::kRate10Button)->isChecked());
  EXPECT_FALSE(Control<QRadioButton>(controls::kRate20Button)->isChecked());
  EXPECT_FALSE(Control<QRadioButton>(controls::kRate5Button)->isChecked());
  EXPECT_TRUE(Control<QRadioButton>(controls::kAddModeButton)->isChecked());
  EXPECT_FALSE(Control<QRadioButton>(controls::kReduceModeButton)->isChecked());
}

// Fonts are asked for by face and pixel height. Where the face is not installed its stand-in is
// the one this machine has always shown (WenQuanYi, as Debian installs it), and shows Chinese.
TEST_F(WindowTest, FontsAreAskedForByFaceAndHeightAndShowChinese) {
  struct Case {
    std::string_view control;
    const char* face;     // nullptr: the platform's choice
    const char* standIn;  // what shows where the face is not installed
    int pixels;
  };
  // clang-format off
  const Case cases[] = {
      {controls::kLimitPriceTitle,     "微软雅黑", "WenQuanYi Micro Hei", 16},
      {controls::kCapitalUnit,         "微软雅黑", "WenQuanYi Micro Hei", 14},
      {controls::kProfitLabel,         "微软雅黑", "WenQuanYi Micro Hei", 13},
      {controls::kCapitalLabel,        "微软雅黑", "WenQuanYi Micro Hei", 12},
      {controls::kExportHoldingButton, "微软雅黑", "WenQuanYi Micro Hei", 10},
      {controls::kHoldingQuantityBox,  "宋体",     "WenQuanYi Zen Hei",   12},
      {controls::kRate10Button,        "宋体",     "WenQuanYi Zen Hei",   12},
      {controls::kLimitPriceCaption,   "宋体",     "WenQuanYi Zen Hei",   12},
      {controls::kVersionLabel,        nullptr,    nullptr,               12},
  };
  // clang-format on
  const QStringList installed = QFontDatabase::families();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    const QFont font = Control<QWidget>(c.control)->font();
    EXPECT_EQ(font.pixelSize(), c.pixels);
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic());
    const QString shown = QFontInfo(font).family();
    if (c.face != nullptr) {
      const QString face = FromUtf8(c.face);
      EXPECT_EQ(shown, installed.contains(face) ? face : FromUtf8(c.standIn));
      EXPECT_TRUE(QFontDatabase::writingSystems(shown).contains(QFontDatabase::SimplifiedChinese))
          << shown.toStdString();
    } else {
      EXPECT_NE(shown, FromUtf8("WenQuanYi Micro Hei"));
    }
  }
}

// The frames lie beneath the controls drawn over them: a click on any control reaches it.
TEST_F(WindowTest, FramesLieBeneathEveryOtherControl) {
  for (const ControlSpec& row : kLayout) {
    if (row.control.kind == Kind::GroupBox || row.control.kind == Kind::TipProvider) {
      continue;
    }
    SCOPED_TRACE(row.control.name);
    auto* control = Control<QWidget>(row.control.name);
    QWidget* hit = Window().childAt(control->mapTo(&Window(), control->rect().center()));
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == control || control->isAncestorOf(hit)) << hit->objectName().toStdString();
  }
}

// A control inside a frame lies beneath the window's own controls; a caption reaching over it
// ("持仓成本" over the swap button's left edge) leaves it uncovered, so that all of it shows and
// takes clicks.
TEST_F(WindowTest, NoLabelCoversAControlInAFrame) {
  for (const ControlSpec& row : kLayout) {
    if (row.parent.name == kWindow.name || row.control.kind == Kind::TipProvider) {
      continue;
    }
    SCOPED_TRACE(row.control.name);
    auto* control = Control<QWidget>(row.control.name);
    for (int y = 0; y < control->height(); ++y) {
      for (int x = 0; x < control->width(); ++x) {
        const QWidget* hit = Window().childAt(control->mapTo(&Window(), QPoint(x, y)));
        ASSERT_EQ(qobject_cast<const Label*>(hit), nullptr)
            << hit->objectName().toStdString() << " covers " << x << ", " << y;
      }
    }
  }
}

TEST_F(WindowTest, TipProvidersAreInvisibleToUser) {
  for (const std::string_view name :
       {controls::kExportDownTip, controls::kExportUpTip, controls::kSpareTip}) {
    SCOPED_TRACE(name);
    auto* provider = Control<TipProvider>(name);
    EXPECT_FALSE(provider->isVisible());
    EXPECT_TRUE(provider->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(provider->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(provider->autoFillBackground());
  }
}

TEST_F(WindowTest, NoButtonIsADefaultButton) {
  for (QPushButton* button : Window().findChildren<QPushButton*>()) {
    SCOPED_TRACE(button->objectName().toStdString());
    EXPECT_FALSE(button->isDefault());
    EXPECT_FALSE(button->autoDefault());
  }
}

TEST_F(WindowTest, ClientAreaHasFixedSize) {
  EXPECT_EQ(Window().size(), QSize(453, 535));
  EXPECT_EQ(Window().minimumSize(), QSize(453, 535));
  EXPECT_EQ(Window().maximumSize(), QSize(453, 535));
}

// Records, each time the window's state is applied, whether it was applied maximised while the
// window could not take the maximised size: the moment Weston ends the program's connection.
class MaximisedAtFixedSize : public QObject {
 public:
  explicit MaximisedAtFixedSize(QWidget& window) : window_(window) {
    window.installEventFilter(this);
  }
  ~MaximisedAtFixedSize() override { window_.removeEventFilter(this); }

  bool Seen() const { return seen_; }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange && window_.isMaximized() &&
        window_.maximumSize() == window_.minimumSize()) {
      seen_ = true;
    }
    return false;
  }

 private:
  QWidget& window_;
  bool seen_ = false;
};

struct StateCase {
  const char* name;
  std::vector<Qt::WindowStates> asked;  // one after another, without waiting for an answer
};

class WindowStateTest : public WindowTest, public ::testing::WithParamInterface<StateCase> {};

// Qt's own title bar (where the compositor draws none) asks the window's QWindow for these states
// whatever the window's flags say; a compositor or window manager may apply them unasked. The
// window ends normal, where it was and at its fixed size, and is never maximised at that size.
TEST_P(WindowStateTest, EndsNormalAtItsFixedSize) {
  QWindow& handle = *Window().windowHandle();
  const QPoint place = Window().pos();
  MaximisedAtFixedSize observer(Window());
  for (const Qt::WindowStates state : GetParam().asked) {
    handle.setWindowStates(state);
  }
  const bool settled = QTest::qWaitFor([&] {
    return handle.windowStates() == Qt::WindowNoState && !Window().isMaximized() &&
           !Window().isFullScreen() && Window().maximumSize() == QSize(453, 535);
  });
  EXPECT_TRUE(settled);
  QTest::qWait(50);
  EXPECT_EQ(handle.windowStates(), Qt::WindowNoState);
  EXPECT_EQ(Window().windowState(), Qt::WindowNoState);
  EXPECT_EQ(Window().size(), QSize(453, 535));
  EXPECT_EQ(Window().pos(), place);
  EXPECT_EQ(Window().minimumSize(), QSize(453, 535));
  EXPECT_EQ(Window().maximumSize(), QSize(453, 535));
  EXPECT_FALSE(observer.Seen()) << "applied maximised while its size was fixed";
}

constexpr Qt::WindowStates kNormal = Qt::WindowNoState;
constexpr Qt::WindowStates kMaximised = Qt::WindowMaximized;
constexpr Qt::WindowStates kFullScreen = Qt::WindowFullScreen;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    AskedStates, WindowStateTest,
    ::testing::Values(
        StateCase{"maximised",                 {kMaximised}},
        StateCase{"full_screen",               {kFullScreen}},
        StateCase{"maximised_and_full_screen", {kMaximised | kFullScreen}},
        StateCase{"maximised_then_normal",     {kMaximised, kNormal}},
        StateCase{"full_screen_then_normal",   {kFullScreen, kNormal}},
        StateCase{"maximised_then_full",       {kMaximised, kFullScreen}},
        StateCase{"burst_of_maximise_clicks",  {kMaximised, kNormal, kMaximised, kNormal,
                                                kMaximised}},
        StateCase{"burst_ending_normal",       {kMaximised, kNormal, kMaximised, kNormal}},
        StateCase{"burst_of_full_screen",      {kFullScreen, kNormal, kFullScreen}}),
    testsupport::RowName<StateCase>);
// clang-format on

// Each state is asked only once the last one has been answered, as by a slower hand.
TEST_F(WindowTest, AskedAgainAndAgainItStaysNormalAtItsFixedSize) {
  QWindow& handle = *Window().windowHandle();
  for (const Qt::WindowStates state : {kMaximised, kFullScreen, kMaximised}) {
    handle.setWindowStates(state);
    const bool settled = QTest::qWaitFor([&] {
      return handle.windowStates() == Qt::WindowNoState && Window().windowState() == kNormal &&
             Window().maximumSize() == QSize(453, 535) && Window().size() == QSize(453, 535);
    });
    EXPECT_TRUE(settled) << state;
  }
}

TEST_F(WindowTest, TitleIsFollowedDirectlyByAForumDomain) {
  const QString prefix = FromUtf8("Parvellv0.7.3（By Tesmor）");
  const QString title = Window().windowTitle();
  ASSERT_TRUE(title.startsWith(prefix)) << title.toStdString();
  const QString domain = title.mid(prefix.size());
  EXPECT_FALSE(domain.isEmpty());
  EXPECT_FALSE(domain.front().isSpace());
  EXPECT_TRUE(domain.endsWith(".example")) << domain.toStdString();
}

TEST_F(WindowTest, IconHasThreeImages) {
  const QList<QSize> sizes = Window().windowIcon().availableSizes();
  for (int side : {64, 48, 32}) {
    EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
  }
}

// The offscreen platform's screen is 800 pixels square. The frame is centred by the outer size it
// has on Windows, 459 x 563 with its borders and title bar, not by the window's own 453 x 535.
TEST_F(WindowTest, CentresItsFrameOnTheScreen) {
  if (QGuiApplication::primaryScreen()->geometry() != QRect(0, 0, 800, 800)) {
    GTEST_SKIP() << "written for the offscreen platform's screen; app.window_manager checks an X "
                    "server's";
  }
  Window().CenterOnScreen();
  EXPECT_EQ(Window().pos(), QPoint(170, 118));
}

}  // namespace
}  // namespace shell
