#pragma once

#include "cma/model/CoreModelServer.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/receive/SysExHigh.h"
#include "cma/receive/SysExHighMulti.h"
#include "cma/receive/SysExHighVoice.h"
#include "cma/receive/SysExMidBase.h"
#include "cma/receive/SystemExclusiveHolder.h"
#include "cma/receive/operations/ReceiveFavoriteOperateTempoIntExt.h"
#include "cma/receive/operations/ReceiveFvrtOperateNormalVoicePre1.h"
#include "cma/receive/operations/ReceiveGeneralOperateAsgnFuncSw.h"
#include "cma/receive/operations/ReceiveGeneralOperateAuditionSw.h"
#include "cma/receive/operations/ReceiveGeneralOperateChangeMix.h"
#include "cma/receive/operations/ReceiveGeneralOperateCopyMixVoice.h"
#include "cma/receive/operations/ReceiveGeneralOperateFxBypassSw.h"
#include "cma/receive/operations/ReceiveGeneralOperateHBusMonitorSetup.h"
#include "cma/receive/operations/ReceiveGeneralOperateQuickSetupNumber.h"
#include "cma/receive/operations/ReceiveGeneralOperateStoreInformationMessage.h"
#include "cma/receive/operations/ReceiveGeneralOperateStoreMultiCurrent.h"
#include "cma/receive/operations/ReceiveGeneralOperateStoreSystem.h"
#include "cma/receive/operations/ReceiveModeChange.h"
#include "cma/receive/operations/ReceiveMultiOperateMute.h"
#include "cma/receive/operations/ReceiveMultiOperateSelectedPart.h"
#include "cma/receive/operations/ReceiveMultiOperateSetup.h"
#include "cma/receive/operations/ReceiveMultiOperateSolo.h"
#include "cma/receive/operations/ReceivePartSetControl.h"
#include "cma/receive/operations/ReceiveVoiceOperateVoiceChange.h"
#include "cma/send/addresses/FavoriteTargetTable.h"
#include "cma/tests/support/EventPortEnvironment.h"
#include "cma/tests/support/TransmissionFixture.h"

#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace cma_test {

// An assistant whose own event entry records the jobs posted to it, with their payloads.
class JobRecordingAssistant : public TestAssistant {
public:
    struct Job {
        std::string sender;
        unsigned int type;
        std::unique_ptr<EvtSrv_vst_rack_qx::MemoryHolder> payload;
        // The notifications the bridge had been given when the job ran.
        std::size_t notificationsBefore;
    };
    using TestAssistant::TestAssistant;

    unsigned int receiveMain(const char* sender, unsigned int type,
                             EvtSrv_vst_rack_qx::MemoryHolder* data,
                             EvtSrv_vst_rack_qx::MemoryHolder* /*reply*/) override {
        jobs.push_back({sender != nullptr ? sender : "(null)", type,
                        std::unique_ptr<EvtSrv_vst_rack_qx::MemoryHolder>(
                            data != nullptr ? data->duplicate() : nullptr),
                        notificationCount()});
        return 1;
    }

    // The payload of job i read as fields of the given widths (4 or 1); a field that cannot be
    // read, or a byte left after the last field, fails the test.
    std::vector<unsigned int> fields(std::size_t i, std::initializer_list<int> widths) {
        std::vector<unsigned int> out;
        EvtSrv_vst_rack_qx::MemoryHolder* holder = jobs.at(i).payload.get();
        EXPECT_NE(holder, nullptr);
        if (holder == nullptr) {
            return out;
        }
        for (int width : widths) {
            std::uint32_t word = 0;
            std::uint8_t byte = 0;
            const bool read = width == 4 ? holder->readU32(word) : holder->readU8(byte);
            EXPECT_TRUE(read);
            out.push_back(width == 4 ? word : byte);
        }
        std::uint8_t extra = 0;
        EXPECT_FALSE(holder->readU8(extra)) << "payload longer than expected";
        return out;
    }

