// What the editor's system settings and controller assignments hold after a receive of the global
// group. File > New after the instrument's system settings arrived: the new document holds the
// editor's initial data in every system setting a synchronisation carries, none of the
// instrument's, so that the pieces told to be the initial data are that, and a document of the
// initial data opened afterwards asks before it replaces the instrument's settings. A receive
// that fails inside the global group: a piece that arrived whole is the instrument's own, one of
// which some values arrived is told so, and a send then replaces exactly the pieces that ask.
#include "console/midi/SystemBlocks.h"
#include "console/sync/CAutoSyncManager.h"
#include "console/tests/support/DirectBulk.h"
#include "console/tests/support/EditedParameters.h"
#include "console/tests/support/SyncRounds.h"
#include "console/tests/support/WireFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>

using namespace console_test;
using namespace EditorValues;
using Direction = J5VEditorMidi_vst_rack_qx::SyncDirection;

namespace {

constexpr int kDeadlineMs = 60000;
constexpr int kParts = 16;

class NewDocumentSystemSettingsTest : public WireFixture, public testing::WithParamInterface<int> {
protected:
    void startIn(int mode) {
        instrument.answersActiveSense = true;
        if (mode == Mode::Voice) {
            SyncRounds::startInVoiceMode(*api);
            instrument.setValue(SyncRounds::kModeAddress, Mode::Voice);
        } else {
            SyncRounds::bothInMultiMode(*api, instrument);
            setEditorValue(kEditorState, kOnline, kOnlineAnswers);
        }
        // The editor as it starts: its initial data, and a document of them (saved by a fresh
        // editor, or a host's state saved right after the plug-in was inserted).
        fresh = api->consentImages();
        ASSERT_TRUE(fresh.valid);
        ASSERT_TRUE(api->getJ5VEditorFileData(freshDocument));
    }

    // The instrument's own system settings, each unlike the editor's initial data: the single
    // values, the operations it answers part by part, and (voice mode's) the system blocks.
    void giveTheInstrumentItsOwnSettings() {
        instrument.setValue(SyncRounds::kMasterVolume, 77);
        instrument.setValue(0x00000C, 1); // layer 1-4 parts
        instrument.setValue(0x000028, 1); // ARP MIDI out switch
        instrument.setValue(0x000029, 9); // ARP MIDI out channel
        instrument.setValue(0x700300, 5); // effect bypass: reverb and insertion
        // Controller assignments unlike the initial data, in their ranges (the first is a
        // switch).
        for (std::size_t c = 0; c < std::size(editedParams::kControllerAddresses); ++c)
            instrument.setValue(editedParams::kControllerAddresses[c],
                                static_cast<unsigned char>(c == 0 ? 1 : 40 + c));
        instrument.answerOwnPartSwitches(kParts);
        // The system blocks and micro tunings as the editor has them, each block with its first
        // value moved.
        instrument.forget();
        ASSERT_TRUE(sendBulkDirectly(*api, Bulk::System, kDeadlineMs));
        ASSERT_TRUE(sendBulkDirectly(*api, Bulk::MicroTunings, kDeadlineMs));
        for (const Bytes& m : instrument.messages())
            if (InstrumentImage::isBulkDump(m) && m.size() > 12) {
                Bytes data(m.begin() + 10, m.end() - 2);
                data[0] = static_cast<unsigned char>(data[0] == 0 ? 1 : data[0] - 1);
                instrument.setBlock(InstrumentImage::addressOf(m), data);
            }
    }

    // A run of the global group alone, in the direction given; how far it came.
    int runTheGlobalSettings(Direction direction) {
        CAutoSyncManager& manager = *api->MAPI_getAutoSyncManager();
        manager.syncSwitch(CSyncManager::kSwitchGlobal) = {direction, true};
        manager.syncSwitch(CSyncManager::kSwitchCurrent) = {direction, false};
        manager.syncSwitch(CSyncManager::kSwitchAllUserVoices) = {direction, false};
        SyncRecord record(manager);
        EXPECT_TRUE(manager.start());
        return record.waitForEnd(wire, kDeadlineMs).endPercent;
    }
    // A whole receive of the global group.
    void receiveTheGlobalSettings() {
        ASSERT_EQ(runTheGlobalSettings(Direction::SyncDirection_FromDevice), 100);
    }

