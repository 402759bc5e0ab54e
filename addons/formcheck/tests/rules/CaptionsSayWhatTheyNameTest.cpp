// A caption says which control it is: captions alike but for a count over controls of different
// parameters are found; a number the control's own words carry, and numbered copies of one
// parameter, are not.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class CaptionsSayWhatTheyName : public RuleForm {};

// Both widgets are built once. Each case then gives them other parameter keys through control(),
// so the keys and captions under test come from the table, not from the parameters passed to
// value().
TEST_F(CaptionsSayWhatTheyName, ACountOverDifferentControlsIsFound) {
    CTextSlider* ribbon = value({100, 100, 40, 10}, "00kSystemParam8/kMasterVolume", "textRB");
    CTextSlider* foot = value({100, 140, 40, 10}, "00kSystemParam8/kMasterTune", "textFC1");
    // The first two cases share their keys and differ only in wording: "Controller 1" and
    // "Controller 2" are alike but for the number, while "Ribbon (RB)" names its control. In the
    // third, the 1 and 2 of "Decay" also stand in kAegDecay1Time and kAegDecay2Time. In the
    // fourth, the keys differ only in the leading FE00 and FE01, so both are one parameter.
    struct Case {
        const char* what;
        const char* firstKey;
        const char* secondKey;
        const char* firstWords;
        const char* secondWords;
        bool found;
    } cases[] = {
        {"a count", "kSystemParam8/kRbControlNumber", "kSystemParam8/kFc1ControlNumber",
         "Controller 1", "Controller 2", true},
        {"the controls' names", "kSystemParam8/kRbControlNumber", "kSystemParam8/kFc1ControlNumber",
         "Ribbon (RB)", "Foot Ctrl 1 (FC1)", false},
        {"the parameters' own numbers", "kPartParam8/kAegDecay1Time", "kPartParam8/kAegDecay2Time",
         "Decay 1", "Decay 2", false},
        {"copies of one parameter", "FE00kVoiceElementParam8/kElementSw",
         "FE01kVoiceElementParam8/kElementSw", "Element 1", "Element 2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormScan scan;
        scan.controls = {control(ribbon, QLatin1String(c.firstKey)),
                         control(foot, QLatin1String(c.secondKey))};
        // The names must match the widgets' object names, as they tie each caption to its control.
        scan.texts = {
            row(QLatin1String(c.firstWords), {100, 90, 60, 7}, {QStringLiteral("textRB")}),
            row(QLatin1String(c.secondWords), {100, 130, 60, 7}, {QStringLiteral("textFC1")})};
        const QStringList found = check("count", scan);
        if (c.found) {
            // Only the first caption's finding is asked for.
            EXPECT_TRUE(mentions(found, "the caption \"Controller 1\" (captions.csv:1) of rows "
                                        "(100,90 60x7) names textRB (kRbControlNumber) by its "
                                        "place in a count"))
                << text(found);
        } else {
            EXPECT_EQ(text(found), "");
        }
    }
}

} // namespace