    std::vector<Job> jobs;

private:
    std::size_t notificationCount() {
        auto* recording =
            dynamic_cast<krqx::test::RecordingSendMessageBridge*>(getSendMessageBridge());
        return recording != nullptr ? recording->notifications.size() : 0;
    }
};

// An updater that records the changes it is handed and the change origin in force meanwhile.
class OriginRecordingUpdater : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned char> {
public:
    struct Call {
        ModelSrv_vst_rack_qx::ModelPart* block;
        unsigned int index;
        unsigned char value;
        unsigned int origin;
        bool operator==(const Call&) const = default;
    };
    explicit OriginRecordingUpdater(const GroupIdManagementTool& origins) : origins(origins) {}
    using ModelSrv_vst_rack_qx::ModelUpdater<unsigned char>::update;
    void update(ModelSrv_vst_rack_qx::ModelPart* block, const unsigned char& value,
                unsigned int index) override {
        calls.push_back({block, index, value, origins.current()});
    }
    std::vector<Call> calls;

private:
    const GroupIdManagementTool& origins;
};

// The served model set in this process, an assistant attached to it with a recording bridge, and
// a receive tree that holds every operation handler under its address.
class OperationHandlerTest : public ::testing::Test {
protected:
    using Bytes = std::vector<std::uint8_t>;

    OperationHandlerTest() { assistant.setCoreModel(&models); }
    ~OperationHandlerTest() override { assistant.setCoreModel(nullptr); }

    void setState(unsigned int state) { assistant.setState(state); }

    // The bytes from the address on, in a block of exactly their size so that the sanitizer
    // sees any read past them.
    int change(const Bytes& bytes) {
        Bytes exact(bytes);
        exact.shrink_to_fit();
        return holder.receivedParameterChange(&assistant, exact.data(), exact.size());
    }
    int request(const Bytes& bytes) {
        Bytes exact(bytes);
        exact.shrink_to_fit();
        return holder.receivedRequest(&assistant, exact.data(), exact.size());
    }

    ModelParams<unsigned char>& additionalMulti() { return models.additional()->multi.param8; }
    ModelParams<unsigned char>& mutes(unsigned int part) {
        return models.additional()->multi.part(part)->param8;
    }
    ModelParams<unsigned char>& assignSwitches(unsigned int part) {
        return models.additional()->asgnSw.part(part)->param8;
    }
    static unsigned char valueOf(ModelParams<unsigned char>& block, unsigned int element) {
        unsigned char value = 0xEE;
        EXPECT_EQ(block.get(value, element, false), 1u);
        return value;
    }
    // Makes the voice of part a normal (0) or drum (1) voice.
    void setVoiceType(unsigned int part, unsigned char type) {
        models.voice(part)->common.type.set(type, false);
    }

    // Subscribes recorder to block for the rest of the test.
    void watch(ModelParams<unsigned char>& block, OriginRecordingUpdater& recorder) {
        block.subscribe(&recorder, false, ModelSrv_vst_rack_qx::ModelPartIndex_All);
        watched.emplace_back(&block, &recorder);
    }
    void TearDown() override {
        for (auto& [block, recorder] : watched) {
            block->unsubscribe(recorder, false);
        }
    }

    InProcessPorts environment;
    EvtSrv_vst_rack_qx::EventPortManager manager;
    CoreModelServer models{&manager, {{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, true}};
    krqx::test::RecordingSendMessageBridge bridge;
    JobRecordingAssistant assistant{&manager, &bridge};
    // The receive tree as the holder builds it, with every operation handler under its address.
    SystemExclusiveHolder holder{assistant.getGeneralStateTool()};
    OriginRecordingUpdater recorder{*assistant.getGroupIdTool()};
    std::vector<std::pair<ModelParams<unsigned char>*, OriginRecordingUpdater*>> watched;
};

} // namespace cma_test
