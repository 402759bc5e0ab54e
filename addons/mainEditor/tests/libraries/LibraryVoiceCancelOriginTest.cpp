// The voice panel's Cancel gives the part back as the panel found it, and with its data the
// origin a send's question reads: a part that held the musician's or the instrument's own goes
// back to the instrument without a question after a placeholder was picked and cancelled, and a
// part that played a placeholder asks again after a voice of the musician's was picked and
// cancelled.
#include "addons/mainEditor/tests/support/VoiceLibraryFixture.h"
#include "console/tests/support/ConsentReports.h"

#include "console/sync/CAutoSyncManager.h"

#include <functional>

namespace {

using Holding = SyncConsent::Holding;
using Direction = J5VEditorMidi_vst_rack_qx::SyncDirection;
constexpr short kPart = 3;

class LibraryVoiceCancelOrigin : public VoiceLibraryFixture {
protected:
    void SetUp() override {
        givePartVoice(kPart, 0, 4);
        window.show();
        panel->show();
    }
    // What a start sending the current multi would find of the part.
    SyncConsent::Report report() { return console_test::currentToDeviceReport(*api); }
    Holding partHolds() { return report().parts[kPart]; }
    // The current multi as a run gives it: every part of that origin.
    void currentMultiCame(bool complete) {
        SyncConsent::Scope scope;
        scope.current = true;
        if (complete)
            api->syncConsent().runCompleted(scope, false, true);
        else
            api->syncConsent().receivedWhole(scope, false);
    }
};

TEST_F(LibraryVoiceCancelOrigin, CancelGivesThePartBackItsOrigin) {
    struct Row {
        const char* before;
        std::function<void()> make;
        quint32 bank;
        quint32 number;
        Holding held;
        bool placeholder;
    };
    const Row rows[] = {
        {"the multi received complete; a placeholder of USER1 picked",
         [&] { currentMultiCame(true); }, kUser1, 3, Holding::Musicians, false},
        {"the multi came whole in a run that failed; a preset voice picked",
         [&] { currentMultiCame(false); }, 2, 7, Holding::Instruments, false},
        {"the musician chose a placeholder for the part; a voice they stored picked",
         [&] {
             currentMultiCame(true);
             givePartVoice(kPart, kUser1, 5);
             ASSERT_EQ(api->MAPI_storeMixVoice(0, VoiceBank::kUS1, 9), S_OK);
         },
         kUser1, 9, Holding::Initial, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.before);
        row.make();
        ASSERT_EQ(partHolds(), row.held);
        panel->setPart(kPart);
        panel->show();
        pick(row.bank, row.number);
        ASSERT_NE(partHolds(), row.held) << "the pick itself changes what the part holds";
        panel->cancelClose();
        EXPECT_EQ(partHolds(), row.held);
        // The question tells a placeholder voice apart from the part's settings.
        EXPECT_EQ(report().placeholderVoices.test(SyncConsent::FirstPartPiece + kPart),
                  row.placeholder);
        EXPECT_EQ(report().toConfirm.test(SyncConsent::Current), SyncConsent::mustAsk(row.held));
        // The next row from the editor's own start again.
        ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
        givePartVoice(kPart, 0, 4);
    }
}

} // namespace
