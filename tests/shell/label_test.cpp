#include <gtest/gtest.h>

#include <qdrawutil.h>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/widgets/balloon_tip.h"
#include "shell/widgets/label.h"
#include "shell/widgets/readable_colour.h"
#include "shell/window/colour.h"
#include "shell/window/layout.h"
#include "tests/support/ink.h"
#include "tests/support/row_name.h"
#include "tests/support/window_fixture.h"

namespace shell {
namespace {

const QColor kBackground(0x60, 0x60, 0x60);

class LabelTest : public ::testing::Test {
 protected:
  LabelTest() {
    label_.resize(120, 24);
    label_.setBackground(kBackground);
  }

  QImage Rendered() { return label_.grab().toImage(); }

  // The rows and columns holding anything but the background, inside the border.
  QRect Ink() {
    const QImage image = Rendered();
    QRect ink;
    for (int y = 1; y < image.height() - 1; ++y) {
      for (int x = 1; x < image.width() - 1; ++x) {
        if (image.pixelColor(x, y) != kBackground) {
          ink |= QRect(x, y, 1, 1);
        }
      }
    }
    return ink;
  }

  // The lines of text: the ink of each run of rows with ink, between rows without.
  std::vector<QRect> Lines() {
    const QImage image = Rendered();
    std::vector<QRect> lines;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
      QRect row;
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) != kBackground) {
          row |= QRect(x, y, 1, 1);
        }
      }
      if (!row.isEmpty() && inLine) {
        lines.back() |= row;
      } else if (!row.isEmpty()) {
        lines.push_back(row);
      }
      inLine = !row.isEmpty();
    }
    return lines;
  }

  Label label_{nullptr};
};

TEST_F(LabelTest, QtPropertiesReadAndWriteTextAndColour) {
  EXPECT_TRUE(label_.setProperty("text", QString("盈亏")));
  EXPECT_TRUE(label_.setProperty("textColor", QColor(Qt::red)));
  EXPECT_EQ(label_.text(), "盈亏");
  EXPECT_EQ(label_.property("textColor").value<QColor>(), QColor(Qt::red));
}

TEST_F(LabelTest, FillsWithItsBackgroundAndDrawsTextInItsColour) {
  label_.setText("-12.5");
  label_.setTextColor(Qt::white);
  const QImage image = Rendered();
  EXPECT_EQ(image.pixelColor(0, 0), kBackground);
  EXPECT_EQ(image.pixelColor(119, 23), kBackground);
  EXPECT_FALSE(Ink().isEmpty());
  bool whiteFound = false;
  for (int x = 0; x < image.width() && !whiteFound; ++x) {
    for (int y = 0; y < image.height() && !whiteFound; ++y) {
      whiteFound = image.pixelColor(x, y) == QColor(Qt::white);
    }
  }
  EXPECT_TRUE(whiteFound);
}

TEST_F(LabelTest, AmpersandIsDrawnAsAnOrdinaryCharacter) {
  label_.setText("&");
  const int one = Ink().width();
  label_.setText("&&");
  const int two = Ink().width();
  EXPECT_GT(one, 0);
  EXPECT_GT(two, one * 3 / 2);
}

TEST_F(LabelTest, AlignsLeftOrCentred) {
  label_.setText("元");
  const QRect left = Ink();
  label_.setCentred(true);
  const QRect centred = Ink();
  EXPECT_LT(left.left(), 10);
  EXPECT_NEAR(centred.center().x(), 60, 3);
}

TEST_F(LabelTest, OneLineIsCentredVerticallyWrappedTextStartsAtTheTop) {
  label_.resize(60, 60);
  label_.setText("1,234,567 8,901,234");
  const QRect oneLine = Ink();
  label_.setWordWrap(true);
  const QRect wrapped = Ink();
  EXPECT_NEAR(oneLine.center().y(), 30, 3);
  EXPECT_LT(wrapped.top(), 5);
  EXPECT_GT(wrapped.height(), oneLine.height() * 3 / 2);
}

