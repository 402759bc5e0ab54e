// A caption stands beside its own control: two captions swapped stand each beside the other's.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class CaptionsBesideOthers : public RuleForm {};

TEST_F(CaptionsBesideOthers, TwoCaptionsSwappedStandBesideTheOthersControls) {
    CTextSlider* attack = value({100, 100, 40, 10}, "00kSystemParam8/kMasterVolume", "attack");
    CTextSlider* decay = value({150, 100, 40, 10}, "00kSystemParam8/kMasterTune", "decay");
    FormScan scan;
    scan.controls = {control(attack, "attack"), control(decay, "decay")};
    scan.texts = {row(QStringLiteral("Attack"), {100, 90, 30, 7}, {QStringLiteral("attack")}),
                  row(QStringLiteral("Decay"), {150, 90, 25, 7}, {QStringLiteral("decay")})};
    EXPECT_EQ(text(check("beside", scan)), "");
    std::swap(scan.texts[0].rect, scan.texts[1].rect);
    std::swap(scan.texts[0].area, scan.texts[1].area);
    const QStringList swapped = check("beside", scan);
    EXPECT_TRUE(mentions(swapped, "the caption \"Attack\" (captions.csv:1) of rows (150,90 25x7) "
                                  "lies beside decay (150,100 40x10), not beside attack"))
        << text(swapped);
    EXPECT_TRUE(mentions(swapped, "the caption \"Decay\" (captions.csv:1) of rows (100,90 30x7) "
                                  "lies beside attack"));
}

TEST_F(CaptionsBesideOthers, ACaptionReachingPastItsSwitchOverTheCornerOfAnother) {
    // A spin field, and right of it a narrow switch under a caption wider than the switch.
    CTextSlider* segment = value({100, 100, 90, 17}, "00kSystemParam8/kMasterVolume", "segment");
    CTextSlider* damper = value({210, 103, 28, 11}, "00kSystemParam8/kMasterTune", "damper");
    FormScan scan;
    scan.controls = {control(segment, "segment"), control(damper, "damper")};
    struct Case {
        const char* what;
        int x;
        bool found;
    } cases[] = {{"set from the switch's left edge", 210, false},
                 {"centred over the switch, 3 px from the spin's corner", 193, true},
                 {"centred over the switch, 6 px from the spin", 196, false}};
    for (const Case& k : cases) {
        scan.texts = {row(QStringLiteral("Half Damper"), {k.x, 93, 55, 7}, {"damper"})};
        const QStringList findings = check("beside", scan);
        EXPECT_EQ(mentions(findings, "as near as its own control"), k.found) << k.what << "\n"
                                                                             << text(findings);
    }
}

} // namespace
