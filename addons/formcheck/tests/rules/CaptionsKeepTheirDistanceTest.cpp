// A caption beside its own control keeps three pixels from it: a switch's name ending a pixel
// before the switch is found, on either side; one set four pixels off, or over it, is not.
#include "addons/formcheck/tests/rules/RuleForm.h"

#include "addons/formcheck/rules/TextInk.h"

namespace {

using namespace rule_test;

class CaptionsKeepTheirDistance : public RuleForm {
protected:
    // The switch at x 100..129, y 100..109, and its caption "Wave" with its ink's right (or
    // left) edge the given number of pixels from it; at 0 the caption stands over it.
    QStringList captionAt(int gap, bool left = true) {
        CTextSlider* sw = value({100, 100, 30, 10}, "00kSystemParam8/kMasterVolume", "wave");
        FormScan scan;
        scan.controls = {control(sw, "wave")};
        FormText t = row(QStringLiteral("Wave"), {0, 101, 30, 7}, {QStringLiteral("wave")});
        const QRect ink = form_check::inkOf(t).bounds;
        const int x = left ? 100 - gap - 1 - ink.right() : 129 + gap + 1 - ink.left();
        t.rect.translate(x, 0);
        t.area.translate(x, 0);
        if (gap == 0) {
            t.rect.moveTo(100, 90);
            t.area = t.rect;
        }
        scan.texts = {t};
        return check("distance", scan);
    }
};

TEST_F(CaptionsKeepTheirDistance, ACaptionAPixelBesideItsSwitchIsFound) {
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left);
        const QStringList found = captionAt(1, left);
        EXPECT_TRUE(mentions(found, "stands 1 px beside its control wave")) << text(found);
        EXPECT_EQ(found.size(), 1) << text(found);
    }
}

TEST_F(CaptionsKeepTheirDistance, ACaptionFourPixelsOffOrOverItIsNotFound) {
    EXPECT_EQ(text(captionAt(4, true)), "");
    EXPECT_EQ(text(captionAt(4, false)), "");
    EXPECT_EQ(text(captionAt(0)), "");
}

} // namespace
