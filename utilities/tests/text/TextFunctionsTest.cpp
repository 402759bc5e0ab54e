#include "utilities/text/TextFunctions.h"
#include "testsupport/QtTestApplication.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

using namespace NS_Utilities_vst_rack_qx;

namespace {

const QString Ellipsis = QStringLiteral("...");

class TrimTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        testApplication();
        font.setPixelSize(12);
    }
    int widthOf(const QString& text) const {
        return QFontMetrics(font, &device).horizontalAdvance(text);
    }
    QString trim(const QString& text, int width, Qt::Alignment alignment) {
        return trimText(&device, font, text, width, Ellipsis, alignment);
    }

    QImage device{10, 10, QImage::Format_ARGB32};
    QFont font;
};

TEST_F(TrimTextTest, EachAlignmentCutsItsOwnEnd) {
    const QString text = QStringLiteral("abcdefgh");
    // Each width is exactly that of the expected result, which is one character short of the
    // next longer candidate.
    struct Case {
        Qt::Alignment alignment;
        QString expected;
    };
    const Case cases[] = {
        {Qt::AlignHCenter, QStringLiteral("abc...gh")}, // e, d, f leave from the middle
        {Qt::AlignCenter, QStringLiteral("abc...gh")},  // vertical bits do not count
        {Qt::AlignLeft, QStringLiteral("...fgh")},
        {Qt::AlignRight, QStringLiteral("abc...")},
        {Qt::AlignJustify, QStringLiteral("abc...")},
        {Qt::AlignLeft | Qt::AlignHCenter, QStringLiteral("abc...")},
        {Qt::Alignment(), QStringLiteral("abc...")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trim(text, widthOf(c.expected), c.alignment), c.expected)
            << "alignment " << static_cast<int>(c.alignment);
}

TEST_F(TrimTextTest, FittingTextStaysAndHopelessTextBecomesTheEllipsis) {
    const QString text = QStringLiteral("abcdefgh");
    for (const Qt::Alignment alignment : {Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignRight}) {
        EXPECT_EQ(trim(text, widthOf(text), alignment), text);
        EXPECT_EQ(trim(text, 0, alignment), Ellipsis);
    }
    EXPECT_EQ(trimText(nullptr, font, text, widthOf(text), Ellipsis, Qt::AlignRight), text);
}

// A kept result serves one control: each step changes one thing the result depends on and
// must be measured anew, or repeats the step before and must give the same text.
TEST_F(TrimTextTest, KeptResultFollowsEveryInputItDependsOn) {
    const QString text = QStringLiteral("abcdefgh");
    QFont large = font;
    large.setPixelSize(24);
    // Sized in points, so that the device's resolution counts.
    QFont points = font;
    points.setPointSize(9);
    struct Step {
        QPaintDevice* device;
        const QFont* font;
        QString text;
        int width;
        QString ellipsis;
        Qt::Alignment alignment;
    };
    const int narrow = widthOf(QStringLiteral("abc..."));
    const int fitting = QFontMetrics(points, &device).horizontalAdvance(text);
    const Step steps[] = {
        {&device, &font, text, narrow, Ellipsis, Qt::AlignRight},
        {&device, &font, text, narrow, Ellipsis, Qt::AlignRight},
        {&device, &font, QStringLiteral("xbcdefgh"), narrow, Ellipsis, Qt::AlignRight},
        {&device, &font, text, widthOf(text), Ellipsis, Qt::AlignRight},
        {&device, &font, text, narrow, Ellipsis, Qt::AlignLeft},
        {&device, &font, text, narrow, QStringLiteral("~"), Qt::AlignLeft},
        {&device, &large, text, narrow, QStringLiteral("~"), Qt::AlignLeft},
        {&device, &points, text, fitting, Ellipsis, Qt::AlignRight},
        {&device, &font, text, narrow, Ellipsis, Qt::AlignRight},
    };
    TrimmedText kept;
    QString before;
    for (std::size_t n = 0; n < std::size(steps); ++n) {
        const Step& s = steps[n];
        const QString expected =
            trimText(s.device, *s.font, s.text, s.width, s.ellipsis, s.alignment);
        EXPECT_EQ(kept.trim(s.device, *s.font, s.text, s.width, s.ellipsis, s.alignment), expected)
            << "step " << n;
        if (n > 0)
            EXPECT_NE(n == 1, expected != before) << "step " << n << " changes nothing it needs";
        before = expected;
    }
    // The same device at twice the resolution: the text that fitted no longer does.
    kept.trim(&device, points, text, fitting, Ellipsis, Qt::AlignRight);
    device.setDotsPerMeterX(device.dotsPerMeterX() * 2);
    device.setDotsPerMeterY(device.dotsPerMeterY() * 2);
    const QString sharper = trimText(&device, points, text, fitting, Ellipsis, Qt::AlignRight);
    EXPECT_NE(sharper, text);
    EXPECT_EQ(kept.trim(&device, points, text, fitting, Ellipsis, Qt::AlignRight), sharper);
}

} // namespace
