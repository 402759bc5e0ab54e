// What the strips show of a part's voice: the category label of both forms, the bank, program
// and name, and the five-line information text; the multi name of the common strip.
#include "addons/mainEditor/mixers/part/MixerPartL.h"
#include "addons/mainEditor/mixers/part/MixerPartS.h"
#include "addons/mainEditor/tests/support/MixerFixture.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CLabelDisplay.h"

namespace {

// Main category values for the first and second category parameters. The value 16 means that no
// category is assigned and gives no label text of its own; dashes appear only when both categories
// hold it.
constexpr int kPiano = 0;
constexpr int kKeyboard = 1;
constexpr int kBass = 4;
constexpr int kUnassigned = 16;

// Typed fixture: each test body below runs once for the small form and once for the large one.
// Inherited members need `this->` because the base class depends on Mixer.
template <class Mixer> class PartStripVoiceTextTest : public MixerFixture<Mixer> {
protected:
    void SetUp() override { this->bindAndShow(); }
    // Writes both categories of part 2 one after the other. The "02" prefix is the zero-based
    // part, so the result has to be read from strip(2).
    void setCategories(int c1, int c2) {
        this->change("02kVoiceCommonParam8/kVoiceCategory1Main", c1);
        this->change("02kVoiceCommonParam8/kVoiceCategory2Main", c2);
    }
    // Splits the information text that the window holds for the strip's voice library label. The
    // part is zero-based here while the text counts from one: part 7 reads "Part8".
    QStringList infoLines(int part) {
        return this->window->infoMessage(this->mixer->strip(part)->labelVoiceLibrary)
            .split(QLatin1Char('\n'));
    }
    static constexpr bool kLarge = std::is_same_v<Mixer, MixerPartL>;
};

using Mixers = ::testing::Types<MixerPartS, MixerPartL>;
TYPED_TEST_SUITE(PartStripVoiceTextTest, Mixers);

// The small form has room for one category and takes the first that is assigned; the large form
// joins two assigned ones with a slash. Piano with Keyboard therefore gives "Pn" or "Pn/Kb", while
// an unassigned first category with Bass gives "Bs" on both, without a slash.
TYPED_TEST(PartStripVoiceTextTest, CategoriesShowTheirShortNamesAndTheInformationItsLongOnes) {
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
    // The rows run in order on one strip, so each later row also shows that the previous text has
    // been replaced.
    for (const auto& c : cases) {
        this->setCategories(c.c1, c.c2);
        EXPECT_EQ(this->mixer->strip(2)->labelCategory->text(),
                  QLatin1String(this->kLarge ? c.large : c.small))
            << c.c1 << "/" << c.c2;
        const QStringList lines = this->infoLines(2);
        // The count is asserted before indexing, since reading past the end of a QStringList is
        // not allowed.
        ASSERT_EQ(lines.size(), 5) << c.c1 << "/" << c.c2;
        EXPECT_EQ(lines[1], QLatin1String(c.line)) << c.c1 << "/" << c.c2;
    }
}

TYPED_TEST(PartStripVoiceTextTest, TheInformationTextNamesPartBankProgramAndVoice) {
    // The pair 63 and 1 names the bank shown as "Normal Preset 2".
    this->change("07kMultiPartVoice/kBankSelectMsb", 63);
    this->change("07kMultiPartVoice/kBankSelectLsb", 1);
    this->change("07kMultiPartVoice/kProgramNumber", 9);
    const QStringList lines = this->infoLines(7);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("Part8"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("  Normal Preset 2 : ")))
        << lines[2].toStdString();
    // Only the presence of a program text after the colon is required, not its wording.
    EXPECT_FALSE(lines[2].endsWith(QStringLiteral(": "))) << "program text";
    // The name is compared with the strip's own label, not with a literal, so the test does not
    // depend on which voice is loaded. The check after it rules out both sides agreeing on the
    // "---" placeholder.
    EXPECT_EQ(lines[3], QStringLiteral("  ") + this->mixer->strip(7)->labelVoiceName->text());
    EXPECT_NE(this->mixer->strip(7)->labelVoiceName->text(), QStringLiteral("---"));
    EXPECT_EQ(lines[4], QStringLiteral("Ctrl+L"));

    // A bank select pair that names no bank: an empty bank text.
    this->change("07kMultiPartVoice/kBankSelectMsb", 5);
    // The line is still there and keeps its separator: an indent of two spaces, an empty bank
    // text, then " : " make three spaces before the colon.
    const QStringList unknown = this->infoLines(7);
    ASSERT_EQ(unknown.size(), 5);
    EXPECT_TRUE(unknown[2].startsWith(QStringLiteral("   : "))) << unknown[2].toStdString();
}

TYPED_TEST(PartStripVoiceTextTest, TheMultiNameComesFromTheModel) {
    const QString shown = this->mixer->labelMultiName->text();
    EXPECT_NE(shown, QStringLiteral("---"));
    EXPECT_EQ(this->window->infoMessage(this->mixer->labelMultiLibrary),
              QStringLiteral("Multi Name\n  ") + shown);
    // A click on the name selects the multi common, then asks for the multi library.
    this->window->calls.clear();
    QTest::mouseClick(this->mixer->labelMultiLibrary, Qt::LeftButton, Qt::NoModifier,
                      QPoint(20, 5));
    // At least two calls are needed so that the first and the last are different entries; calls in
    // between are allowed.
    ASSERT_GE(this->window->calls.size(), 2u);
    EXPECT_EQ(this->window->calls.front(), (CommandWindow::Call{"selectMultiCommon", {0}}));
    EXPECT_EQ(this->window->calls.back(), (CommandWindow::Call{"multiLibrary", {}}));
}

// Fixes the mixer type to the large form, whose strips have the bank label read here. The base is
// no longer dependent, so `mixer` can be named directly.
class LargeStripBankTest : public PartStripVoiceTextTest<MixerPartL> {};

TEST_F(LargeStripBankTest, TheBankShowsItsShortNameOrDashes) {
    this->change("03kMultiPartVoice/kBankSelectMsb", 63);
    this->change("03kMultiPartVoice/kBankSelectLsb", 32);
    EXPECT_EQ(mixer->strip(3)->labelBank->text(), QStringLiteral("PD"));
    this->change("03kMultiPartVoice/kBankSelectLsb", 33);
    EXPECT_EQ(mixer->strip(3)->labelBank->text(), QStringLiteral("---"));
}

} // namespace