    // File > New as the document command makes it once its question is answered.
    void newDocument() {
        ASSERT_EQ(api->MAPI_waitBulk(), S_OK);
        ASSERT_EQ(api->MAPI_changeOffline(), S_OK);
        ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    }

    // What a start with the global settings to the instrument would find.
    SyncConsent::Report globalToTheInstrument() {
        CAutoSyncManager& manager = *api->MAPI_getAutoSyncManager();
        manager.syncSwitch(CSyncManager::kSwitchGlobal) = {Direction::SyncDirection_ToDevice, true};
        manager.syncSwitch(CSyncManager::kSwitchCurrent) = {Direction::SyncDirection_ToDevice,
                                                            false};
        return api->consentReport(manager);
    }

    SyncConsent::Images fresh;
    QByteArray freshDocument;
    QuietWire wire{*api, instrument, {channelPair.get(), editorPair.get()}, *editorPair};
};

TEST_P(NewDocumentSystemSettingsTest, ItHoldsTheInitialDataAndADocumentOfThemStillAsks) {
    startIn(GetParam());
    giveTheInstrumentItsOwnSettings();
    receiveTheGlobalSettings();
    ASSERT_NE(api->consentImages().global[SyncConsent::SystemSettings],
              fresh.global[SyncConsent::SystemSettings]);

    newDocument();
    // Nothing of the instrument's is left in the editor's system settings: what the question
    // will call the editor's initial data is that.
    EXPECT_EQ(api->consentImages().global[SyncConsent::SystemSettings],
              fresh.global[SyncConsent::SystemSettings]);
    const SyncConsent::Report afterNew = globalToTheInstrument();
    EXPECT_EQ(afterNew.global[SyncConsent::SystemSettings], SyncConsent::Holding::Initial);

    // A document of the initial data is the initial data here too: sending it asks.
    ASSERT_TRUE(api->setJ5VEditorFileData(freshDocument));
    const SyncConsent::Report afterOpen = globalToTheInstrument();
    EXPECT_EQ(afterOpen.global[SyncConsent::SystemSettings], SyncConsent::Holding::Initial);
}

// What the instrument holds of the system settings and of the controller assignments (00 00 21 to
// 00 00 32): its single values and, of the system settings, its system blocks. The operations it
// answers part by part (mute, solo, the assignable switches) keep no single value to compare.
struct GlobalHeld {
    std::map<std::uint32_t, unsigned char> system;
    std::map<std::uint32_t, unsigned char> controllers;
    std::map<std::uint32_t, Bytes> blocks;
    // Each micro tuning's table and name.
    std::array<std::vector<Bytes>, SyncConsent::kMicroTunings> tunings;
};
GlobalHeld globalHeldBy(SimulatedInstrument& instrument) {
    GlobalHeld held;
    for (const auto& [address, value] : instrument.storedValues()) {
        if (address >= 0x000021 && address <= 0x000032)
            held.controllers[address] = value;
        else if (address != SyncRounds::kModeAddress && address != 0x640000 &&
                 address != 0x640100 && address != 0x700500)
            held.system[address] = value;
    }
    for (const auto& [address, data] : instrument.storedBlocks()) {
        const unsigned middle = (address >> 8) & 0xFFu;
        const bool tuning = (middle >= 0x30 && middle < 0x38) || (middle >= 0x50 && middle < 0x58);
        if ((address >> 16) == 0 && tuning)
            held.tunings[middle & 0x0F].push_back(data);
        for (const auto& block : J5VEditorMidi_vst_rack_qx::kSystemBlockAdrsList)
            if (address == SimulatedInstrument::key(block.high, block.middle, block.low))
                held.blocks[address] = data;
    }
    return held;
}

TEST_P(NewDocumentSystemSettingsTest, AReceiveFailingInsideThemKeepsWhatArrivedAndSaysSo) {
    using Cable = SimulatedInstrument::Cable;
    // The instrument's answer that is lost, for good, in each row.
    const auto parameterAt = [](std::uint32_t address) {
        return [address](const Bytes& m) {
            return m.size() > 8 && (m[2] & 0xF0) == 0x10 &&
                   SimulatedInstrument::key(m[5], m[6], m[7]) == address;
        };
    };
    const auto blockAt = [](std::uint32_t address) {
        return [address](const Bytes& m) {
            return InstrumentImage::isBulkDump(m) && InstrumentImage::addressOf(m) == address;
        };
    };
    struct Row {
        const char* lost;
        int mode;
        std::function<bool(const Bytes&)> loses;
        // Whether a send asks for each piece, and whether some of its values are the
        // instrument's.
        bool systemAsks;
        bool systemPartly;
        bool controllersAsk;
        bool controllersPartly;
        // Lost, or damaged (a wrong checksum).
        Cable fate = Cable::Drop;
    };
    const Row rows[] = {
        {"solo, after the master volume", Mode::Multi, parameterAt(0x640100), true, true, true,
         false},
        {"the first controller assignment", Mode::Multi, parameterAt(0x000021), false, false, true,
         false},
        {"the third controller assignment", Mode::Multi, parameterAt(0x000025), false, false, true,
         true},
        {"the ARP MIDI out channel, after the switch", Mode::Voice, parameterAt(0x000029), true,
         true, true, false},
        {"the master effect block, after the master EQ's", Mode::Voice, blockAt(0x002100), true,
         true, false, false},
        {"micro tuning 1's table, after the system blocks", Mode::Voice, blockAt(0x003000), true,
         true, false, false},
        {"micro tuning 3's name, after every table and two names", Mode::Multi, blockAt(0x005200),
         false, false, false, false},
        {"micro tuning 4's name damaged, after every table and three names", Mode::Multi,
         blockAt(0x005300), false, false, false, false, Cable::Damage},
    };
    for (const Row& row : rows) {
        if (row.mode != GetParam())
            continue;
        SCOPED_TRACE(row.lost);
        ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
        startIn(row.mode);
        giveTheInstrumentItsOwnSettings();
        instrument.setCable([&](const Bytes& m) { return row.loses(m) ? row.fate : Cable::Pass; });
        EXPECT_LT(runTheGlobalSettings(Direction::SyncDirection_FromDevice), 100);
        instrument.setCable(nullptr);

        const SyncConsent::Report report = globalToTheInstrument();
        EXPECT_EQ(SyncConsent::mustAsk(report.global[SyncConsent::SystemSettings]), row.systemAsks);
        EXPECT_EQ(report.partlyInstruments.test(SyncConsent::SystemSettings), row.systemPartly);
        EXPECT_EQ(SyncConsent::mustAsk(report.global[SyncConsent::ControllerAssignments]),
                  row.controllersAsk);
        EXPECT_EQ(report.partlyInstruments.test(SyncConsent::ControllerAssignments),
                  row.controllersPartly);
        // A send replaces on the instrument exactly the pieces that ask.
        const GlobalHeld before = globalHeldBy(instrument);
        EXPECT_EQ(runTheGlobalSettings(Direction::SyncDirection_ToDevice), 100);
        EXPECT_TRUE(wire.settle(kDeadlineMs));
        const GlobalHeld after = globalHeldBy(instrument);
        EXPECT_EQ(after.system != before.system || after.blocks != before.blocks, row.systemAsks);
        for (int tuning = 0; tuning < SyncConsent::kMicroTunings; ++tuning)
            EXPECT_EQ(after.tunings[tuning] != before.tunings[tuning],
                      SyncConsent::mustAsk(
                          report.global[SyncConsent::FirstMicroTuning + std::size_t(tuning)]))
                << "micro tuning " << tuning + 1;
        EXPECT_EQ(after.controllers != before.controllers, row.controllersAsk);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, NewDocumentSystemSettingsTest,
                         testing::Values(Mode::Multi, Mode::Voice),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == Mode::Voice ? "Voice" : "Multi");
                         });

} // namespace
