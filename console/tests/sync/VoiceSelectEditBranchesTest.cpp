// A part's voice select the musician writes as parameters, on the paths beside the plain pick:
// a bank edit alone, a slot of the musician's and back to a placeholder, Edit > Redo, voice mode,
// and in step with the instrument. Each time the part holds the origin of the slot it then plays,
// and what its settings held comes back once it plays a voice of the musician's again.
#include "console/sync/CAutoSyncManager.h"
#include "console/tests/support/ConsentReports.h"
#include "console/tests/support/SyncRounds.h"
#include "console/tests/support/UndoStep.h"
#include "console/tests/support/WireFixture.h"
#include "console/vocabulary/DeviceAddresses.h"

#include <gtest/gtest.h>

#include <functional>

using namespace console_test;
using namespace EditorValues;

namespace {

namespace DA = DeviceAddresses;
using Holding = SyncConsent::Holding;
using Direction = J5VEditorMidi_vst_rack_qx::SyncDirection;

class VoiceSelectEditBranches : public WireFixture {
protected:
    VoiceSelectEditBranches() { SyncRounds::startInVoiceMode(*api); }

    void mode(Mode::Mode mode) { SyncRounds::bothInMode(*api, instrument, mode); }
    void bankOf(VoiceBank::Bank bank, unsigned& msb, unsigned& lsb) {
        ASSERT_EQ(api->MAPI_getVoiceMSBLSBFromBank(bank, &msb, &lsb), S_OK);
    }
    // The part's bank controls, then (unless bankOnly) its number control, as the musician
    // turns them.
    void select(short part, VoiceBank::Bank bank, int number, bool bankOnly = false) {
        unsigned msb = 0;
        unsigned lsb = 0;
        bankOf(bank, msb, lsb);
        setEditorValue(DA::kMultiPartVoice, DA::kBankSelectMsb, static_cast<int>(msb), part);
        setEditorValue(DA::kMultiPartVoice, DA::kBankSelectLsb, static_cast<int>(lsb), part);
        if (!bankOnly)
            setEditorValue(DA::kMultiPartVoice, DA::kProgramNumber, number, part);
    }
    bool plays(short part, VoiceBank::Bank bank, int number) {
        unsigned msb = 0;
        unsigned lsb = 0;
        bankOf(bank, msb, lsb);
        return editorValue(DA::kMultiPartVoice, DA::kBankSelectMsb, part) ==
                   static_cast<int>(msb) &&
               editorValue(DA::kMultiPartVoice, DA::kBankSelectLsb, part) ==
                   static_cast<int>(lsb) &&
               editorValue(DA::kMultiPartVoice, DA::kProgramNumber, part) == number;
    }
    // Whether the part's voice is the library's voice of the slot (the library's name carries
    // its category codes first).
    bool playsLibraryVoice(short part, VoiceBank::Bank bank, int number) {
        QString slot;
        QString playing;
        return api->MAPI_getVoiceName(bank, static_cast<unsigned>(number), &slot) == S_OK &&
               api->MAPI_getVoiceName(static_cast<unsigned>(part), &playing) == S_OK &&
               !playing.isEmpty() && slot.endsWith(playing);
    }
    SyncConsent::Report report() { return console_test::currentToDeviceReport(*api); }
    Holding holds(short part) { return console_test::currentHolding(*api, part); }
    bool asks() { return report().toConfirm.test(SyncConsent::Current); }
    // The current voice or multi as a complete receive leaves it: the musician's.
    void receivedComplete() { console_test::currentReceivedComplete(*api); }

