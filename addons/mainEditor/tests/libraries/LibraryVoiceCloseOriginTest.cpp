// The voice panel's two ends beside a single pick in multi mode: its Cancel in voice mode gives
// the current voice back its origin, and its OK after several picks leaves the part holding
// what the last voice picked and the part's own settings hold.
#include "addons/mainEditor/tests/support/VoiceLibraryFixture.h"
#include "console/tests/support/ConsentReports.h"

#include "console/sync/CAutoSyncManager.h"

namespace {

using Holding = SyncConsent::Holding;
using Direction = J5VEditorMidi_vst_rack_qx::SyncDirection;

class LibraryVoiceCloseOrigin : public VoiceLibraryFixture {
protected:
    void SetUp() override {
        window.show();
        panel->show();
    }
    SyncConsent::Report report() { return console_test::currentToDeviceReport(*api); }
    Holding holds(short part) { return console_test::currentHolding(*api, part); }
    bool asks() { return report().toConfirm.test(SyncConsent::Current); }
    void receivedComplete() { console_test::currentReceivedComplete(*api); }
};

TEST_F(LibraryVoiceCloseOrigin, CancelInVoiceModeGivesTheVoiceBackItsOrigin) {
    api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kMode, 0, Mode::Voice, ~0u,
                          IMemAPI::kPostNotify);
    api->changeMode(Mode::Voice);
    ASSERT_TRUE(api->isVoiceMode());
    givePartVoice(0, 0, 4);
    receivedComplete();
    ASSERT_EQ(holds(0), Holding::Musicians);
    panel->setPart(0);
    panel->show();
    pick(kUser1, 3);
    ASSERT_EQ(holds(0), Holding::Initial) << "the placeholder picked";
    panel->cancelClose();
    EXPECT_EQ(partVoice(0), (LibraryVoice::VoiceProgram{0, 4}));
    EXPECT_EQ(holds(0), Holding::Musicians);
    EXPECT_FALSE(report().placeholderVoices.test(SyncConsent::VoicePiece));
    EXPECT_FALSE(asks());
}

TEST_F(LibraryVoiceCloseOrigin, OkAfterSeveralPicksHoldsTheLastVoicesOrigin) {
    constexpr short kPart = 3;
    givePartVoice(kPart, 0, 4);
    receivedComplete();
    ASSERT_EQ(api->MAPI_storeMixVoice(0, VoiceBank::kUS1, 9), S_OK);
    struct Row {
        const char* last;
        quint32 number;
        Holding after;
    };
    for (const Row& row : {Row{"a placeholder last", 4, Holding::Initial},
                           Row{"a stored voice last", 9, Holding::Musicians}}) {
        SCOPED_TRACE(row.last);
        panel->setPart(kPart);
        panel->show();
        pick(kUser1, 3);
        pick(kUser1, 9);
        pick(kUser1, 5);
        pick(kUser1, row.number);
        panel->decideClose();
        EXPECT_EQ(partVoice(kPart), (LibraryVoice::VoiceProgram{kUser1, row.number}));
        EXPECT_EQ(holds(kPart), row.after);
        EXPECT_EQ(report().placeholderVoices.test(SyncConsent::FirstPartPiece + kPart),
                  row.after == Holding::Initial);
        // The part's settings were the musician's all along.
        if (row.after == Holding::Initial)
            EXPECT_EQ(report().settings[SyncConsent::FirstPartPiece + kPart], Holding::Musicians);
        EXPECT_EQ(asks(), SyncConsent::mustAsk(row.after));
    }
}

} // namespace
