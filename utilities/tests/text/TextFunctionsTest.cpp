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

} // namespace