    static constexpr int kPlaceholder = 5;
    static constexpr int kStored = 9;
};

// Multi mode and voice mode alike, out of step: the musician's paths to a placeholder and back.
TEST_F(VoiceSelectEditBranches, EachPathToAPlaceholderAndBackHoldsThePlayedSlotsOrigin) {
    struct Row {
        const char* how;
        Mode::Mode mode;
    };
    for (const Row& row : {Row{"multi mode", Mode::Multi}, Row{"voice mode", Mode::Voice}}) {
        SCOPED_TRACE(row.how);
        ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
        mode(row.mode);
        const short part = row.mode == Mode::Voice ? 0 : 3;
        receivedComplete();
        // USER2 kPlaceholder stored by the musician; USER1 kPlaceholder stays a placeholder.
        ASSERT_EQ(api->MAPI_storeMixVoice(0, VoiceBank::kUS2, kPlaceholder), S_OK);
        ASSERT_EQ(api->MAPI_storeMixVoice(0, VoiceBank::kUS1, kStored), S_OK);

        select(part, VoiceBank::kUS2, kPlaceholder);
        ASSERT_TRUE(plays(part, VoiceBank::kUS2, kPlaceholder));
        EXPECT_EQ(holds(part), Holding::Musicians) << "the musician's own slot";

        // Only the bank changes: the select names USER1's placeholder of the same number, and
        // the part holds what the voice it now plays holds.
        select(part, VoiceBank::kUS1, kPlaceholder, true);
        ASSERT_TRUE(plays(part, VoiceBank::kUS1, kPlaceholder));
        const bool placeholderPlays = playsLibraryVoice(part, VoiceBank::kUS1, kPlaceholder);
        EXPECT_EQ(holds(part), placeholderPlays ? Holding::Initial : Holding::Musicians)
            << "a bank edit alone, the placeholder's voice played: " << placeholderPlays;
        EXPECT_EQ(asks(), placeholderPlays);

        // The number to the placeholder's: it plays now whatever the bank edit did.
        select(part, VoiceBank::kUS1, kPlaceholder);
        ASSERT_TRUE(playsLibraryVoice(part, VoiceBank::kUS1, kPlaceholder));
        EXPECT_EQ(holds(part), Holding::Initial);
        EXPECT_TRUE(asks());
        EXPECT_TRUE(report().placeholderVoices.test(static_cast<std::size_t>(
            row.mode == Mode::Voice ? SyncConsent::VoicePiece
                                    : SyncConsent::FirstPartPiece + part)));

        // The musician's slot again: the part's settings were theirs all along.
        select(part, VoiceBank::kUS1, kStored);
        ASSERT_TRUE(plays(part, VoiceBank::kUS1, kStored));
        EXPECT_EQ(holds(part), Holding::Musicians) << "back to a stored slot";
        EXPECT_FALSE(asks());

        // Edit > Undo to the placeholder, then Edit > Redo back to the stored slot.
        pushUndoStep(*api, DA::kMultiPartVoice, DA::kProgramNumber, part,
                     static_cast<unsigned>(kPlaceholder));
        ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
        ASSERT_TRUE(plays(part, VoiceBank::kUS1, kPlaceholder));
        EXPECT_EQ(holds(part), Holding::Initial) << "undone to the placeholder";
        ASSERT_EQ(api->MAPI_performUndoRedo(false), S_OK);
        ASSERT_TRUE(plays(part, VoiceBank::kUS1, kStored));
        EXPECT_EQ(holds(part), Holding::Musicians) << "redone to the stored slot";
        EXPECT_FALSE(asks());
    }
}

// In step with the instrument the same number control sends the select to the instrument, which
// plays its own voice of the slot, while the editor plays its placeholder: the next send asks.
TEST_F(VoiceSelectEditBranches, InStepAPlaceholderSelectedByItsControlsAsks) {
    for (const Mode::Mode m : {Mode::Multi, Mode::Voice}) {
        SCOPED_TRACE(m == Mode::Voice ? "voice mode" : "multi mode");
        ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
        mode(m);
        goOnline();
        ASSERT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);
        const short part = m == Mode::Voice ? 0 : 3;
        receivedComplete();
        select(part, VoiceBank::kUS1, kPlaceholder);
        // The instrument's answers, if any, have landed.
        ASSERT_TRUE(
            instrumentSendsInOrder(SimulatedInstrument::parameterChange(0x00, 0x00, 0x01, {64})));
        ASSERT_TRUE(plays(part, VoiceBank::kUS1, kPlaceholder));
        EXPECT_EQ(holds(part), Holding::Initial);
        EXPECT_TRUE(asks());
        setEditorValue(kEditorState, kOnline, kOnlineAnswers);
    }
}

} // namespace
