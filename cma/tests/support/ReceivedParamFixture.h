#pragma once

#include "cma/assistant/GroupIdManagementTool.h"
#include "cma/model/CoreModelServer.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/receive/MIDIBase.h"
#include "cma/receive/SysExMidBase.h"
#include "cma/receive/SystemExclusiveHolder.h"
#include "cma/send/arpeggio/ArpeggioParameterUpdater.h"
#include "cma/tests/support/EventPortEnvironment.h"
#include "cma/tests/support/TransmissionFixture.h"

#include "cma/tests/support/ParameterChangeMessage.h"
#include "syssrv/modelsrv/ModelUpdater.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace cma_test {

// The change origin the console gives a message from the instrument.
inline constexpr unsigned int kFromConsole = 7;

template <typename T>
unsigned int valueOf(ModelSrv_vst_rack_qx::ModelLeavesBase<T>& block, unsigned int index) {
    T v{};
    block.get(v, index, false);
    return v;
}

// Records the values a block hands its updaters and the change origin current meanwhile.
template <typename T> class Recorder : public ModelSrv_vst_rack_qx::ModelUpdater<T> {
public:
    struct Call {
        unsigned int index;
        T value;
        unsigned int origin;
        bool operator==(const Call&) const = default;
    };
    explicit Recorder(const CMA_vst_rack_qx::GroupIdManagementTool& origins) : origins(origins) {}
    void update(ModelSrv_vst_rack_qx::ModelPart*, const T& value, unsigned int index) override {
        calls.push_back({index, value, origins.current()});
    }
    std::vector<Call> calls;

private:
    const CMA_vst_rack_qx::GroupIdManagementTool& origins;
};

// The served model set attached to an assistant in the multi state with a recording bridge,
// and a receive tree that each test fills with the handlers it checks. Messages reach the tree
// as the assistant hands them on: a change under the console's origin, a request under the
// request origin.
class ReceivedParamTest : public ::testing::Test {
protected:
    using Bytes = std::vector<std::uint8_t>;

    ReceivedParamTest() {
        assistant.setCoreModel(models.get());
        assistant.setDeviceNumber(16);
        multi().initialize(false);
        models->arpeggio()->initialize(false, true, true);
    }
    ~ReceivedParamTest() override { assistant.setCoreModel(nullptr); }

    // Places leaf at high, every mid of mids (one node for all of them) and low, under a
    // dispatcher of type High made on first use of high.
    template <typename High>
    void place(std::uint8_t high, std::initializer_list<std::uint8_t> mids, std::uint8_t low,
               CMA_vst_rack_qx::MIDIBase* leaf) {
        auto top = holder.find(high);
        if (top == holder.end()) {
            holder.add(high, new High);
            top = holder.find(high);
        }
        CMA_vst_rack_qx::MIDIBase* node = top->second->next(*mids.begin());
        if (node == nullptr) {
            node = new CMA_vst_rack_qx::SysExMidBase;
            for (std::uint8_t mid : mids)
                top->second->add(mid, node);
        }
        node->add(low, leaf);
    }

    // A parameter change at address with data, as received from the instrument.
    int change(std::initializer_list<std::uint8_t> address,
               std::initializer_list<std::uint8_t> data, unsigned int origin = kFromConsole) {
        Bytes bytes(address);
        bytes.insert(bytes.end(), data);
        bytes.push_back(0xF7);
        assistant.groups().setup(origin);
        const int result = holder.receivedParameterChange(&assistant, bytes.data(), bytes.size());
        assistant.groups().returns();
        return result;
    }
    int request(std::initializer_list<std::uint8_t> address) {
        Bytes bytes(address);
        bytes.push_back(0xF7);
        assistant.groups().setup(CMA_vst_rack_qx::GroupId_RequestAnswer);
        const int result = holder.receivedRequest(&assistant, bytes.data(), bytes.size());
        assistant.groups().returns();
        return result;
    }

    // The parameter change the instrument gets for address and data (device number all).
    static Bytes sent(std::initializer_list<std::uint8_t> addressAndData) {
        return krqx::test::parameterChange(addressAndData);
    }

    CMA_vst_rack_qx::MultiParameterModel& multi() { return *models->multi(); }
    CMA_vst_rack_qx::VoiceParameterModel& voice(unsigned int part) { return *models->voice(part); }
    CMA_vst_rack_qx::ModelParams<unsigned char>& multiPart(unsigned int p) {
        return multi().part(p)->param8;
    }
    CMA_vst_rack_qx::ModelParams<unsigned char>& voiceCommon(unsigned int part) {
        return voice(part).common.param8;
    }
    CMA_vst_rack_qx::ArpeggioParameterModel& arpeggio() { return *models->arpeggio(); }
    CMA_vst_rack_qx::SystemParameterModel& system() { return *models->system(); }
    CMA_vst_rack_qx::AdditionalParameterModel& additional() { return *models->additional(); }

    InProcessPorts environment;
    std::unique_ptr<EvtSrv_vst_rack_qx::EventPortManager> manager =
        std::make_unique<EvtSrv_vst_rack_qx::EventPortManager>();
    // Sixteen parts and voices, as served, in this process.
    std::unique_ptr<CMA_vst_rack_qx::CoreModelServer> models =
        std::make_unique<CMA_vst_rack_qx::CoreModelServer>(
            manager.get(),
            CMA_vst_rack_qx::CoreModelSpec{{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, true});
    krqx::test::RecordingSendMessageBridge bridge;
    TestAssistant assistant{manager.get(), &bridge};
    CMA_vst_rack_qx::SystemExclusiveHolder holder{
        assistant.getGeneralStateTool(), CMA_vst_rack_qx::SystemExclusiveHolder::emptyTree};
};

} // namespace cma_test
