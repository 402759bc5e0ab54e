// The DAW's state of the editor (its preferences and its document) saved, restored into another
// plug-in instance as a host restores a project, and saved there again: the same bytes, every
// model, part voice selection and user voice as saved, also after a receive from the instrument.
#include "console/sync/CAutoSyncManager.h"
#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/DirectBulk.h"
#include "console/tests/support/MultiImage.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "console/tests/support/SettingsPrefs.h"
#include "console/tests/support/SyncRounds.h"
#include "console/tests/support/WireFixture.h"
#include "console/vocabulary/DeviceAddresses.h"

#include <QDataStream>

#include <array>
#include <string>

using namespace console_test;

namespace {

using namespace editedParams;
constexpr int kDeadlineMs = 60000;

QByteArray saveState(J5VIMemAPI_vst_rack_qx& from) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    EXPECT_EQ(from.MAPI_saveViaStream(stream), S_OK);
    return bytes;
}

QByteArray documentOf(J5VIMemAPI_vst_rack_qx& from) {
    QByteArray bytes;
    EXPECT_TRUE(from.getJ5VEditorFileData(bytes));
    return bytes;
}

std::array<int, 3> voiceOf(J5VIMemAPI_vst_rack_qx& api, short part) {
    std::array<int, 3> selection{};
    for (short param = 1; param <= 3; ++param)
        selection[static_cast<std::size_t>(param - 1)] =
            api.MAPI_getIndParam(kMultiPartVoice, param, part, false, nullptr);
    return selection;
}

// Another plug-in instance, as a host makes one to restore its project into: a device memory API
// with preferences of its own and a plug-in side, which offers the host's audio ports when
// offersPorts is set (a controller not connected yet offers none).
class RestoredInstance {
public:
    explicit RestoredInstance(bool offersPorts) : api(makeDeviceMemApi()) {
        api->MAPI_associate(nullptr, &prefs, 0, nullptr);
        api->MAPI_setVSTConnectInterface(&plugin);
        plugin.offersAudioPorts = offersPorts;
    }
    ~RestoredInstance() {
        api->MAPI_setVSTConnectInterface(nullptr);
        api->MAPI_associate(nullptr, nullptr, 0, nullptr);
        api->Release();
    }
    RestoredInstance(const RestoredInstance&) = delete;
    RestoredInstance& operator=(const RestoredInstance&) = delete;

    HRESULT restore(const QByteArray& state) {
        QDataStream stream(state);
        return api->MAPI_loadViaStream(stream);
    }

    SettingsPrefs prefs;
    RecordingPluginSide plugin{VSTHostType::kHostTypeDAW};
    J5VIMemAPI_vst_rack_qx* api;
};

// The state saved from api, restored into a new instance and saved there again: the same bytes,
// and the parts play what they played.
void expectRestoredWhole(J5VIMemAPI_vst_rack_qx& api, bool offersPorts) {
    std::array<std::array<int, 3>, 16> selections{};
    for (short part = 0; part < 16; ++part)
        selections[static_cast<std::size_t>(part)] = voiceOf(api, part);
    const QByteArray document = documentOf(api);
    const QByteArray state = saveState(api);
    RestoredInstance restored(offersPorts);
    ASSERT_EQ(restored.restore(state), S_OK);
    for (short part = 0; part < 16; ++part)
        EXPECT_EQ(voiceOf(*restored.api, part), selections[static_cast<std::size_t>(part)])
            << "part " << part + 1;
    EXPECT_TRUE(documentOf(*restored.api) == document) << "the restored document differs";
    EXPECT_TRUE(saveState(*restored.api) == state) << "the restored state saves otherwise";
}

class HostStateRoundTripTest : public ConsoleFixture {
protected:
    HostStateRoundTripTest() {
        api->MAPI_associate(nullptr, &prefs, 0, nullptr);
        api->MAPI_setVSTConnectInterface(&plugin);
        plugin.offersAudioPorts = true;
    }
    ~HostStateRoundTripTest() override {
        api->MAPI_setVSTConnectInterface(nullptr);
        api->MAPI_associate(nullptr, nullptr, 0, nullptr);
    }

    // Parts that play stored voices of each normal user bank, a voice edited after it was
    // stored, edits of the multi's parts.
    void makeOwnContent() {
        constexpr std::array<std::pair<int, VoiceBank::Bank>, 3> stores = {
            {{3, VoiceBank::kUS1}, {6, VoiceBank::kUS2}, {8, VoiceBank::kUS3}}};
        int slot = 47;
        for (const auto& [part, bank] : stores) {
            setEditorValue(kMultiPartParam8, kPartPan, 30 + part, static_cast<short>(part));
            ASSERT_EQ(api->MAPI_storeMixVoice(part, bank, slot), S_OK);
            slot += 13;
        }
        ASSERT_EQ(voiceOf(*api, 3), (std::array<int, 3>{63, 8, 47}));
        setEditorValue(kVoiceCommonParam8, kVoicePan,
                       editorValue(kVoiceCommonParam8, kVoicePan, 3) == 40 ? 41 : 40, 3);
    }

    SettingsPrefs prefs;
    RecordingPluginSide plugin{VSTHostType::kHostTypeDAW};
};

} // namespace

TEST_F(HostStateRoundTripTest, AStateRestoredIntoAnotherInstanceGivesEverythingBackAsSaved) {
    makeOwnContent();
    expectRestoredWhole(*api, true);
}

// A host may restore its project before the plug-in's controller is connected, when the plug-in
// side offers no audio ports yet: the document is restored all the same.
TEST_F(HostStateRoundTripTest, AStateRestoredBeforeThePortsAreOfferedStillRestoresTheDocument) {
    makeOwnContent();
    expectRestoredWhole(*api, false);
}

namespace {

// The editor in multi mode against the simulated instrument, whose every piece holds content of
// its own, as a musician's instrument does.
class HostStateAfterReceiveTest : public WireFixture {
protected:
    HostStateAfterReceiveTest() {
        api->MAPI_setVSTConnectInterface(&plugin);
        plugin.offersAudioPorts = true;
        SyncRounds::bothInMultiMode(*api, instrument);
        instrument.answersActiveSense = true;
        instrument.forget();
        EXPECT_TRUE(sendBulkDirectly(*api, Bulk::CurrentMulti, kDeadlineMs));
        const MultiImage own = MultiImage::from(instrument.messages()).changed('Q');
        EXPECT_TRUE(own.whole());
        own.answerWith(instrument);
    }
    ~HostStateAfterReceiveTest() override { api->MAPI_setVSTConnectInterface(nullptr); }

    RecordingPluginSide plugin{VSTHostType::kHostTypeDAW};
    SyncRounds rounds{*api->MAPI_getAutoSyncManager(), instrument};
};

} // namespace

TEST_F(HostStateAfterReceiveTest, AStateSavedAfterAReceiveGivesTheReceivedDataBackWhole) {
    const QByteArray before = documentOf(*api);
    ASSERT_EQ(rounds.run(J5VEditorMidi_vst_rack_qx::SyncDirection_FromDevice).endPercent, 100);
    ASSERT_FALSE(documentOf(*api) == before) << "the receive changed nothing";
    expectRestoredWhole(*api, true);
}
