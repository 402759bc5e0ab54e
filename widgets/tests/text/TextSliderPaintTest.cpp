// What a text slider draws: its text in the format of the form, and the focus rectangle as an
// outline that leaves the text readable.
#include "widgets/tests/support/DeviceFormFixture.h"
#include "widgets/tests/support/Pictures.h"
#include "widgets/text/CTextSlider.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class TextSliderPaintTest : public DeviceFormFixture {
protected:
    CTextSlider& slider() {
        auto& s = add<CTextSlider>(QString(), QRect(20, 20, 41, 13));
        s.setRange(0, 127);
        s.setForegroundColor(QColor(204, 102, 0));
        s.setBackgroundColor(QColor(0, 0, 0));
        return s;
    }
};

TEST_F(TextSliderPaintTest, AnUnboundSliderShowsTheNumberInTheFormat) {
    CTextSlider& s = slider();
    struct Case {
        QString format;
        QString shown;
    } cases[] = {{QString(), QStringLiteral("5")},
                 {QStringLiteral("%+.1f dB"), QStringLiteral("+5.0 dB")},
                 // Formats that would read more than the one number given are not used.
                 {QStringLiteral("%s"), QStringLiteral("5")},
                 {QStringLiteral("%f %f"), QStringLiteral("5")},
                 {QStringLiteral("%n"), QStringLiteral("5")}};
    for (const Case& c : cases) {
        s.setFormatLabel(c.format);
        s.setValue(4);
        s.setValue(5);
        EXPECT_EQ(s.currentText(), c.shown) << c.format.toStdString();
    }
}

TEST_F(TextSliderPaintTest, TheFocusRectangleIsAnOutline) {
    CTextSlider& s = slider();
    s.setEnableFocusRect(true);
    s.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    s.setValue(7);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    s.setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(s.hasFocus());
    const QImage shown = pictures::rendered(s);
    const QRgb frame = QColor(204, 102, 0).rgb();
    EXPECT_EQ(shown.pixel(0, 0), frame);
    EXPECT_EQ(shown.pixel(40, 12), frame);
    EXPECT_EQ(shown.pixel(3, 6), QColor(0, 0, 0).rgb()); // inside: the background
    s.clearFocus();
    EXPECT_EQ(pictures::rendered(s).pixel(0, 0), QColor(0, 0, 0).rgb());
}

} // namespace
