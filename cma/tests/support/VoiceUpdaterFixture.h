#pragma once

#include "cma/assistant/Assistant.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/send/voice/VoiceParameterUpdater.h"
#include "cma/tests/support/CoreModelFixture.h"
#include "cma/tests/support/RecordingSendMessageBridge.h"

#include "cma/tests/support/ParameterChangeMessage.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <cstring>
#include <vector>

namespace cma_test {

using namespace CMA_vst_rack_qx;

// The model assistant over a recording bridge, put into the state a test needs.
class BridgedAssistant : public Assistant {
public:
    BridgedAssistant(EvtSrv_vst_rack_qx::EventPortManager* manager, SendMessageBridge* bridge)
        : Assistant(manager, nullptr, 16, nullptr, bridge) {}
    void setState(unsigned int state) { getGeneralStateTool()->changeState(state); }
    void setDeviceNumber(unsigned char setting) {
        getDeviceIdTool()->update(nullptr, setting, DeviceIdManagementTool::DeviceNumberIndex);
    }
    GroupIdManagementTool& groups() { return *getGroupIdTool(); }
    ActionStateManagementTool& actions() { return *getActionStateTool(); }
};

// The served model set with the voice parameter updater subscribed to all sixteen voices, the
// assistant in the voice state (device number "all") and a recorder as the first updater of
// every multi part block, where the voice's part offsets arrive. Parts 1 to 8 hold the insertion
// units 0 to 7.
class VoiceUpdaterTest : public CoreModelTest {
protected:
    static constexpr unsigned int kParts = 16;

    VoiceUpdaterTest() {
        assistant.setCoreModel(models.get());
        assistant.setState(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice);
        for (unsigned int p = 0; p < kParts; ++p) {
            updater.subscribe(voice(p));
            multiPart(p).subscribe(&multiRecorder, false, ModelSrv_vst_rack_qx::ModelPartIndex_All);
        }
    }
    ~VoiceUpdaterTest() override {
        for (unsigned int p = 0; p < kParts; ++p) {
            updater.unsubscribe(voice(p));
            multiPart(p).unsubscribe(&multiRecorder, false);
        }
        assistant.setCoreModel(nullptr);
    }

    void setType(unsigned int part, unsigned char type) {
        voice(part).common.type.set(type, false);
        bridge.clear();
    }
    void setCommon(unsigned int part, unsigned int index, unsigned char value) {
        voiceCommon(part).set(value, index, true);
    }
    void setElement(unsigned int part, unsigned int n, unsigned int index, unsigned char value) {
        element(part, n).set(value, index, true);
    }
    void setName(unsigned int part, const char* text) {
        char image[CMA_vst_rack_qx::VoiceParameterModel::CommonNode::NameSize] = {};
        std::strncpy(image, text, sizeof image - 1);
        auto& name = voice(part).common.name;
        name.setToServer(image, ModelSrv_vst_rack_qx::ModelPartIndex_All, name.getRoot(), true);
    }
    unsigned char editFlag(unsigned int part) {
        return valueOf(additional().voice.part(part)->param8, ADD::VoicePart_ModeEditCompare);
    }
    CMA_vst_rack_qx::AdditionalParameterModel& additional() { return *models->additional(); }
    CMA_vst_rack_qx::TGInterfaceBuffer& voiceTg() {
        return assistant.getSendMessageTools()->voiceTgiBuffer();
    }

    krqx::test::RecordingSendMessageBridge bridge;
    BridgedAssistant assistant{manager.get(), &bridge};
    ChangeOriginRecorder multiRecorder{assistant.getGroupIdTool()};
    CMA_vst_rack_qx::VoiceParameterUpdater updater{&assistant, &voiceTg(),
                                                   assistant.getSysExMessageBuffer()};
};

using krqx::test::parameterChange;
// The part-set control naming part.
inline std::vector<unsigned char> partSetControl(unsigned char part) {
    return parameterChange({0x0D, 0x00, 0x00, part});
}
// A tone-generator entry: four code bytes, then four data bytes.
inline std::vector<unsigned char> tgEntry(const unsigned char* code, std::uint32_t data,
                                          int secondCodeByte = -1) {
    return {code[0],
            secondCodeByte < 0 ? code[1] : static_cast<unsigned char>(secondCodeByte),
            code[2],
            code[3],
            static_cast<unsigned char>(data >> 24),
            static_cast<unsigned char>(data >> 16),
            static_cast<unsigned char>(data >> 8),
            static_cast<unsigned char>(data)};
}

} // namespace cma_test
