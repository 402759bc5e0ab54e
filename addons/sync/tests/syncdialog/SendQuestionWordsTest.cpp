// The question's words piece by piece: initial data with the musician's edits named as such and
// counted among what the instrument would lose; the mixing voices' line as the send carries them;
// a bank of which the musician stored some voices; the pieces of the global settings.
#include "addons/sync/syncdialog/SendQuestion.h"
#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Holding = SyncConsent::Holding;

// Base report for a multi: the current group is both sent and awaiting confirmation. With
// voiceMode off, that group is told as common settings and sixteen parts rather than as one voice.
// Whatever a test leaves untouched is expected to read as the editor's initial data, so the tests
// set only what differs.
SyncConsent::Report multiReport() {
    SyncConsent::Report report;
    report.sent.set(SyncConsent::Current);
    report.toConfirm.set(SyncConsent::Current);
    report.voiceMode = false;
    return report;
}

// Going through this helper makes testApplication() run before the question text is built.
// singleBanks is passed on unchanged; only the bank test turns it on.
QString words(const SyncConsent::Report& report, bool singleBanks = false) {
    testApplication();
    return SendQuestion::questionText({QStringLiteral("Auto Sync"), report, singleBanks});
}

TEST(SendQuestionWords, InitialDataWithEditsIsNamedAsSuchAndLost) {
    SyncConsent::Report report = multiReport();
    // Pieces are counted from zero and parts from one, so FirstPartPiece is part 1 and
    // FirstPartPiece + 2 below is part 3.
    report.edits[SyncConsent::FirstPartPiece].count = 1;
    report.editNames[SyncConsent::FirstPartPiece] = {"Pan"};
    // The count is deliberately larger than the list of names: with 5 edits and 3 names, the text
    // must list the three and close with "and 2 more" (5 - 3).
    report.edits[SyncConsent::FirstPartPiece + 2].count = 5;
    report.editNames[SyncConsent::FirstPartPiece + 2] = {"Pan", "Volume", "Cutoff"};
    const QString text = words(report);
    EXPECT_TRUE(
        text.contains(QStringLiteral("part 1: the editor's initial data with your change of Pan")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(
        "part 3: the editor's initial data with your changes of Pan, Volume, Cutoff and 2 more")))
        << text.toStdString();
    // Parts 1 and 3 carry edits, yet the loss still covers all sixteen parts: a few changes on top
    // of initial data do not make a part the musician's own.
    EXPECT_TRUE(text.contains(
        QStringLiteral("would lose its own: the common settings and parts 1\u201316 of the "
                       "current multi.")))
        << text.toStdString();
}

// A part or voice playing a voice the musician chose of which the editor holds its placeholder:
// the choice is theirs, no change of initial data, and the piece's own settings are told as
// what they hold.
TEST(SendQuestionWords, AChosenPlaceholderVoiceIsTheMusiciansChoiceNotAnEdit) {
    // One case: settings is what the piece itself holds, edits are the names reported for it, and
    // line is the wording expected directly before kPlays.
    struct Row {
        const char* done;
        bool voiceMode;
        Holding settings;
        std::vector<std::string> edits;
        const char* line;
    };
    // Joined to each row's line before the search, so the two must stand side by side in the text.
    // An edit list slipped in between them would fail the row.
    const char* const kPlays =
        ", playing the voice you chose, whose data is the editor's placeholder, nothing of yours";
    const Row rows[] = {
        {"a received part given a placeholder",
         false,
         Holding::Musicians,
         {"Bank Select", "Bank Select LSB", "Program Number"},
         "part 1: yours"},
        {"a part of a failed receive given a placeholder",
         false,
         Holding::Instruments,
         {},
         "part 1: the KORAL-RACK QX's own, from a synchronisation that failed part-way"},
        {"a fresh part given a placeholder, its pan edited",
         false,
         Holding::Initial,
         {"Pan"},
         "part 1: the editor's initial data with your change of Pan"},
        {"a fresh part given a placeholder",
         false,
         Holding::Initial,
         {},
         "part 1: the editor's initial data"},
        {"a received voice given a preset voice",
         true,
         Holding::Musicians,
         {"Bank Select"},
         "the current voice: yours"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.done);
        SyncConsent::Report report = multiReport();
        report.voiceMode = row.voiceMode;
        // The fill comes first and part 1 is then put back to initial data. This leaves the common
        // settings and part 1 as the only expected losses; in the other order part 1 would count
        // as the musician's.
        report.parts.fill(Holding::Musicians);
        report.parts[0] = Holding::Initial;
        // The piece number indexes placeholderVoices, settings, edits and editNames alike, while
        // report.parts above is indexed by part, from 0.
        const auto piece = static_cast<std::size_t>(row.voiceMode ? SyncConsent::VoicePiece
                                                                  : SyncConsent::FirstPartPiece);
        report.placeholderVoices.set(piece);
        report.settings[piece] = row.settings;
        // Count and names agree here, so no "and N more" can appear and disturb the expected
        // wording.
        report.edits[piece].count = static_cast<int>(row.edits.size());
        report.editNames[piece] = row.edits;
        const QString text = words(report);
        EXPECT_TRUE(text.contains(QString::fromUtf8(row.line) + QString::fromUtf8(kPlays)))
            << text.toStdString();
        // Matters for the rows whose edits include bank select names: choosing the voice caused
        // them, so they must not be told as edits. Pan, in the third row, is still named.
        EXPECT_FALSE(text.contains(QStringLiteral("Bank Select"))) << text.toStdString();
        // The closing words pin down the extent of the loss: the full stop after "the current
        // voice" lets nothing follow it, and "part 1 of" does not match a range such as "parts 1–3
        // of".
        EXPECT_TRUE(text.contains(row.voiceMode ? QStringLiteral("lose its own: the current voice.")
                                                : QStringLiteral("lose its own: the common "
                                                                 "settings and part 1 of")))
            << text.toStdString();
    }
}

