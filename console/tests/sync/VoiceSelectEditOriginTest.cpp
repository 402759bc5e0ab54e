// A part's voice select written as a parameter (the part's bank and number controls, Edit >
// Undo of them) makes the part play the voice its slot holds in the editor's library, as a pick
// in the voice panel does: a placeholder given so makes the part the editor's initial data, and
// a send of the current multi asks before it replaces the instrument's part.
#include "console/sync/CAutoSyncManager.h"
#include "console/tests/support/ConsentReports.h"
#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/SettingsPrefs.h"
#include "console/tests/support/UndoStep.h"
#include "console/vocabulary/DeviceAddresses.h"

#include <gtest/gtest.h>

#include <functional>

using namespace console_test;

namespace {

namespace DA = DeviceAddresses;
using Holding = SyncConsent::Holding;
using Direction = J5VEditorMidi_vst_rack_qx::SyncDirection;
constexpr short kPart = 3;
constexpr int kPlaceholderSlot = 5;

class VoiceSelectEditOrigin : public ConsoleFixture {
protected:
    VoiceSelectEditOrigin() { api->MAPI_associate(nullptr, &prefs, 0, nullptr); }
    ~VoiceSelectEditOrigin() override { api->MAPI_associate(nullptr, nullptr, 0, nullptr); }

    void select(VoiceBank::Bank bank, int number) {
        unsigned msb = 0;
        unsigned lsb = 0;
        ASSERT_EQ(api->MAPI_getVoiceMSBLSBFromBank(bank, &msb, &lsb), S_OK);
        setEditorValue(DA::kMultiPartVoice, DA::kBankSelectMsb, static_cast<int>(msb), kPart);
        setEditorValue(DA::kMultiPartVoice, DA::kBankSelectMsb + 1, static_cast<int>(lsb), kPart);
        setEditorValue(DA::kMultiPartVoice, DA::kProgramNumber, number, kPart);
    }
    SyncConsent::Report report() { return console_test::currentToDeviceReport(*api); }
    QString partVoiceName() {
        QString name;
        api->MAPI_getVoiceName(static_cast<unsigned>(kPart), &name);
        return name;
    }

    SettingsPrefs prefs;
};

// The part's controls, Edit > Undo and the arpeggio's type-to-voice selection each load the
// editor's placeholder or preset stand-in into a part received from the instrument: the part
// then asks before its send replaces the instrument's part voice.
TEST_F(VoiceSelectEditOrigin, APlaceholderSelectedByItsParametersAsksBeforeItGoes) {
    ASSERT_FALSE(api->isVoiceMode());
    struct Row {
        const char* how;
        std::function<void()> change;
        // The slot whose voice the part then plays.
        VoiceBank::Bank bank = VoiceBank::kUS1;
        int number = kPlaceholderSlot;
    };
    const Row rows[] = {
        {"the part's bank and number edited", [&] { select(VoiceBank::kUS1, kPlaceholderSlot); }},
        {"a number edit of a part that plays a stored voice, then Edit > Undo",
         [&] {
             ASSERT_EQ(api->MAPI_storeMixVoice(0, VoiceBank::kUS1, kPlaceholderSlot + 1), S_OK);
             select(VoiceBank::kUS1, kPlaceholderSlot + 1);
             ASSERT_EQ(report().parts[kPart], Holding::Musicians);
             pushUndoStep(*api, DA::kMultiPartVoice, DA::kProgramNumber, kPart,
                          static_cast<unsigned>(kPlaceholderSlot));
             ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
         }},
        {"the arpeggio's fourth switch chosen, its type choosing the part's voice",
         [&] {
             // Type 1 suits the first preset bank's second voice.
             setEditorValue(DA::kMultiPartParam8, DA::kArpTypeToVoiceSwitch, 1, kPart);
             setEditorValue(DA::kArpeggioPartParam16, DA::kAssignTypeSf1 + 3, 1, kPart);
             ASSERT_NE(editorValue(DA::kArpeggioCommonParam8, DA::kArpIndex), 3);
             setEditorValue(DA::kArpeggioCommonParam8, DA::kArpIndex, 3);
         },
         VoiceBank::kPR1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.how);
        ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
        // The current multi as a complete receive leaves it: every part the musician's.
        SyncConsent::Scope scope;
        scope.current = true;
        api->syncConsent().runCompleted(scope, false, true);
        ASSERT_EQ(report().parts[kPart], Holding::Musicians);

        QString placeholder;
        ASSERT_EQ(api->MAPI_getVoiceName(row.bank, static_cast<unsigned>(row.number), &placeholder),
                  S_OK);
        // The library's name carries its category codes first.
        ASSERT_FALSE(placeholder.endsWith(partVoiceName())) << placeholder.toStdString();

        row.change();
        // The part plays the editor's placeholder (or stand-in) now.
        ASSERT_TRUE(placeholder.endsWith(partVoiceName())) << partVoiceName().toStdString();
        EXPECT_EQ(report().parts[kPart], Holding::Initial);
        EXPECT_TRUE(report().toConfirm.test(SyncConsent::Current));
    }
}

} // namespace