// Two numbers that do not fit on one line go onto two, whole, each line one number: the break is
// at the blank, never after a comma, and a label too narrow even for one number draws both
// smaller.
TEST_F(LabelTest, WrappedTextBreaksOnlyAtBlanks) {
  label_.setCentred(true);
  label_.setWordWrap(true);
  label_.setFitWidth(true);
  label_.setText("1,234,567 1,234,567");
  const QFontMetrics metrics(label_.font());
  for (const int width : {metrics.horizontalAdvance("1,234,567 1,") + 4,
                          metrics.horizontalAdvance("1,234,567") - 6}) {
    SCOPED_TRACE(width);
    label_.resize(width, 60);
    const std::vector<QRect> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].left(), lines[0].left());
    EXPECT_EQ(lines[1].right(), lines[0].right());
    EXPECT_GT(lines[0].left(), 0);
    EXPECT_LT(lines[0].right(), width - 1);
  }
}

TEST_F(LabelTest, ThinBorderFramesTheRectangle) {
  EXPECT_EQ(Rendered().pixelColor(0, 12), kBackground);
  label_.setThinBorder(true);
  const QImage image = Rendered();
  EXPECT_NE(image.pixelColor(0, 12), kBackground);
  EXPECT_NE(image.pixelColor(119, 12), kBackground);
  EXPECT_NE(image.pixelColor(0, 12), image.pixelColor(119, 12)) << "sunken: dark and light sides";
}

// ---- The output labels in the window ----

class OutputLabelTest : public WindowTest {
 protected:
  // The ink the text leaves in the label: where its picture differs from the one without text.
  QRect InkOf(std::string_view name, const QString& text) {
    auto* label = Control<Label>(name);
    label->setText(QString());
    const QImage empty = label->grab().toImage();
    label->setText(text);
    return testsupport::InkBounds(label->grab().toImage(), empty);
  }

  static const ControlSpec& Row(std::string_view name) {
    return *std::find_if(kLayout.begin(), kLayout.end(), [name](const ControlSpec& row) {
      return std::string_view(row.control.name) == name;
    });
  }

  // The label of this row as labels were drawn before numbers were fitted: background, border,
  // then the text as QPainter::drawText lays it out.
  static QImage DrawnPlainly(const Label& label, const Options& look) {
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setFont(label.font());
    painter.fillRect(image.rect(), look.background ? ToQColor(*look.background)
                                                   : label.palette().color(QPalette::Window));
    QRect area = image.rect();
    if (look.thinBorder) {
      qDrawShadePanel(&painter, area, label.palette(), /*sunken=*/true, /*lineWidth=*/1);
      area.adjust(1, 1, -1, -1);
    }
    painter.setPen(label.textColor());
    const int horizontal = look.centred ? Qt::AlignHCenter : Qt::AlignLeft;
    painter.drawText(area,
                     look.wordWrap ? horizontal | Qt::AlignTop | Qt::TextWordWrap
                                   : horizontal | Qt::AlignVCenter | Qt::TextSingleLine,
                     label.text());
    return image;
  }

  static QImage Drawn(Label& label) {
    return label.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
};

// The text is drawn clipped to the area inside the border: ink that reaches the edge of that area
// has been cut there.
::testing::AssertionResult ClearOfTheEdge(const QRect& ink, const QRect& inner) {
  if (inner.adjusted(1, 1, -1, -1).contains(ink)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "ink at " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height()
         << " reaches the edge of " << inner.x() << "," << inner.y() << " " << inner.width() << "x"
         << inner.height();
}

struct WideCase {
  std::string_view label;
  const char* text;
};

// Numbers wider than the label, such as the capital of 123456789 shares at 10.123 or the loss of
// a negative amount: each digit has to show, inside the border, on one line.
TEST_F(OutputLabelTest, AWideNumberIsDrawnSmallerOnOneLineInsideTheBorder) {
  const WideCase cases[] = {
      {controls::kCapitalLabel, "1,249,753,075.047"},
      {controls::kCapitalLabel, "9,809,471,223,778"},
      {controls::kCapitalLabel, "-1.234567890123e+014"},
      {controls::kProfitLabel, "--1,234,066,998,766"},
      {controls::kProfitLabel, "-1,234,567,890,123.45"},
      {controls::kChangeLabel, "-9,999,999.99"},
      {controls::kChangeLabel, "1234567890123"},
  };
  for (const WideCase& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " " + c.text);
    auto* label = Control<Label>(c.label);
    const QString text = QString::fromUtf8(c.text);
    const QRect inner = label->rect().adjusted(1, 1, -1, -1);
    ASSERT_GT(QFontMetrics(label->font()).horizontalAdvance(text), inner.width())
        << "the case does not need fitting";
    const QRect ink = InkOf(c.label, text);
    EXPECT_TRUE(ClearOfTheEdge(ink, inner));
    EXPECT_GT(ink.width(), inner.width() * 3 / 4) << "drawn smaller than it has to be";
    EXPECT_LE(ink.height(), QFontMetrics(label->font()).height()) << "more than one line";
  }
}

// A number that fits looks exactly as it always did.
TEST_F(OutputLabelTest, TextThatFitsIsDrawnAsBefore) {
  const WideCase cases[] = {
      {controls::kCapitalLabel, "10,000"},   {controls::kCapitalLabel, "83,810.205"},
      {controls::kCapitalLabel, "-"},        {controls::kProfitLabel, "-2,000"},
      {controls::kProfitLabel, "3,839.295"}, {controls::kChangeLabel, "-20"},
      {controls::kChangeLabel, "1.#INF"},    {controls::kChangeLabel, "4.58"},
  };
  for (const WideCase& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " " + c.text);
    auto* label = Control<Label>(c.label);
    label->setText(QString::fromUtf8(c.text));
    EXPECT_EQ(Drawn(*label), DrawnPlainly(*label, Row(c.label).options));
  }
}

