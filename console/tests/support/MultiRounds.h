#pragma once

#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/sync/CAutoSyncManager.h"
#include "console/sync/CDataSyncManager.h"
#include "console/tests/support/DirectBulk.h"
#include "console/tests/support/ModelSnapshot.h"
#include "console/tests/support/MultiImage.h"
#include "console/tests/support/QuietWire.h"
#include "console/tests/support/SimulatedInstrument.h"
#include "console/tests/support/SyncRounds.h"

#include <gtest/gtest.h>

namespace console_test {

// Automatic synchronisations from the instrument in multi mode: the basics, then (when asked)
// the global group and the current multi with its sixteen part voices, against the simulated
// instrument, with lost answers' time-outs fired by the quiet wire.
class MultiRounds {
public:
    static constexpr int kRunDeadlineMs = 120000;
    static constexpr std::uint32_t kModeAddress = 0x0A0001;

    MultiRounds(J5VIMemAPI_vst_rack_qx& api, SimulatedInstrument& instrument, QuietWire& wire)
        : api(api), instrument(instrument), wire(wire) {}

    // The editor in multi mode with an instrument that answers but is not in step with it yet;
    // the instrument is in multi mode too.
    void startInMultiMode() {
        api.MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kMode, 0, Mode::Multi, ~0u,
                             IMemAPI::kPostNotify);
        api.changeMode(Mode::Multi);
        notInStep();
        instrument.setValue(kModeAddress, Mode::Multi);
        instrument.answersActiveSense = true;
    }
    void notInStep() {
        api.MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                             EditorValues::kOnlineAnswers, ~0u, IMemAPI::kPostNotify);
    }

    // The editor's quick setups, micro tunings and current multi, sent with the bulk transfer
    // itself (no synchronisation), so that the instrument holds them; the multi's runs as sent.
    MultiImage sendEditorImage() {
        for (Bulk::BulkType type : {Bulk::QuickSetups, Bulk::MicroTunings})
            send(type);
        instrument.forget();
        send(Bulk::CurrentMulti);
        return MultiImage::from(instrument.messages());
    }

    // One automatic synchronisation (Start) of the current multi, and of the global group too
    // when asked, in the direction given; what it told.
    SyncOutcome run(bool global = true, J5VEditorMidi_vst_rack_qx::SyncDirection direction =
                                            J5VEditorMidi_vst_rack_qx::SyncDirection_FromDevice) {
        CAutoSyncManager& manager = *api.MAPI_getAutoSyncManager();
        manager.syncSwitch(CSyncManager::kSwitchGlobal) = {direction, global};
        manager.syncSwitch(CSyncManager::kSwitchCurrent) = {direction, true};
        SyncRecord record(manager);
        EXPECT_TRUE(manager.start());
        // The identity check waits for a sign of the instrument: a heartbeat gives it at once.
        instrument.transmit(SimulatedInstrument::parameterChange(0x70, 0x01, 0x00, {0}));
        return waitForEnd(record);
    }
    // One data synchronisation (Bulk > Data Sync) of the current multi alone, in the direction
    // given: no identity check, no basic data.
    SyncOutcome transferCurrent(J5VEditorMidi_vst_rack_qx::SyncDirection direction) {
        CDataSyncManager& manager = *api.MAPI_getDataSyncManager();
        for (int s = 0; s < CSyncManager::kSwitchCount; ++s)
            manager.syncSwitch(static_cast<CSyncManager::SwitchIndex>(s)) = {};
        manager.syncSwitch(CSyncManager::kSwitchCurrent) = {direction, true};
        SyncRecord record(manager);
        EXPECT_TRUE(manager.start());
        return waitForEnd(record);
    }

private:
    SyncOutcome waitForEnd(SyncRecord& record) {
        EXPECT_TRUE(wire.runUntil([&] { return record.sofar().endPercent >= 0; }, kRunDeadlineMs));
        // Whatever is still on its way belongs to this run.
        EXPECT_TRUE(wire.settle(kRunDeadlineMs));
        return record.sofar();
    }
    void send(Bulk::BulkType type) { ASSERT_TRUE(sendBulkDirectly(api, type, kRunDeadlineMs)); }

    J5VIMemAPI_vst_rack_qx& api;
    SimulatedInstrument& instrument;
    QuietWire& wire;
};

} // namespace console_test
