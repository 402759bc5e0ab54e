/*
 * Adds live voice and additional models to the transmission fixture, so updaters can be tested
 * against an assistant that has a core model. The set owns both models and answers null for the
 * other kinds. The fixture attaches the set once it is built and detaches it before it is
 * destroyed, while Subscription ties an updater to a block for one scope.
 */
#pragma once

#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/voice/VoiceParameterModelMap.h"
#include "cma/tests/support/TransmissionFixture.h"
#include "cma/tests/support/VoiceModelFixture.h"

namespace cma_test {

// A model set holding the sixteen voices (each an initialised normal voice) and the additional
// model, served in this process.
class VoiceAndAdditionalModelSet : public CMA_vst_rack_qx::CoreModel {
public:
    explicit VoiceAndAdditionalModelSet(EvtSrv_vst_rack_qx::EventPortManager* manager)
        : voices(manager, kVoiceSpec, true), additionalModel(manager) {
        voices.start();
        voices.initialize();
        additionalModel.startAsLocalServer("", false);
        additionalModel.initialize(false);
    }
    ~VoiceAndAdditionalModelSet() override { additionalModel.stop(); }

    // Code under test that asks for the multi, waveform, arpeggio or system model, or for the
    // insertion unit tool, gets null from this set.
    CMA_vst_rack_qx::MultiParameterModel* multi() override { return nullptr; }
    CMA_vst_rack_qx::VoiceParameterModelMap* voice() override { return &voices; }
    CMA_vst_rack_qx::VoiceParameterModel* voice(unsigned int part) override {
        return voices.parts(part);
    }
    CMA_vst_rack_qx::WaveParameterModel* waveform() override { return nullptr; }
    CMA_vst_rack_qx::ArpeggioParameterModel* arpeggio() override { return nullptr; }
    CMA_vst_rack_qx::SystemParameterModel* system() override { return nullptr; }
    CMA_vst_rack_qx::AdditionalParameterModel* additional() override { return &additionalModel; }
    CMA_vst_rack_qx::InsertionUnitManagementTool* insUnitTool() override { return nullptr; }
    void enableVoiceTypeChange(bool) override {}
    void changeState(unsigned int, unsigned int) override {}
    // Stays 0 whatever changeState was given, since that override ignores its arguments.
    unsigned int currentState() override { return 0; }

    CMA_vst_rack_qx::VoiceParameterModelMap voices;
    CMA_vst_rack_qx::AdditionalParameterModel additionalModel;
};

// Subscribes an updater to a block for the length of a test, failing or not.
template <typename Block, typename U> class Subscription {
public:
    // Keeps references only, so declare it after both the block and the updater; it is then
    // destroyed first and can still unsubscribe.
    Subscription(Block& block, U& updater) : block(block), updater(updater) {
        block.subscribe(&updater, false, ModelSrv_vst_rack_qx::ModelPartIndex_All);
    }
    ~Subscription() { block.unsubscribe(&updater, false); }
    // A copy would unsubscribe the same updater a second time.
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

private:
    Block& block;
    U& updater;
};

// The transmission fixture with the model set attached to the assistant.
class VoiceSetTransmissionTest : public TransmissionTest {
protected:
    VoiceSetTransmissionTest() { assistant.setCoreModel(&models); }
    // Detaching comes first because models is destroyed right after this body, while the
    // assistant, a member of the base class, lives on longer.
    ~VoiceSetTransmissionTest() override { assistant.setCoreModel(nullptr); }

    CMA_vst_rack_qx::VoiceParameterModel& voice(unsigned int part) { return *models.voice(part); }
    void setVoiceType(unsigned int part, unsigned char type) {
        voice(part).common.type.set(type, false);
    }

    VoiceAndAdditionalModelSet models{&manager};
};

} // namespace cma_test