TEST(SendQuestionWords, TheMixingVoicesLineFollowsWhatIsSent) {
    SyncConsent::Report report = multiReport();
    const QString none = words(report);
    EXPECT_TRUE(none.contains(QStringLiteral("its mixing voices stay as they are")));
    // Bits count from 0, so bits 0 and 2 are parts 1 and 3. The same report is carried through all
    // three stages, with none, some and all of the bits set.
    report.mixingVoicesSent.set(0).set(2);
    const QString some = words(report);
    EXPECT_TRUE(some.contains(QStringLiteral("the mixing voices of parts 1 and 3; the other mixing "
                                             "voices stay as they are")))
        << some.toStdString();
    // Without an argument, set() turns on every bit, which selects the wording for all sixteen
    // parts.
    report.mixingVoicesSent.set();
    const QString all = words(report);
    EXPECT_TRUE(all.contains(QStringLiteral("its sixteen parts and their mixing voices")))
        << all.toStdString();
    // Once every mixing voice is sent, none is left to stay as it is, so the phrase of the two
    // earlier stages must be gone.
    EXPECT_FALSE(all.contains(QStringLiteral("stay as they are")));
}

TEST(SendQuestionWords, ABankWithSomeOfTheMusiciansVoicesLosesTheOthers) {
    SyncConsent::Report report;
    report.sent.set(SyncConsent::Voices);
    report.toConfirm.set(SyncConsent::Voices);
    report.banksSent.set(SyncConsent::NormalUser1);
    // One stored voice in a bank of 128 leaves 128 - 1 = 127 to be lost, although the bank as a
    // whole is marked as initial data.
    report.ownSlots[SyncConsent::NormalUser1] = 1;
    report.banks[SyncConsent::NormalUser1] = Holding::Initial;
    const QString text = words(report, true);
    EXPECT_TRUE(text.contains(QStringLiteral(
        "the voices of Normal User 1: 1 of its 128 voices yours, the others the editor's initial "
        "data")))
        << text.toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("would lose its own: 127 of the voices of Normal User 1.")))
        << text.toStdString();
}

} // namespace

