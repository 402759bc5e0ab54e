#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/RecordingMemAPI.h"
#include "console/tests/support/RecordingPrefs.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace console_test;
using Bytes = std::vector<unsigned char>;

constexpr unsigned int kPartVolume = 11;

// The device memory API with its MIDI output recorded: what would leave for the instrument. As
// the output does, it writes nothing while sending is stopped.
class RecordingMemApi : public MidiRecording<J5VIMemAPI_vst_rack_qx> {
public:
    HRESULT MAPI_writeMIDI(const void* data, int length) const override {
        if (isStopSendMidi())
            return S_FALSE;
        return MidiRecording::MAPI_writeMIDI(data, length);
    }
};

// Three address bytes of a system-exclusive parameter message.
Bytes addressOf(const Bytes& message) {
    return message.size() > 8 ? Bytes(message.begin() + 5, message.begin() + 8) : Bytes{};
}

class OnlineStateTest : public ::testing::Test {
protected:
    OnlineStateTest() {
        api->MAPI_associate(nullptr, &prefs, 0, nullptr);
        QObject::connect(api->qself(), &J5VQObject::waitBulk, api->qself(),
                         [this](bool on) { waits.push_back(on); });
        QObject::connect(api->qself(), &J5VQObject::selfCompare, api->qself(),
                         [this](bool on) { compares.push_back(on); });
        QObject::connect(api->qself(), &J5VQObject::noteAllOff, api->qself(), [this] { ++allOff; });
    }
    ~OnlineStateTest() override {
        api->Release();
        server->release();
    }

    void setOnline(int state) {
        api->MAPI_setIndParam(kEditorState, kOnline, 0, state, ~0u, IMemAPI::kPostNotify);
    }
    int online() const { return api->MAPI_getIndParam(kEditorState, kOnline, 0, false, nullptr); }
    // An edit of part 1's volume in the model, as a view makes it.
    void editVolume(unsigned char value) {
        auto& block =
            api->MAPI_getJ5VAssistant()->modelAssistant()->getCoreModel()->multi()->part(0)->param8;
        block.set(value, kPartVolume, false);
    }

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    RecordingPrefs prefs;
    RecordingMemApi* api = new RecordingMemApi;
    std::vector<bool> waits;
    std::vector<bool> compares;
    int allOff = 0;
};

TEST_F(OnlineStateTest, TheModelsMessagesLeaveOnlyOnlineOrDuringATransfer) {
    editVolume(10);
    EXPECT_TRUE(api->written.empty());

    setOnline(kOnlineInStep);
    editVolume(11);
    ASSERT_EQ(api->written.size(), 1u);
    EXPECT_EQ(api->written[0].front(), 0xF0);
    EXPECT_EQ(api->written[0].back(), 0xF7);

    setOnline(0);
    ASSERT_TRUE(api->MAPI_trySetSyncReadyFlag());
    editVolume(12);
    EXPECT_EQ(api->written.size(), 2u);
    api->MAPI_resetSyncReadyFlag();
}

TEST_F(OnlineStateTest, ALateSynchroniserSendsOnlyWhenItEndsOnlineAndUnaborted) {
    {
        J5VIMemAPI_vst_rack_qx::LateSynchronizer offline(api);
        EXPECT_TRUE(api->isStopSendMidi());
    }
    EXPECT_FALSE(api->isStopSendMidi());
    setOnline(kOnlineInStep);
    {
        J5VIMemAPI_vst_rack_qx::LateSynchronizer aborted(api);
        aborted.abort();
    }
    EXPECT_FALSE(api->isStopSendMidi());
    EXPECT_TRUE(waits.empty());
    EXPECT_TRUE(api->written.empty());

    {
        J5VIMemAPI_vst_rack_qx::LateSynchronizer late(api);
        editVolume(40);
        // Nothing leaves one by one meanwhile.
        EXPECT_TRUE(api->written.empty());
    }
    EXPECT_EQ(waits, std::vector<bool>{true});
    // The model answers the solo request, then the mute request (one message per part); the
    // current mode's data follow as bulk dumps.
    ASSERT_GE(api->written.size(), 2u);
    EXPECT_EQ(addressOf(api->written[0]), (Bytes{0x64, 0x01, 0x00}));
    std::size_t i = 1;
    for (; i < api->written.size() && (api->written[i][2] & 0xF0) == 0x10; ++i)
        EXPECT_EQ(addressOf(api->written[i]), (Bytes{0x64, 0x00, 0x00})) << i;
    EXPECT_GT(i, 1u);
    for (; i < api->written.size(); ++i)
        EXPECT_EQ(api->written[i][2] & 0xF0, 0x00) << i;
}

TEST_F(OnlineStateTest, RequestsForTheModelsValuesNeedTheInstrumentOnlineAndPreferences) {
    EXPECT_EQ(api->MAPI_parameterChangeSend(J5VEditorMidi_vst_rack_qx::kMuteAdrs), E_FAIL);
    setOnline(1);
    EXPECT_EQ(api->MAPI_parameterChangeSend(J5VEditorMidi_vst_rack_qx::kMuteAdrs), E_FAIL);
    setOnline(kOnlineInStep);
    api->MAPI_associate(nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(api->MAPI_parameterChangeSend(J5VEditorMidi_vst_rack_qx::kMuteAdrs), E_FAIL);
    EXPECT_TRUE(api->written.empty());
}

TEST_F(OnlineStateTest, GoingOfflineLeavesTheInstrumentAnsweringAndStopsComparing) {
    setOnline(kOnlineInStep);
    EXPECT_EQ(api->MAPI_changeOffline(), S_OK);
    EXPECT_EQ(online(), 1);
    EXPECT_EQ(compares, std::vector<bool>{false});
    // Not online: nothing changes.
    setOnline(0);
    EXPECT_EQ(api->MAPI_changeOffline(), S_OK);
    EXPECT_EQ(online(), 0);
    EXPECT_EQ(compares.size(), 1u);
}

TEST_F(OnlineStateTest, OneTransferOrSynchronisationHoldsTheTokenAtATime) {
    EXPECT_TRUE(api->MAPI_trySetSyncReadyFlag());
    EXPECT_FALSE(api->MAPI_trySetSyncReadyFlag());
    // A dialog request waits for the token: prevented first, then pending.
    EXPECT_EQ(api->MAPI_openSyncDialog(true, false, false), S_FALSE);
    api->MAPI_preventOpenSyncDialog(false);
    EXPECT_EQ(api->MAPI_openSyncDialog(true, false, false), S_OK);
    EXPECT_TRUE(api->isSyncDialogPending());
    EXPECT_TRUE(api->pendingSyncDialogArgument());
    api->MAPI_resetSyncReadyFlag();
    EXPECT_FALSE(api->isSyncDialogPending());
    EXPECT_TRUE(api->MAPI_trySetSyncReadyFlag());
    api->MAPI_resetSyncReadyFlag();
}

TEST_F(OnlineStateTest, StoppingNoteReceptionSilencesTheNotesOnce) {
    api->MAPI_stopRecieveNoteOn(true);
    api->MAPI_stopRecieveNoteOn(true);
    EXPECT_EQ(allOff, 1);
    api->MAPI_stopRecieveNoteOn(false);
    api->MAPI_stopRecieveNoteOn(true);
    EXPECT_EQ(allOff, 2);
}

} // namespace
