#include <gtest/gtest.h>

#include <qdrawutil.h>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <string>
#include <string_view>

#include "shell/label.h"
#include "tests/shell/window_fixture.h"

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

  // The rows and columns holding anything but the background, inside the border, from row
  // `fromRow` on.
  QRect Ink(int fromRow = 1) {
    const QImage image = Rendered();
    QRect ink;
    for (int y = fromRow; y < image.height() - 1; ++y) {
      for (int x = 1; x < image.width() - 1; ++x) {
        if (image.pixelColor(x, y) != kBackground) {
          ink |= QRect(x, y, 1, 1);
        }
      }
    }
    return ink;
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

// Two numbers that do not fit on one line go onto two, whole: the break is at the blank, although
// the first line would have had room for "1," of the second.
TEST_F(LabelTest, WrappedTextBreaksOnlyAtBlanks) {
  const QFontMetrics metrics(label_.font());
  label_.resize(metrics.horizontalAdvance("1,234,567 1,") + 4, 60);
  label_.setCentred(true);
  label_.setWordWrap(true);
  label_.setText("1,234,567 1,234,567");
  const QRect first = Ink();
  const QRect second = Ink(metrics.lineSpacing() + 1);
  ASSERT_FALSE(second.isEmpty()) << "one line";
  EXPECT_EQ(second.left(), first.left());
  EXPECT_EQ(second.right(), first.right());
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
  QRect InkOf(const char* name, const QString& text) {
    auto* label = Control<Label>(name);
    label->setText(QString());
    const QImage empty = label->grab().toImage();
    label->setText(text);
    const QImage shown = label->grab().toImage();
    QRect ink;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        if (shown.pixel(x, y) != empty.pixel(x, y)) {
          ink |= QRect(x, y, 1, 1);
        }
      }
    }
    return ink;
  }

  // The label as it was drawn before numbers were fitted: background, border, then the text as
  // QPainter::drawText lays it out.
  static QImage DrawnPlainly(const Label& label, bool wordWrap) {
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setFont(label.font());
    painter.fillRect(image.rect(), label.palette().color(QPalette::Window));
    qDrawShadePanel(&painter, image.rect(), label.palette(), /*sunken=*/true, /*lineWidth=*/1);
    painter.setPen(label.textColor());
    const int flags = wordWrap ? Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap
                               : Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine;
    painter.drawText(image.rect().adjusted(1, 1, -1, -1), flags, label.text());
    return image;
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
  const char* label;
  const char* text;
};

// Numbers wider than the label, such as the capital of 123456789 shares at 10.123 or the loss of
// a negative amount: each digit has to show, inside the border, on one line.
TEST_F(OutputLabelTest, AWideNumberIsDrawnSmallerOnOneLineInsideTheBorder) {
  const WideCase cases[] = {
      {"标签17", "1,249,753,075.047"},     {"标签17", "9,809,471,223,778"},
      {"标签17", "-1.234567890123e+014"},  {"标签18", "--1,234,066,998,766"},
      {"标签18", "-1,234,567,890,123.45"}, {"标签20", "-9,999,999.99"},
      {"标签20", "1234567890123"},
  };
  for (const WideCase& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " " + c.text);
    auto* label = Control<Label>(c.label);
    const QString text = QString::fromUtf8(c.text);
    ASSERT_GT(QFontMetrics(label->font()).horizontalAdvance(text), label->width())
        << "the case does not need fitting";
    const QRect inner = label->rect().adjusted(1, 1, -1, -1);
    const QRect ink = InkOf(c.label, text);
    EXPECT_TRUE(ClearOfTheEdge(ink, inner));
    EXPECT_GT(ink.width(), inner.width() * 3 / 4) << "drawn smaller than it has to be";
    EXPECT_LE(ink.height(), QFontMetrics(label->font()).height()) << "more than one line";
  }
}

// A number that fits looks exactly as it always did.
TEST_F(OutputLabelTest, TextThatFitsIsDrawnAsBefore) {
  const WideCase cases[] = {
      {"标签17", "10,000"},    {"标签17", "83,810.205"}, {"标签17", "-"},      {"标签18", "-2,000"},
      {"标签18", "3,839.295"}, {"标签20", "-20"},        {"标签20", "1.#INF"}, {"标签20", "4.58"},
  };
  for (const WideCase& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " " + c.text);
    auto* label = Control<Label>(c.label);
    label->setText(QString::fromUtf8(c.text));
    const QImage drawn =
        label->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(drawn, DrawnPlainly(*label, std::string_view(c.label) == "标签17"));
  }
}

// The case as a trader met it: the capital employed of a large holding in 标签17.
TEST_F(OutputLabelTest, CapitalOfALargeHoldingShowsWhole) {
  TypeText("编辑框盈亏计算1", "123456789");
  TypeText("编辑框盈亏计算2", "10.123");
  TypeText("编辑框盈亏计算4", "11");
  Click("按钮3盈亏计算");
  const std::string capital = TextOf("标签17");
  ASSERT_EQ(capital, "1,249,753,075.047");
  const QRect ink = InkOf("标签17", QString::fromStdString(capital));
  EXPECT_TRUE(ClearOfTheEdge(ink, Control<Label>("标签17")->rect().adjusted(1, 1, -1, -1)));
}

}  // namespace
}  // namespace shell
