#include "cma/model/TemporaryCoreModel.h"
#include "cma/assistant/InsertionUnitManagementTool.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/model/voice/VoiceParameterModelMap.h"
#include "cma/model/wave/WaveParameterModel.h"
#include "cma/tests/support/CoreModelFixture.h"

using namespace CMA_vst_rack_qx;
using ModelSrv_vst_rack_qx::ModelRoot;
using PartNode = MultiParameterModel::PartNode;

namespace cma_test {
namespace {

constexpr unsigned int NumberOfElementIndex = 22;

// The model-set sizes the jobs copy from the served set: one quick setup, not served.
CoreModelSpec jobSpec() {
    CoreModelSpec spec = servedCoreModelSpec(false);
    spec.systemSpec.quickSetupSum = 1;
    return spec;
}

class TemporaryCoreModelTest : public ::testing::Test {
protected:
    ~TemporaryCoreModelTest() override { models.reset(); }

    // The first in-process port registered without a name, or null.
    ModelRoot* firstUnnamedRoot() {
        ModelRoot* root = ModelRoot::getModelClientProxy(&manager, "");
        ModelRoot::releaseModel(root);
        return root;
    }
    static unsigned char elementCount(VoiceParameterModel& voice) {
        return valueOf(voice.common.param8, NumberOfElementIndex);
    }

