// A caption's words are its own control's: two neighbours' captions swapped in their words are
// found by the other control's words, numbers and the words that tell two controls apart
// among them.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class CaptionsReadAsTheirOwn : public RuleForm {};

TEST_F(CaptionsReadAsTheirOwn, NeighboursWordsSwappedAreFound) {
    CTextSlider* first = value({100, 100, 40, 10}, "00kSystemParam8/kMasterVolume", "first");
    CTextSlider* second = value({150, 100, 40, 10}, "00kSystemParam8/kMasterTune", "second");
    struct Case {
        const char* what;
        const char* firstKey;
        const char* secondKey;
        const char* firstWords;
        const char* secondWords;
    } cases[] = {
        {"words", "kPartParam8/kAegAttackTime", "kPartParam8/kAegDecayTime", "Attack", "Decay"},
        {"numbers", "kPartParam8/kPegDecay1Time", "kPartParam8/kPegDecay2Time", "Decay 1",
         "Decay 2"},
        {"a word more", "kPartParam8/kChorusSend", "kPartParam8/kInsChorusSend", "Send",
         "Ins Send"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormScan scan;
        scan.controls = {control(first, QLatin1String(c.firstKey)),
                         control(second, QLatin1String(c.secondKey))};
        scan.texts = {
            row(QLatin1String(c.firstWords), {100, 90, 30, 7}, {QStringLiteral("first")}),
            row(QLatin1String(c.secondWords), {150, 90, 35, 7}, {QStringLiteral("second")})};
        EXPECT_EQ(text(check("words", scan)), "");
        std::swap(scan.texts[0].text, scan.texts[1].text);
        const QStringList swapped = check("words", scan);
        // The caption now over the first control has the second one's words.
        const std::string over = QStringLiteral("the caption \"%1\" (captions.csv:1) of rows "
                                                "(100,90 30x7) names first, but its words are "
                                                "those of second")
                                     .arg(QLatin1String(c.secondWords))
                                     .toStdString();
        EXPECT_TRUE(mentions(swapped, over.c_str())) << text(swapped);
    }
}

// Words of neither control, or shortened past recognition, are left to the reader.
TEST_F(CaptionsReadAsTheirOwn, WordsOfNeitherControlAreNotFound) {
    CTextSlider* attack = value({100, 100, 40, 10}, "00kSystemParam8/kMasterVolume", "attack");
    CTextSlider* decay = value({150, 100, 40, 10}, "00kSystemParam8/kMasterTune", "decay");
    FormScan scan;
    scan.controls = {control(attack, "kPartParam8/kAegAttackTime"),
                     control(decay, "kPartParam8/kAegDecayTime")};
    scan.texts = {row(QStringLiteral("Dcy"), {100, 90, 30, 7}, {QStringLiteral("attack")}),
                  row(QStringLiteral("Atk"), {150, 90, 25, 7}, {QStringLiteral("decay")})};
    EXPECT_EQ(text(check("words", scan)), "");
}

} // namespace
