// What the voice mixers show of the voice part's voice: the category label of both forms, the
// large mixer's bank and program, the voice name rewritten on every report, and the five-line
// information text of the voice name.
#include "addons/mainEditor/mixers/voice/MixerVoiceL.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceS.h"
#include "addons/mainEditor/tests/support/MixerFixture.h"
#include "widgets/frames/CExpress.h"
#include "widgets/text/CLabelDisplay.h"

namespace {

// Category values as the voice stores them; 16 is the one for which the label shows dashes and the
// information says "No Assign".
constexpr int kPiano = 0;
constexpr int kKeyboard = 1;
constexpr int kBass = 4;
constexpr int kUnassigned = 16;

template <class Mixer> class VoiceMixerTextsTest : public MixerFixture<Mixer> {
protected:
    // Picks the expected column at compile time, since one test body runs for both forms.
    static constexpr bool kLarge = std::is_same_v<Mixer, MixerVoiceL>;
    // Splitting keeps empty parts, so even an empty message yields one line; callers check for
    // five lines before they index.
    QStringList infoLines() {
        return this->window->infoMessage(this->mixer->labelVoiceLibrary).split(QLatin1Char('\n'));
    }
};

using Mixers = ::testing::Types<MixerVoiceS, MixerVoiceL>;
TYPED_TEST_SUITE(VoiceMixerTextsTest, Mixers);

// Runs without bindAndShow(), so refresh() and updateNoteOn() must cope with a mixer that has no
// voice yet, and the note must not be counted as held.
TYPED_TEST(VoiceMixerTextsTest, BeforeInitialisationThePlaceholdersShow) {
    this->mixer->refresh();
    EXPECT_EQ(this->mixer->labelCategory->text(), QStringLiteral("--"));
    EXPECT_EQ(this->mixer->labelVoiceName->text(), QStringLiteral("---"));
    this->mixer->updateNoteOn(true);
    EXPECT_EQ(this->mixer->voiceSelect()->heldNotes(), 0);
}

TYPED_TEST(VoiceMixerTextsTest, CategoriesShowTheirShortNamesAndTheInformationItsLongOnes) {
    this->bindAndShow();
    const struct {
        int c1, c2;
        const char* small;
        const char* large;
        const char* line;
    } cases[] = {
        {kPiano, kKeyboard, "Pn", "Pn/Kb", "  Acoustic Piano / Keyboard"},
        {kPiano, kUnassigned, "Pn", "Pn", "  Acoustic Piano"},
        {kUnassigned, kBass, "Bs", "Bs", "  Bass"},
        {kUnassigned, kUnassigned, "--", "--", "  No Assign"},
    };
    // The cases share one voice, so each starts from the categories the last one left. Going from
    // 0/16 to 16/4 passes through 16/16, which is why the label is read only after both writes.
    for (const auto& c : cases) {
        this->change("00kVoiceCommonParam8/kVoiceCategory1Main", c.c1);
        this->change("00kVoiceCommonParam8/kVoiceCategory2Main", c.c2);
        // The small form shows one category, the first unless it is unassigned: 0/1 gives "Pn",
        // 16/4 gives "Bs". The large form joins both with a slash when both are assigned.
        EXPECT_EQ(this->mixer->labelCategory->text(),
                  QLatin1String(this->kLarge ? c.large : c.small))
            << c.c1 << "/" << c.c2;
        const QStringList lines = this->infoLines();
        // An assertion rather than an expectation, because lines[4] below would be out of range in
        // a shorter list.
        ASSERT_EQ(lines.size(), 5) << c.c1 << "/" << c.c2;
        EXPECT_EQ(lines[0], QStringLiteral("Voice"));
        EXPECT_EQ(lines[1], QLatin1String(c.line)) << c.c1 << "/" << c.c2;
        EXPECT_EQ(lines[4], QStringLiteral("Ctrl+L"));
    }
}

TYPED_TEST(VoiceMixerTextsTest, TheInformationNamesBankProgramAndVoice) {
    this->bindAndShow();
    this->change("00kMultiPartVoice/kBankSelectMsb", 63);
    this->change("00kMultiPartVoice/kBankSelectLsb", 0);
    this->change("00kMultiPartVoice/kProgramNumber", 9);
    QStringList lines = this->infoLines();
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("  Normal Preset 1 : ")))
        << lines[2].toStdString();
    // A line ending in the separator would mean that the program part is empty.
    EXPECT_FALSE(lines[2].endsWith(QStringLiteral(": "))) << "program text";
    EXPECT_EQ(lines[3], QStringLiteral("  ") + this->mixer->labelVoiceName->text());
    EXPECT_NE(this->mixer->labelVoiceName->text(), QStringLiteral("---"));

    // LSB 0 and program 9 stay as set above. With an empty bank name, the two-space indent meets
    // the separator " : ", which gives three spaces before the colon.
    this->change("00kMultiPartVoice/kBankSelectMsb", 5); // names no bank
    lines = this->infoLines();
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("   : "))) << lines[2].toStdString();
}

// The model reports the name to its notifier as it does for every received name, also one equal
// to the stored name.
TYPED_TEST(VoiceMixerTextsTest, EveryNameReportRewritesTheNameLabel) {
    this->bindAndShow();
    const QString name = this->mixer->labelVoiceName->text();
    const auto address = this->address("00kVoiceCommon/kName");
    CSimpleNotifier* reporter = nullptr;
    for (CSimpleNotifier* notifier : this->mixer->template findChildren<CSimpleNotifier*>())
        if (notifier->element() == address.element && notifier->param() == address.param)
            reporter = notifier;
    ASSERT_NE(reporter, nullptr);
    // The stored name does not change here, so without this text the label would already match and
    // a skipped rewrite would go unnoticed.
    this->mixer->labelVoiceName->setText(QStringLiteral("stale"));
    reporter->process(nullptr, 0, 0);
    EXPECT_EQ(this->mixer->labelVoiceName->text(), name);
    EXPECT_EQ(this->infoLines().value(3), QStringLiteral("  ") + name);

    // This time the name goes through the model, so the whole path from the stored string to the
    // label is covered.
    this->api->MAPI_setStringParam(address.element, address.param, 0, QStringLiteral("Renamed"));
    QCoreApplication::processEvents();
    EXPECT_EQ(this->mixer->labelVoiceName->text(), QStringLiteral("Renamed"));
}

class LargeVoiceMixerBankTest : public VoiceMixerTextsTest<MixerVoiceL> {};

TEST_F(LargeVoiceMixerBankTest, TheBankShowsItsShortNameOrDashes) {
    bindAndShow();
    change("00kMultiPartVoice/kBankSelectMsb", 63);
    change("00kMultiPartVoice/kBankSelectLsb", 0);
    EXPECT_EQ(mixer->labelBank->text(), QStringLiteral("PR1"));
    EXPECT_FALSE(mixer->labelProgramNumber->text().isEmpty());
    // MSB stays 63, so it is the pair 63/33 that has no short name.
    change("00kMultiPartVoice/kBankSelectLsb", 33);
    EXPECT_EQ(mixer->labelBank->text(), QStringLiteral("---"));
}

} // namespace
