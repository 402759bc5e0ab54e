/*
 * Builds a complete core model set in the test's own process and supplies doubles that write down
 * what the models do. A test derived from the fixture changes parameters through the block
 * accessors, then compares the recorded calls with what it expects. The doubles only append to
 * public vectors, so their contents keep call order and pile up until a test clears them. The
 * change origin is shared state: a recorder samples it at the moment of each update, because it
 * may differ once the change is over.
 */
#pragma once

#include "cma/assistant/GroupIdManagementTool.h"
#include "cma/jobs/voice/VoiceReflect.h"
#include "cma/model/CoreModelServer.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelMasterNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/model/voice/VoiceParameterModelMap.h"
#include "cma/tests/support/EventPortEnvironment.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/modelsrv/ModelLeavesBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace cma_test {

// The sizes of the served model set.
inline CMA_vst_rack_qx::CoreModelSpec servedCoreModelSpec(bool localServer) {
    // The braces fill the spec by position, so the order of groups and numbers must follow its
    // declaration. The first group is the multi: 16 parts, 2 audio-input parts and 2 insertion
    // blocks.
    return {{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, localServer};
}

// A voice-reflect job that records what it is asked to do.
class RecordingVoiceReflect : public CMA_vst_rack_qx::VoiceReflect {
public:
    struct Voice {
        unsigned int content;
        unsigned int part;
        bool muteSoloOff;
        bool operator==(const Voice&) const = default;
    };
    struct Wave {
        unsigned short number;
        unsigned char select;
        unsigned int part;
        unsigned int element;
        bool operator==(const Wave&) const = default;
    };
    struct Request {
        std::uint32_t value;
        std::uint8_t flag;
        bool operator==(const Request&) const = default;
    };

    // The base gets a null pointer; the three overrides below never call back into it.
    RecordingVoiceReflect() : VoiceReflect(nullptr, 17) {}

    unsigned int reflectVoiceContents(unsigned int content, unsigned int part,
                                      bool muteSoloOff) override {
        voices.push_back({content, part, muteSoloOff});
        return 1;
    }
    void reflectWaveform(unsigned short number, unsigned char select, unsigned int part,
                         unsigned int element) override {
        waves.push_back({number, select, part, element});
    }
    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* request,
                           EvtSrv_vst_rack_qx::MemoryHolder* reply) override {
        // The fields are read in payload order, the 4-byte value before the 1-byte flag; swapping
        // the reads would shift both. The expectations don't stop the function, so a short request
        // is still recorded, and request itself must not be null.
        Request r{};
        EXPECT_NE(reply, nullptr);
        EXPECT_TRUE(request->readU32(r.value));
        EXPECT_TRUE(request->readU8(r.flag));
        requests.push_back(r);
        return 1;
    }

    std::vector<Voice> voices;
    std::vector<Wave> waves;
    std::vector<Request> requests;
};

// An updater that records the changes it is told of and the change origin current meanwhile.
class ChangeOriginRecorder : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned char> {
public:
    struct Call {
        unsigned int index;
        unsigned char value;
        unsigned int origin;
        bool operator==(const Call&) const = default;
    };
    explicit ChangeOriginRecorder(const CMA_vst_rack_qx::GroupIdManagementTool* origins = nullptr)
        : origins_(origins) {}
    void update(ModelSrv_vst_rack_qx::ModelPart*, const unsigned char& value,
                unsigned int index) override {
        // Without an origin tool the origin is recorded as 0, so a test that passes none should
        // expect 0 in each Call.
        calls.push_back({index, value, origins_ != nullptr ? origins_->current() : 0});
    }
    std::vector<Call> calls;

private:
    // Not owned; the tool must outlive every update this recorder receives.
    const CMA_vst_rack_qx::GroupIdManagementTool* origins_;
};

template <typename T>
T valueOf(ModelSrv_vst_rack_qx::ModelLeavesBase<T>& block, unsigned int index) {
    // The result of get is not looked at, so a read that stores nothing returns a zero value; pass
    // an index the block has.
    T v{};
    block.get(v, index, false);
    return v;
}

// The served model set, in this process, with its correct updaters installed.
class CoreModelTest : public ::testing::Test {
protected:
    explicit CoreModelTest(bool localServer = true)
        : models(std::make_unique<CMA_vst_rack_qx::CoreModelServer>(
              manager.get(), servedCoreModelSpec(localServer))) {}
    // The models go first, while origins and jobs still exist. Left to member order they would go
    // after those two, which are declared later.
    ~CoreModelTest() override { models.reset(); }

    CMA_vst_rack_qx::MultiParameterModel& multi() { return *models->multi(); }
    CMA_vst_rack_qx::VoiceParameterModel& voice(unsigned int part) { return *models->voice(part); }
    CMA_vst_rack_qx::ModelParams<unsigned char>& multiPart(unsigned int p) {
        return multi().part(p)->param8;
    }
    CMA_vst_rack_qx::ModelParams<unsigned char>& voiceCommon(unsigned int part) {
        return voice(part).common.param8;
    }
    CMA_vst_rack_qx::ModelParams<unsigned char>& element(unsigned int part, unsigned int n) {
        return voice(part).element(n)->param8;
    }

    // Declared first so that the environment variables are set before the manager and models are
    // built and stay set until both are gone.
    InProcessPorts environment;
    // Must stay above models, whose construction takes the raw pointer from here.
    std::unique_ptr<EvtSrv_vst_rack_qx::EventPortManager> manager =
        std::make_unique<EvtSrv_vst_rack_qx::EventPortManager>();
    std::unique_ptr<CMA_vst_rack_qx::CoreModelServer> models;
    CMA_vst_rack_qx::GroupIdManagementTool origins;
    RecordingVoiceReflect jobs;
};

} // namespace cma_test
