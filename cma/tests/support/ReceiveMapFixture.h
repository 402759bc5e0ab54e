#pragma once

#include "cma/model/CoreModelServer.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelAudioInputPartNode.h"
#include "cma/model/system/SystemModelMasterNode.h"
#include "cma/model/system/SystemModelMicroTuningNode.h"
#include "cma/model/system/SystemModelQuickSetupNode.h"
#include "cma/model/system/SystemModelSequencerNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/receive/SystemExclusiveHolder.h"
#include "cma/send/arpeggio/ArpeggioParameterUpdater.h"
#include "cma/send/multi/MultiParameterUpdater.h"
#include "cma/send/system/SystemParameterUpdater.h"
#include "cma/send/voice/VoiceParameterUpdater.h"
#include "cma/tests/support/EventPortEnvironment.h"
#include "cma/tests/support/RecordingSendMessageBridge.h"
#include "cma/tests/support/TransmissionFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace cma_test {

// The served model set (sixteen parts and voices, in this process) with the multi, voice, system
// and arpeggio updaters subscribed as the model assistant subscribes them, an assistant over a
// recording bridge (device number "all"), and the receive tree as the holder builds it.
class ReceiveMapTest : public ::testing::Test {
protected:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr unsigned int kParts = 16;
    // The change origin of a message from the instrument.
    static constexpr unsigned int kFromInstrument = 7;

    ReceiveMapTest() {
        assistant.setCoreModel(models.get());
        assistant.setDeviceNumber(16);
        models->multi()->initialize(false);
        models->arpeggio()->initialize(false, true, true);
        multiUpdater.subscribeTo(*models->multi());
        for (unsigned int p = 0; p < kParts; ++p) {
            voiceUpdater.subscribe(*models->voice(p));
        }
        systemUpdater.subscribe(*models->system());
        arpeggioUpdater.subscribe(*models->arpeggio());
    }
    ~ReceiveMapTest() override {
        arpeggioUpdater.unsubscribe();
        systemUpdater.unsubscribe(*models->system());
        for (unsigned int p = 0; p < kParts; ++p) {
            voiceUpdater.unsubscribe(*models->voice(p));
        }
        multiUpdater.unsubscribeFrom(*models->multi());
        assistant.setCoreModel(nullptr);
    }

    // A received parameter change or request: the bytes from the address on, in a block of
    // exactly their size so that the sanitizer sees any read past them.
    int change(const Bytes& bytes, unsigned int origin = kFromInstrument) {
        Bytes exact(bytes);
        exact.shrink_to_fit();
        assistant.groups().setup(origin);
        const int result = holder.receivedParameterChange(&assistant, exact.data(), exact.size());
        assistant.groups().returns();
        return result;
    }
    int request(const Bytes& bytes) {
        Bytes exact(bytes);
        exact.shrink_to_fit();
        assistant.groups().setup(GroupId_RequestAnswer);
        const int result = holder.receivedRequest(&assistant, exact.data(), exact.size());
        assistant.groups().returns();
        return result;
    }

    // Makes the voice of part a normal (0) or drum (1) voice, quietly.
    void setVoiceType(unsigned int part, unsigned char type) {
        assistant.groups().setup(GroupId_FromInstrument);
        models->voice(part)->common.type.set(type, false);
        assistant.groups().returns();
        bridge.clear();
    }

    InProcessPorts environment;
    std::unique_ptr<EvtSrv_vst_rack_qx::EventPortManager> manager =
        std::make_unique<EvtSrv_vst_rack_qx::EventPortManager>();
    std::unique_ptr<CMA_vst_rack_qx::CoreModelServer> models =
        std::make_unique<CMA_vst_rack_qx::CoreModelServer>(
            manager.get(),
            CMA_vst_rack_qx::CoreModelSpec{{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, true});
    krqx::test::RecordingSendMessageBridge bridge;
    TestAssistant assistant{manager.get(), &bridge};
    CMA_vst_rack_qx::MultiParameterUpdater multiUpdater{
        &assistant, &assistant.getSendMessageTools()->commonTgiBuffer(),
        &assistant.getSendMessageTools()->voiceTgiBuffer(), assistant.getSysExMessageBuffer()};
    CMA_vst_rack_qx::VoiceParameterUpdater voiceUpdater{
        &assistant, &assistant.getSendMessageTools()->voiceTgiBuffer(),
        assistant.getSysExMessageBuffer()};
    CMA_vst_rack_qx::SystemParameterUpdater systemUpdater{
        &assistant, &assistant.getSendMessageTools()->commonTgiBuffer(),
        assistant.getSysExMessageBuffer(), assistant.getSendMessageTools()};
    CMA_vst_rack_qx::ArpeggioParameterUpdater arpeggioUpdater{&assistant, nullptr,
                                                              assistant.getSysExMessageBuffer()};
    CMA_vst_rack_qx::SystemExclusiveHolder holder{assistant.getGeneralStateTool()};
};

} // namespace cma_test