namespace {

// Counterpart of multiReport() for the global group; each row below then alters its own fresh
// copy.
SyncConsent::Report globalReport() {
    SyncConsent::Report report;
    report.sent.set(SyncConsent::Global);
    report.toConfirm.set(SyncConsent::Global);
    report.voiceMode = false;
    return report;
}

// The lost list of a question: what follows "would lose its own: " up to the full stop.
QString lostIn(const QString& text) {
    const QString mark = QStringLiteral("would lose its own: ");
    const int at = text.indexOf(mark);
    // Without the mark, indexOf gives -1 and the result is an empty string, which matches no row's
    // expected loss. Otherwise the text after the mark is cut at its first full stop: "would lose
    // its own: micro tuning 3." yields "micro tuning 3".
    return at < 0 ? QString() : text.mid(at + mark.size()).section(QLatin1Char('.'), 0, 0);
}

// Each piece of the global settings is told apart: one click on a system setting beside the
// musician's controller assignments and micro tunings names the system settings alone.
TEST(SendQuestionWords, TheGlobalSettingsAreToldPieceByPiece) {
    // make alters a fresh global report, line need only occur somewhere in the text, and lost must
    // equal the whole lost list.
    struct Row {
        const char* done;
        std::function<void(SyncConsent::Report&)> make;
        const char* line;
        const char* lost;
    };
    const Row rows[] = {
        {"one click on Layer 1-4 Parts beside the musician's controllers and tunings",
         [](SyncConsent::Report& r) {
             r.global.fill(Holding::Musicians);
             // Overrides one entry of the fill above, so it has to come second. What a piece holds
             // is indexed by SystemSettings in r.global, its edits by SystemPiece.
             r.global[SyncConsent::SystemSettings] = Holding::Initial;
             r.edits[SyncConsent::SystemPiece].count = 1;
             r.editNames[SyncConsent::SystemPiece] = {"Layer 1-4Parts Switch"};
         },
         "micro tunings): the controller assignments and micro tunings 1\u20138: yours; the "
         "system settings: the editor's initial data with your change of Layer 1-4Parts Switch",
         "the system settings"},
        {"micro tuning 3 edited, of the initial data, beside the musician's others",
         [](SyncConsent::Report& r) {
             r.global.fill(Holding::Musicians);
             r.global[SyncConsent::FirstMicroTuning + 2] = Holding::Initial;
             r.edits[SyncConsent::FirstMicroTuningPiece + 2].count = 1;
             r.editNames[SyncConsent::FirstMicroTuningPiece + 2] = {"C"};
         },
         "micro tuning 3: the editor's initial data with your change of C", "micro tuning 3"},
        {"a receive that got the system settings, the controllers and three tunings",
         [](SyncConsent::Report& r) {
             // Pieces below FirstMicroTuning + 3 count as received, which takes in tunings 1 to 3.
             // Tunings 4 to 8 keep initial data and are the only ones lost, since sending the
             // instrument its own data back costs it nothing.
             for (int piece = 0; piece < SyncConsent::kGlobalPieces; ++piece)
                 r.global[static_cast<std::size_t>(piece)] =
                     piece < SyncConsent::FirstMicroTuning + 3 ? Holding::Instruments
                                                               : Holding::Initial;
         },
         "the system settings, the controller assignments and micro tunings 1\u20133: the "
         "KORAL-RACK QX's own, from a synchronisation that failed part-way; micro tunings "
         "4\u20138: the editor's initial data, nothing of yours",
         "micro tunings 4\u20138"},
        {"a receive that failed among the system settings, after the master volume",
         [](SyncConsent::Report& r) { r.partlyInstruments.set(SyncConsent::SystemSettings); },
         "micro tunings): the system settings: partly the KORAL-RACK QX's own, from a "
         "synchronisation that failed part-way, the rest the editor's initial data, nothing of "
         "yours; the controller assignments and micro tunings 1\u20138: the editor's initial "
         "data, nothing of yours",
         "the global settings"},
        {"a fresh editor, a controller assignment and micro tuning 2 edited",
         [](SyncConsent::Report& r) {
             // Two pieces are edited but all still hold initial data, so they are told as one
             // group with their names joined: one from the controllers and two from micro tuning 2
             // give "FS Assign, C and D".
             r.edits[SyncConsent::ControllersPiece].count = 1;
             r.editNames[SyncConsent::ControllersPiece] = {"FS Assign"};
             r.edits[SyncConsent::FirstMicroTuningPiece + 1].count = 2;
             r.editNames[SyncConsent::FirstMicroTuningPiece + 1] = {"C", "D"};
         },
         "micro tunings): the editor's initial data with your changes of FS Assign, C and D",
         "the global settings"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.done);
        SyncConsent::Report report = globalReport();
        row.make(report);
        const QString text = words(report);
        EXPECT_TRUE(text.contains(QString::fromUtf8(row.line))) << text.toStdString();
        // Compared for equality, not containment, so a piece wrongly added to the loss fails the
        // row too.
        EXPECT_EQ(lostIn(text), QString::fromUtf8(row.lost)) << text.toStdString();
    }
}

} // namespace