    InProcessPorts environment;
    EvtSrv_vst_rack_qx::EventPortManager manager;
    std::unique_ptr<TemporaryCoreModel> models =
        std::make_unique<TemporaryCoreModel>(&manager, jobSpec());
};

TEST_F(TemporaryCoreModelTest, ModelsAreBuiltOnFirstUseAndKept) {
    EXPECT_EQ(firstUnnamedRoot(), nullptr);
    MultiParameterModel* multi = models->multi();
    EXPECT_EQ(firstUnnamedRoot(), multi);
    EXPECT_EQ(models->multi(), multi);
    EXPECT_EQ(multi->getMode(), ModelRoot::Mode_LocalServer);
    EXPECT_EQ(multi->partSum, 16u);

    AdditionalParameterModel* additional = models->additional();
    SystemParameterModel* system = models->system();
    EXPECT_EQ(models->additional(), additional);
    EXPECT_EQ(models->system(), system);
    EXPECT_EQ(system->getQuickSetupSum(), 1u);
    EXPECT_EQ(system->getMicroTuningSum(), 8u);
    EXPECT_EQ(models->waveform(), models->waveform());
    EXPECT_EQ(models->arpeggio(), models->arpeggio());

    // Nothing is served under the model names.
    EXPECT_EQ(ModelRoot::getModelClientProxy(&manager, "Model_MultiParameter"), nullptr);
    EXPECT_EQ(ModelRoot::getModelClientProxy(&manager, "Model_AdditionalParameter"), nullptr);
}

TEST_F(TemporaryCoreModelTest, DefaultSetsAreSmallAndTheVoiceStateOneHoldsDrumKeys) {
    TemporaryCoreModel small(&manager);
    EXPECT_EQ(small.multi()->partSum, 1u);
    EXPECT_EQ(small.multi()->audioInputPartSum, 1u);
    EXPECT_EQ(small.multi()->insBlockSum, 2u);
    EXPECT_EQ(small.voice(0)->getElementSum(), 1u);
    EXPECT_EQ(small.voice(0)->getInsBlockSum(), 2u);
    EXPECT_EQ(small.system()->getAudioInputPartSum(), 1u);
    EXPECT_EQ(small.system()->getMicroTuningSum(), 1u);
    EXPECT_EQ(small.system()->getQuickSetupSum(), 1u);

    TemporaryCoreModelStateVoice drums(&manager);
    EXPECT_EQ(drums.voice(0)->getElementSum(), 73u);
    EXPECT_EQ(drums.getSpec().voiceSpec.partSum, 1u);
}

TEST_F(TemporaryCoreModelTest, VoiceOfAPartIsBuiltOnceWithTheVoiceTypeRule) {
    EXPECT_EQ(models->voice()->size(), 0u);
    VoiceParameterModel* voice = models->voice(3);
    EXPECT_EQ(models->voice()->size(), 1u);
    EXPECT_EQ(voice->getPartIndex(), 3u);
    EXPECT_EQ(voice->getElementSum(), 73u);
    EXPECT_EQ(voice->getMode(), ModelRoot::Mode_LocalServer);
    EXPECT_EQ(models->voice(3), voice);
    EXPECT_EQ(voice->common.type.getUpdaterSum(), 1u);

    voice->common.type.set(VoiceParameterModel::VoiceType_Drum, false);
    EXPECT_EQ(elementCount(*voice), 73);
    voice->common.type.set(VoiceParameterModel::VoiceType_Normal, false);
    EXPECT_EQ(elementCount(*voice), 8);
}

TEST_F(TemporaryCoreModelTest, OnlyTheVoiceTypeSwitchActsAndOnlyOnceTheVoicesExist) {
    // Before the voices exist the switch has nothing to act on.
    models->enableVoiceTypeChange(false);
    VoiceParameterModel& voice = *models->voice(0);
    voice.common.type.set(VoiceParameterModel::VoiceType_Drum, false);
    EXPECT_EQ(elementCount(voice), 73);

    // The other switches belong to updaters a temporary set does not have.
    for (void (CoreModel::*enable)(bool) :
         {&CoreModel::enableMultiChange, &CoreModel::enableDemoChange,
          &CoreModel::enableProgramChange, &CoreModel::enableWaveformChange,
          &CoreModel::enableMultiCommonParamCorrect, &CoreModel::enableMultiPartParamCorrect,
          &CoreModel::enableVoiceCommonParamCorrect, &CoreModel::enableVoiceElementParamCorrect,
          &CoreModel::enableSystemParamCorrect})
        (models.get()->*enable)(false);
    voice.common.type.set(VoiceParameterModel::VoiceType_Normal, false);
    EXPECT_EQ(elementCount(voice), 8);

    models->enableVoiceTypeChange(false);
    voice.common.type.set(VoiceParameterModel::VoiceType_Drum, false);
    EXPECT_EQ(elementCount(voice), 8);
    // A voice built later is watched by the same, switched-off rule.
    VoiceParameterModel& later = *models->voice(9);
    later.common.type.set(VoiceParameterModel::VoiceType_Drum, false);
    EXPECT_NE(elementCount(later), 73);
}

TEST_F(TemporaryCoreModelTest, InsertionUnitsFollowTheSwitchesAtFirstRequest) {
    MultiParameterModel& multi = *models->multi();
    multi.insertionSwitchAllOff();
    for (unsigned int p : {2u, 5u, 9u})
        multi.part(p)->param8.set(1, PartNode::InsertionSwitchIndex, false);

    InsertionUnitManagementTool* units = models->insUnitTool();
    const unsigned int expected[] = {2, 5, 9, 127, 127, 127, 127, 127};
    for (unsigned char unit = 0; unit < 8; ++unit)
        EXPECT_EQ(units->seekPart(unit), expected[unit]) << int(unit);

    // Later switch changes are not followed.
    multi.part(11)->param8.set(1, PartNode::InsertionSwitchIndex, false);
    EXPECT_EQ(models->insUnitTool(), units);
    unsigned char unit = 0;
    EXPECT_FALSE(units->seekUsed(11, unit));
}

TEST_F(TemporaryCoreModelTest, InsertionToolOfASetWithoutPartsBuildsNoMulti) {
    CoreModelSpec spec = jobSpec();
    spec.multiSpec.partSum = 0;
    TemporaryCoreModel noParts(&manager, spec);
    unsigned char unit = 0;
    EXPECT_TRUE(noParts.insUnitTool()->seekUnUsed(unit));
    EXPECT_EQ(unit, 0);
    EXPECT_EQ(firstUnnamedRoot(), nullptr);
}

TEST_F(TemporaryCoreModelTest, StateIsKeptAsGiven) {
    models->changeState(7, 1);
    EXPECT_EQ(models->currentState(), 7u);
}

TEST_F(TemporaryCoreModelTest, EverythingBuiltGoesWithTheSet) {
    models->multi();
    models->voice(0);
    models->voice(12);
    models->waveform();
    models->arpeggio();
    models->system();
    models->additional();
    models->insUnitTool();
    models.reset();
    EXPECT_EQ(firstUnnamedRoot(), nullptr);
}

} // namespace
} // namespace cma_test
