#pragma once

#include "cma/CoreModel.h"
#include "cma/VoiceParameterModelMap.h"
#include "cma/tests/TransmissionFixture.h"
#include "cma/tests/VoiceModelFixture.h"

namespace cma_test {

// A model set holding only the sixteen voices, each served in this process as an initialised
// normal voice.
class VoiceOnlyModelSet : public CMA_vst_rack_qx::CoreModel {
public:
    explicit VoiceOnlyModelSet(EvtSrv_vst_rack_qx::EventPortManager* manager)
        : voices(manager, kVoiceSpec, true) {
        voices.start();
        voices.initialize();
    }

    CMA_vst_rack_qx::MultiParameterModel* multi() override { return nullptr; }
    CMA_vst_rack_qx::VoiceParameterModelMap* voice() override { return &voices; }
    CMA_vst_rack_qx::VoiceParameterModel* voice(unsigned int part) override {
        return voices.parts(part);
    }
    CMA_vst_rack_qx::WaveParameterModel* waveform() override { return nullptr; }
    CMA_vst_rack_qx::ArpeggioParameterModel* arpeggio() override { return nullptr; }
    CMA_vst_rack_qx::SystemParameterModel* system() override { return nullptr; }
    CMA_vst_rack_qx::AdditionalParameterModel* additional() override { return nullptr; }
    CMA_vst_rack_qx::InsertionUnitManagementTool* insUnitTool() override { return nullptr; }
    void enableVoiceTypeChange(bool) override {}
    void changeState(unsigned int, unsigned int) override {}
    unsigned int currentState() override { return 0; }

    CMA_vst_rack_qx::VoiceParameterModelMap voices;
};

// The transmission fixture with the voices attached to the assistant.
class VoiceSetTransmissionTest : public TransmissionTest {
protected:
    VoiceSetTransmissionTest() { assistant.setCoreModel(&models); }
    ~VoiceSetTransmissionTest() override { assistant.setCoreModel(nullptr); }

    CMA_vst_rack_qx::VoiceParameterModel& voice(unsigned int part) { return *models.voice(part); }
    void setVoiceType(unsigned int part, unsigned char type) {
        voice(part).common.type.set(type, false);
    }

    VoiceOnlyModelSet models{&manager};
};

} // namespace cma_test
