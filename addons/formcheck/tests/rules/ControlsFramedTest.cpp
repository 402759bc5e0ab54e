// On a page whose controls stand in frames, a control outside every frame is found; a page with
// no frame, or whose controls mostly stand outside its frames, is not judged.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class ControlsFramed : public RuleForm {
protected:
    // Three values in the frame (10,10 150x100) of the form's background.
    FormScan framed() {
        FormScan scan;
        scan.backgrounds = {background({{Outline::Frame, {10, 10, 150, 100}, {10, 10, 150, 100}}})};
        for (int i = 0; i < 3; ++i)
            add(scan, {20 + 40 * i, 40, 30, 10});
        return scan;
    }
    void add(FormScan& scan, const QRect& at) {
        const QString name = QStringLiteral("value%1").arg(scan.controls.size());
        FormControl c = control(value(at, "00kSystemParam8/kMasterVolume", qPrintable(name)), name);
        c.background = scan.backgrounds[0].image;
        scan.controls.push_back(c);
    }
};

TEST_F(ControlsFramed, AControlOutsideThePagesFrames) {
    FormScan scan = framed();
    EXPECT_EQ(text(check("framed", scan)), "");
    add(scan, {200, 150, 30, 10});
    EXPECT_TRUE(mentions(check("framed", scan), "the control value3 (200,150 30x10) stands "
                                                "outside every frame of panel, whose other 3"))
        << text(check("framed", scan));
    // Most of them outside: the frame is one group's, not the page's.
    add(scan, {200, 170, 30, 10});
    add(scan, {240, 150, 30, 10});
    add(scan, {240, 170, 30, 10});
    EXPECT_EQ(text(check("framed", scan)), "");
}

} // namespace