// The captions are fixed texts and keep their looks, "加/补仓价格" too, which is a little wider
// than its label.
TEST_F(OutputLabelTest, CaptionsAreDrawnAsBefore) {
  for (const ControlSpec& row : kLayout) {
    if (row.control.kind == Kind::Label && !row.options.thinBorder) {
      SCOPED_TRACE(row.control.name);
      EXPECT_EQ(Drawn(*Control<Label>(row.control.name)),
                DrawnPlainly(*Control<Label>(row.control.name), row.options));
    }
  }
}

// The case as a trader met it: the capital employed of a large holding in 标签17.
TEST_F(OutputLabelTest, CapitalOfALargeHoldingShowsWhole) {
  TypeText(controls::kProfitQuantityBox, "123456789");
  TypeText(controls::kProfitCostBox, "10.123");
  TypeText(controls::kProfitTargetBox, "11");
  Click(controls::kProfitCalculateButton);
  const std::string capital = TextOf(controls::kCapitalLabel);
  ASSERT_EQ(capital, "1,249,753,075.047");
  const QRect ink = InkOf(controls::kCapitalLabel, QString::fromStdString(capital));
  EXPECT_TRUE(
      ClearOfTheEdge(ink, Control<Label>(controls::kCapitalLabel)->rect().adjusted(1, 1, -1, -1)));
}

// ---- Readable on any theme ----

struct ContrastCase {
  const char* name;
  QColor text;
  QColor background;
  QColor themeText;
  std::optional<QColor> drawn;  // nothing: the text's own hue, no more changed than needed
};

class ContrastTest : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(ContrastTest, DrawsTheColourItselfTheThemesTextOrTheLeastChangeThatIsReadable) {
  const auto& [name, text, background, themeText, drawn] = GetParam();
  const QColor readable = ReadableOn(text, background, themeText);
  EXPECT_GE(ContrastRatio(readable, background), kReadableContrast);
  if (drawn) {
    EXPECT_EQ(readable, *drawn);
    return;
  }
  EXPECT_LT(ContrastRatio(readable, background), kReadableContrast + 0.5);
  EXPECT_NEAR(readable.hslHue(), text.hslHue(), 1);
}

