// A fresh editor's first receive from the instrument, through the whole editor host on a real
// JACK server with short periods (many cycles, of which a busy machine misses some): each
// request of the transfer reaches the instrument once, the sixteen part voices' round included,
// and the receive ends complete.
#include "addons/sync/tests/support/InstrumentHeard.h"
#include "addons/sync/tests/support/JackEditorHost.h"
#include "console/sync/CAutoSyncManager.h"
#include "console/tests/support/DirectBulk.h"
#include "console/tests/support/InstrumentImage.h"
#include "console/tests/support/MultiImage.h"
#include "console/tests/support/SyncRounds.h"
#include "genericeditor/ports/TInputOutput.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

namespace {

using namespace console_test;
using namespace EditorValues;
using Direction = J5VEditorMidi_vst_rack_qx::SyncDirection;

constexpr int kFramesPerPeriod = 512;
constexpr int kRunDeadlineMs = sync_test::kJackWaitMs;

class FirstReceiveOverJack : public sync_test::JackEditorHost {
protected:
    FirstReceiveOverJack() : JackEditorHost(kFramesPerPeriod) {}

    void SetUp() override {
        JackEditorHost::SetUp();
        if (HasFatalFailure())
            return;
        SyncRounds::bothInMultiMode(*api, instrument);
        // The instrument holds micro tunings and a multi of its own to answer with.
        ASSERT_TRUE(sendBulkDirectly(*api, Bulk::MicroTunings, kRunDeadlineMs));
        instrument.forget();
        ASSERT_TRUE(sendBulkDirectly(*api, Bulk::CurrentMulti, kRunDeadlineMs));
        const MultiImage image = MultiImage::from(instrument.messages());
        ASSERT_TRUE(image.whole());
        image.changed('R').answerWith(instrument);
        ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    }
};

TEST_F(FirstReceiveOverJack, AsksForEachBlockOnceAndEndsComplete) {
    CAutoSyncManager& manager = *api->MAPI_getAutoSyncManager();
    api->MAPI_preventOpenSyncDialog(true);
    manager.syncSwitch(CSyncManager::kSwitchGlobal) = {Direction::SyncDirection_FromDevice, true};
    manager.syncSwitch(CSyncManager::kSwitchCurrent) = {Direction::SyncDirection_FromDevice, true};
    manager.syncSwitch(CSyncManager::kSwitchAllUserVoices) = {Direction::SyncDirection_FromDevice,
                                                              false};
    instrument.forget();
    SyncRecord record(manager);
    ASSERT_TRUE(manager.start());
    // The identity check waits for a sign of the instrument: a heartbeat gives it at once.
    instrument.transmit(SimulatedInstrument::parameterChange(0x70, 0x01, 0x00, {0}));
    const SyncOutcome outcome = record.waitForEnd(kRunDeadlineMs);
    EXPECT_EQ(outcome.endPercent, 100);
    EXPECT_TRUE(outcome.errors.empty());

    const auto heard = sync_test::heardBeforeMarker(instrument, *host->root->inputOutput(1));
    ASSERT_TRUE(heard.has_value());
    std::map<std::uint32_t, int> requests;
    for (const Bytes& m : *heard)
        if (m.size() == 9 && m[1] == 0x43 && (m[2] & 0xF0) == 0x20)
            ++requests[SimulatedInstrument::key(m[5], m[6], m[7])];
    EXPECT_EQ(requests[MultiImage::kMultiHeader], 1);
    for (int part = 0; part < MultiImage::kParts; ++part)
        EXPECT_EQ(requests[MultiImage::partHeader(part)], 1) << "part " << part + 1;
    for (const auto& [address, count] : requests)
        EXPECT_EQ(count, 1) << "the request for " << std::hex << address;
}

} // namespace
