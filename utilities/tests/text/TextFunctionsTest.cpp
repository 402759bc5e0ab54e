#include "utilities/text/TextFunctions.h"
#include "testsupport/QtTestApplication.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include <functional>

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
        // A control narrower than its text offset asks for less than nothing.
        EXPECT_EQ(trim(text, -3, alignment), Ellipsis);
        EXPECT_EQ(trim(QString(), -3, alignment), Ellipsis);
    }
    EXPECT_EQ(trimText(nullptr, font, text, widthOf(text), Ellipsis, Qt::AlignRight), text);
}

// The result is the one that taking one character after another from the cut end gives: that
// rule, written out here, against every width up to the whole text's, for texts whose
// characters differ in width.
TEST_F(TrimTextTest, CutsWhereTakingOneCharacterAtATimeWouldStop) {
    const auto oneAtATime = [&](QString rest, int width, Qt::Alignment alignment) {
        if (widthOf(rest) <= width)
            return rest;
        const auto fits = [&](const QString& candidate) { return widthOf(candidate) <= width; };
        if (alignment == Qt::AlignHCenter) {
            qsizetype middle = 0;
            do {
                middle = rest.size() / 2;
                rest.remove(middle, 1);
            } while (!rest.isEmpty() && !fits(rest.left(middle) + Ellipsis + rest.mid(middle)));
            return rest.left(middle) + Ellipsis + rest.mid(middle);
        }
        if (alignment == Qt::AlignLeft) {
            do {
                rest.remove(0, 1);
            } while (!rest.isEmpty() && !fits(Ellipsis + rest));
            return Ellipsis + rest;
        }
        do {
            rest.chop(1);
        } while (!rest.isEmpty() && !fits(rest + Ellipsis));
        return rest + Ellipsis;
    };
    const QString texts[] = {QStringLiteral("iWiWmmi.lWWi"), QStringLiteral("Main L - 12"),
                             QStringLiteral("x"), QStringLiteral("KORAL-RACK QX(2) Main R"),
                             QString::fromUtf8("\xc3\xa9t\xc3\xa9 \xe2\x80\x94 W"),
                             // The cut lies far from where the average width puts it.
                             QStringLiteral("iiiiiiiiiiiiWWWWWWWWWWWW"),
                             QStringLiteral("WWWWWWWWWWWWiiiiiiiiiiii")};
    for (const QString& text : texts)
        for (const Qt::Alignment alignment : {Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignRight})
            for (int width = 0; width <= widthOf(text); ++width)
                ASSERT_EQ(trim(text, width, alignment), oneAtATime(text, width, alignment))
                    << text.toStdString() << " at " << width << " px, alignment "
                    << static_cast<int>(alignment);
}

// A host may name a port with thousands of characters: the text is cut to the longest that
// fits, however long it was (one character more would not fit).
TEST_F(TrimTextTest, AVeryLongTextIsCutToTheLongestThatFits) {
    const QString text = QStringLiteral("Wil").repeated(20000);
    const int width = widthOf(QStringLiteral("Wil").repeated(7));
    struct Case {
        Qt::Alignment alignment;
        std::function<QString(qsizetype)> keeping;
    };
    const Case cases[] = {
        {Qt::AlignHCenter,
         [&](qsizetype kept) {
             return text.left((kept + 1) / 2) + Ellipsis + text.right(kept / 2);
         }},
        {Qt::AlignLeft, [&](qsizetype kept) { return Ellipsis + text.right(kept); }},
        {Qt::AlignRight, [&](qsizetype kept) { return text.left(kept) + Ellipsis; }},
    };
    for (const Case& c : cases) {
        const QString cut = trim(text, width, c.alignment);
        const qsizetype kept = cut.size() - Ellipsis.size();
        ASSERT_GT(kept, 0) << static_cast<int>(c.alignment);
        EXPECT_EQ(cut, c.keeping(kept)) << static_cast<int>(c.alignment);
        EXPECT_LE(widthOf(cut), width);
        EXPECT_GT(widthOf(c.keeping(kept + 1)), width) << static_cast<int>(c.alignment);
    }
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