const QColor kButtonFace(0xF0, 0xF0, 0xF0);
const QColor kDarkWindow(0x32, 0x32, 0x32);
const QColor kLightText(0xEE, 0xEE, 0xEE);
const QColor kGrey(0x60, 0x60, 0x60);
const QColor kTeal(0x00, 0x80, 0x80);

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Colours, ContrastTest,
    ::testing::Values(
        ContrastCase{"black_on_button_face",          Qt::black, kButtonFace,              Qt::black,  QColor(Qt::black)},
        ContrastCase{"white_on_the_titles_grey",      Qt::white, kGrey,                    Qt::black,  QColor(Qt::white)},
        ContrastCase{"white_on_the_titles_purple",    Qt::white, QColor(0x80, 0x00, 0x80), Qt::black,  QColor(Qt::white)},
        ContrastCase{"version_grey_on_button_face",   kGrey,     kButtonFace,              Qt::black,  kGrey},
        ContrastCase{"loss_teal_on_button_face",      kTeal,     kButtonFace,              Qt::black,  std::nullopt},
        ContrastCase{"gain_red_on_button_face",       Qt::red,   kButtonFace,              Qt::black,  std::nullopt},
        ContrastCase{"black_on_a_dark_window",        Qt::black, kDarkWindow,              kLightText, kLightText},
        ContrastCase{"version_grey_on_a_dark_window", kGrey,     kDarkWindow,              kLightText, kLightText},
        ContrastCase{"gain_red_on_a_dark_window",     Qt::red,   kDarkWindow,              kLightText, std::nullopt},
        ContrastCase{"loss_teal_on_high_contrast",    kTeal,     Qt::black,                Qt::white,  std::nullopt},
        ContrastCase{"black_on_high_contrast_black",  Qt::black, Qt::black,                Qt::white,  QColor(Qt::white)},
        ContrastCase{"black_on_an_unreadable_theme",  Qt::black, kDarkWindow,              kGrey,      QColor(Qt::white)}),
    testsupport::RowName<ContrastCase>);
// clang-format on

// Every label of the window, captions, titles, units, version and results in the loss and the
// gain colour, as drawn under the desktop's own palette: the pixel of its text that stands out
// most from its fill is readable against it.
struct ThemeCase {
  const char* name;
  QColor window;
  QColor text;
};

class ThemeTest : public WindowTest, public ::testing::WithParamInterface<ThemeCase> {
 protected:
  void SetUp() override {
    previous_ = QApplication::palette();
    QPalette theme(GetParam().window);
    theme.setColor(QPalette::WindowText, GetParam().text);
    theme.setColor(QPalette::ButtonText, GetParam().text);
    theme.setColor(QPalette::Text, GetParam().text);
    theme.setColor(QPalette::ToolTipBase, GetParam().window);
    theme.setColor(QPalette::ToolTipText, GetParam().text);
    QApplication::setPalette(theme);
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    QApplication::setPalette(previous_);
  }

  // The contrast of the drawn text with the control's fill, its most common colour.
  double DrawnContrast(QWidget& control) {
    const QImage image = control.grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        ++counts[image.pixel(x, y)];
      }
    }
    const QColor fill(std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                        return a.second < b.second;
                      })->first);
    double best = 1.0;
    for (const auto& [pixel, count] : counts) {
      best = std::max(best, ContrastRatio(QColor(pixel), fill));
    }
    return best;
  }

 private:
  QPalette previous_;
};

// The balloon tip draws its black text on the theme's tip colour.
TEST_P(ThemeTest, TheBalloonTipIsReadable) {
  auto* balloon = Window().findChild<BalloonTip*>();
  ASSERT_NE(balloon, nullptr);
  balloon->ShowBeside(*Control<QWidget>(controls::kExportHoldingButton),
                      QStringLiteral("向上导出到【盈亏计算】中"));
  EXPECT_GE(DrawnContrast(*balloon), kReadableContrast);
}

TEST_P(ThemeTest, EveryLabelIsReadable) {
  for (const char* target : {"8", "12"}) {  // a loss, then a gain
    SCOPED_TRACE(target);
    TypeText(controls::kProfitQuantityBox, "1000");
    TypeText(controls::kProfitCostBox, "10");
    TypeText(controls::kProfitTargetBox, target);
    Click(controls::kProfitCalculateButton);
    for (const ControlSpec& row : kLayout) {
      if (row.control.kind == Kind::Label) {
        EXPECT_GE(DrawnContrast(*Control<Label>(row.control.name)), kReadableContrast)
            << row.control.name;
      }
    }
    Click(controls::kProfitClearButton);
  }
}

INSTANTIATE_TEST_SUITE_P(Palettes, ThemeTest,
                         ::testing::Values(ThemeCase{"light", QColor(0xEF, 0xEF, 0xEF), Qt::black},
                                           ThemeCase{"dark", QColor(0x32, 0x32, 0x32),
                                                     QColor(0xEE, 0xEE, 0xEE)},
                                           ThemeCase{"high_contrast", Qt::black, Qt::white}),
                         testsupport::RowName<ThemeCase>);

}  // namespace
}  // namespace shell
