#include "console/tests/support/ConsoleFixture.h"

#include "bda/assistant/BulkDumpAssistant.h"
#include "bda/assistant/BulkDumpBridge.h"
#include "bda/tests/support/BulkMessages.h"
#include "cma/assistant/Assistant.h"
#include "cma/jobs/ModelValues.h"
#include "cma/model/CoreModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "console/assistant/CJ5VBulkAssistant.h"
#include "console/midi/CEditorSendBulk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using bda_test::Bytes;
using console_test::ConsoleFixture;

// Keeps what the bulk dump sends while it is registered in place of the editor's bridge.
class RecordingBridge : public BDA_vst_rack_qx::BulkDumpBridge {
public:
    using BulkDumpBridge::BulkDumpBridge;
    void sendBulkDumpFromBDA(const std::uint8_t* bytes, std::uint32_t length,
                             BDA_vst_rack_qx::DevicePortNum) override {
        sent.emplace_back(bytes, bytes + length);
    }
    std::vector<Bytes> sent;
};

// The request for the voice being edited, as the instrument asks for it.
const Bytes kEditedVoiceRequest = bda_test::bulkRequest(0, 0x0E, 0x0F, 0x00);

class DeviceAssistantBulkTest : public ConsoleFixture {
protected:
    CJ5VBulkAssistant& bulk() { return *assistant().bulkAssistant(); }
    BDA_vst_rack_qx::BulkDumpAssistant& bulkDump() { return *bulk().bulkDumpAssistant(); }
    CMA_vst_rack_qx::VoiceParameterModel& voice() {
        return *assistant().modelAssistant()->getCoreModel()->voice(0);
    }
    HRESULT receive(const Bytes& message) {
        return api->MAPI_receiveBulk(static_cast<int>(message.size()), message.data());
    }
    // The run of the edited voice that the bulk dump builds from the model.
    std::vector<Bytes> editedVoiceRun() {
        RecordingBridge recorder(&bulkDump());
        bulkDump().receiveBulkDump(kEditedVoiceRequest.data(),
                                   static_cast<std::uint32_t>(kEditedVoiceRequest.size()), 0);
        bulkDump().registerBDABridge(bulk().sendBridge());
        return recorder.sent;
    }
};

TEST_F(DeviceAssistantBulkTest, TheBulkDumpRunsBesideTheModelAssistantWithTheEditorsBridge) {
    ASSERT_NE(assistant().bulkAssistant(), nullptr);
    ASSERT_NE(bulk().bulkDumpAssistant(), nullptr);
    EXPECT_EQ(bulkDump().getBridge(), bulk().sendBridge());
    // Every reflect and store job the bulk dump stores and reflects with is there.
    EXPECT_EQ(bulk().jobReceivers().size(), 6u);
    EXPECT_EQ(std::count(bulk().jobReceivers().begin(), bulk().jobReceivers().end(), nullptr), 0);
}

TEST_F(DeviceAssistantBulkTest, AnInstrumentsRunReachesTheModelAndAnyOtherMessageIsRefused) {
    ASSERT_TRUE(assistant().changeMode(Mode::Voice));
    std::vector<Bytes> run = editedVoiceRun();
    ASSERT_GE(run.size(), 3u);
    // The instrument's voice carries another name in its common block.
    Bytes common = bda_test::dataOf(run[1]);
    std::fill(common.begin(), common.begin() + 20, 0);
    std::memcpy(common.data(), "From the rack", 13);
    run[1] = bda_test::bulkDump(0, run[1][7], run[1][8], run[1][9], common);

    Bytes corrupt = run[1];
    corrupt[corrupt.size() - 2] ^= 0x01;
    EXPECT_EQ(receive(corrupt), E_FAIL);
    EXPECT_EQ(receive(kEditedVoiceRequest), E_FAIL);
    EXPECT_EQ(receive(Bytes{0xF0, 0x43, 0x00, 0xF7}), E_FAIL);
    EXPECT_EQ(api->MAPI_receiveBulk(0, nullptr), E_FAIL);
    EXPECT_NE(CMA_vst_rack_qx::nameOf(voice().common.name), "From the rack");

    for (const Bytes& message : run)
        EXPECT_EQ(receive(message), S_OK);
    EXPECT_EQ(CMA_vst_rack_qx::nameOf(voice().common.name), "From the rack");
    EXPECT_EQ(bulkDump().getCurrentTemporaryModel(), nullptr);
}

TEST_F(DeviceAssistantBulkTest, ARunLeftOpenGoesWithTheInstance) {
    ASSERT_TRUE(assistant().changeMode(Mode::Voice));
    const std::vector<Bytes> run = editedVoiceRun();
    ASSERT_FALSE(run.empty());
    // The header opens a run in a temporary model; the instance ends before the footer comes.
    EXPECT_EQ(receive(run.front()), S_OK);
    EXPECT_NE(bulkDump().getCurrentTemporaryModel(), nullptr);
}

TEST_F(DeviceAssistantBulkTest, WhatCannotBeWrittenToTheInstrumentIsAFailedTransfer) {
    std::vector<int> errors;
    std::vector<bool> ends;
    QObject::connect(&qself(), &J5VQObject::bulkError,
                     [&](Bulk::Error error) { errors.push_back(error); });
    QObject::connect(&qself(), &J5VQObject::bulkEnd,
                     [&](bool complete) { ends.push_back(complete); });
    ASSERT_TRUE(assistant().changeMode(Mode::Voice));
    // No port: the dumps that answer the request cannot leave.
    bulkDump().receiveBulkDump(kEditedVoiceRequest.data(),
                               static_cast<std::uint32_t>(kEditedVoiceRequest.size()), 0);
    ASSERT_FALSE(errors.empty());
    EXPECT_TRUE(std::all_of(errors.begin(), errors.end(),
                            [](int error) { return error == Bulk::SyncError; }));
    EXPECT_TRUE(std::none_of(ends.begin(), ends.end(), [](bool complete) { return complete; }));

    errors.clear();
    EXPECT_FALSE(assistant().sendStoreToFlash());
    EXPECT_EQ(errors, std::vector<int>{Bulk::SyncError});
}

} // namespace
