/*
 * Checks the set of models a CoreModelServer builds: their registration by name, the accessors
 * that reach them, the rules installed on them and their teardown. CoreModelTest gives the set in
 * its in-process form, while PublishedCoreModelTest gives the form to which separately built
 * client models attach by name. The installers receive the fixture's job recorder, so a run of a
 * rule can be counted there.
 */
#include "cma/assistant/InsertionUnitManagementTool.h"
#include "cma/model/ModelNames.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/wave/WaveParameterModel.h"

#include "cma/tests/support/CoreModelFixture.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <string>
#include <utility>

using namespace CMA_vst_rack_qx;
using ModelSrv_vst_rack_qx::ModelRoot;
using PartNode = MultiParameterModel::PartNode;

namespace cma_test {
namespace {

// Every served root by the name it is served under.
std::vector<std::pair<std::string, ModelRoot*>> servedRoots(CoreModelServer& models) {
    // The five single models come first, then the sixteen voice parts. Names count from 1 and
    // indexes from 0, so voice(0) is served as Part1 and voice(15) as Part16.
    std::vector<std::pair<std::string, ModelRoot*>> roots = {
        {"Model_MultiParameter", models.multi()},
        {"Model_WaveParameter", models.waveform()},
        {"Model_ArpeggioParameter", models.arpeggio()},
        {"Model_SystemParameter", models.system()},
        {"Model_AdditionalParameter", models.additional()},
    };
    for (unsigned int p = 0; p < 16; ++p)
        roots.emplace_back("Model_VoiceParameterPart" + std::to_string(p + 1), models.voice(p));
    return roots;
}

TEST_F(CoreModelTest, FirstEightPartsHoldTheInsertionUnitsInOrder) {
    InsertionUnitManagementTool& units = *models->insUnitTool();
    // Parts 0 to 7 have their insertion switch on and parts 8 to 15 have it off, which uses up the
    // eight units: unit n belongs to part n.
    for (unsigned int p = 0; p < 16; ++p)
        EXPECT_EQ(valueOf(multiPart(p), PartNode::InsertionSwitchIndex), p < 8 ? 1 : 0) << p;
    for (unsigned char unit = 0; unit < 8; ++unit)
        EXPECT_EQ(units.seekPart(unit), unit);
    unsigned char unit = 0;
    // With every unit taken the search fails but still writes its argument: unit goes from 0 to 8,
    // one past the last unit. A caller must look at the returned bool before using the number.
    EXPECT_FALSE(units.seekUnUsed(unit));
    EXPECT_EQ(unit, 8);
    EXPECT_FALSE(units.seekUsed(8, unit));
    EXPECT_EQ(multi().insertionCount(), 8);
}

TEST_F(CoreModelTest, LocalSetRegistersEveryModelInProcessUnderItsName) {
    for (const auto& [name, root] : servedRoots(*models)) {
        EXPECT_EQ(root->getMode(), ModelRoot::Mode_LocalServer) << name;
        // The lookup must give the very object held by the set, not a second model. Each pointer
        // found this way is handed back through releaseModel.
        ModelRoot* found = ModelRoot::getModelClientProxy(manager.get(), name.c_str());
        EXPECT_EQ(found, root) << name;
        ModelRoot::releaseModel(found);
    }
    for (unsigned int p = 0; p < voiceParameterModelsNameSum; ++p)
        EXPECT_EQ(voiceParameterModelsName[p], "Model_VoiceParameterPart" + std::to_string(p + 1));
}

TEST_F(CoreModelTest, AccessorsReachTheServedModelsAndCreateMissingVoices) {
    EXPECT_EQ(models->voice()->size(), 16u);
    for (unsigned int p = 0; p < 16; ++p) {
        EXPECT_EQ(models->voice(p), models->voice()->parts(p));
        EXPECT_EQ(models->voice(p)->getPartIndex(), p);
        EXPECT_EQ(models->voice(p)->getElementSum(), 73u);
    }
    // Index 20 lies outside the sixteen served parts. The first request creates the voice and the
    // next returns the same one. The size grows by one, to 17 and not to 21, so it is no upper
    // bound for the part indexes in use.
    VoiceParameterModel* extra = models->voice(20);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->getMode(), ModelRoot::Mode_LocalServer);
    EXPECT_EQ(models->voice(20), extra);
    EXPECT_EQ(models->voice()->size(), 17u);

    EXPECT_EQ(multi().partSum, 16u);
    EXPECT_EQ(models->system()->getMicroTuningSum(), 8u);
    EXPECT_EQ(models->system()->getQuickSetupSum(), 3u);
    EXPECT_NE(models->waveform(), nullptr);
    EXPECT_NE(models->arpeggio(), nullptr);
    EXPECT_NE(models->additional(), nullptr);
}

TEST_F(CoreModelTest, StateIsKeptAsGiven) {
    models->changeState(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti, 5);
    EXPECT_EQ(models->currentState(), StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
    models->changeState(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice, 0);
    EXPECT_EQ(models->currentState(), StmcSrv_vst_rack_qx::StateTyp_GeneralVoice);
}

TEST_F(CoreModelTest, InstallersFillEachSlotOnce) {
    // The second round must subscribe nothing new. The counts below are those of a single round; a
    // doubled updater would run its rule twice for one change.
    for (int round = 0; round < 2; ++round) {
        models->initParameterCorrect(&origins);
        models->initProgramChange(jobs, nullptr);
        models->initWaveSelectChange(jobs);
        models->initWaveNumberChange(jobs);
        models->initMultiChange(jobs, nullptr);
        models->initDemoChange(jobs, nullptr);
    }
    EXPECT_EQ(voice(0).common.type.getUpdaterSum(), 1u);
    EXPECT_EQ(voiceCommon(15).getUpdaterSum(), 1u);
    // The element correction and the wave select change.
    EXPECT_EQ(element(15, 72).getUpdaterSum(), 2u);
    EXPECT_EQ(voice(3).element(5)->param16.getUpdaterSum(), 1u);
    EXPECT_EQ(multi().common.param8.getUpdaterSum(), 1u);
    EXPECT_EQ(multiPart(15).getUpdaterSum(), 1u);
    EXPECT_EQ(multi().part(15)->voice.getUpdaterSum(), 1u);
    EXPECT_EQ(multi().masterEq.getParam8().getUpdaterSum(), 1u);
    EXPECT_EQ(models->system()->master().eq.getParam8().getUpdaterSum(), 1u);
    EXPECT_EQ(models->system()->system().param8.getUpdaterSum(), 1u);
    EXPECT_EQ(models->additional()->multi.param8.getUpdaterSum(), 1u);
    EXPECT_EQ(models->additional()->demo.param8.getUpdaterSum(), 1u);

    // A voice created later is not watched by the served set's voice-type rule.
    EXPECT_EQ(models->voice(16)->common.type.getUpdaterSum(), 0u);

    // One change, one rule run.
    multi().part(2)->voice.set(9, 2, false);
    // Only the program change is recorded in this list, and the installers ran twice, so a second
    // subscription would show as a second entry.
    ASSERT_EQ(jobs.voices.size(), 1u);
}

TEST_F(CoreModelTest, UpdatersGoBeforeTheModelsTheyWatch) {
    // Every installer runs first, so that the teardown below meets updaters on all the kinds of
    // block they watch.
    models->initParameterCorrect(&origins);
    models->initProgramChange(jobs, nullptr);
    models->initWaveSelectChange(jobs);
    models->initWaveNumberChange(jobs);
    models->initMultiChange(jobs, nullptr);
    models->initDemoChange(jobs, nullptr);
    // Under the address sanitizer a model deleted before its updater, or an updater left
    // subscribed, shows here.
    models.reset();
    // There is no value left to compare: getting here is the result.
    SUCCEED();
}

class PublishedCoreModelTest : public CoreModelTest {
protected:
    // With false the roots report Mode_Server instead of the Mode_LocalServer that the in-process
    // set reports.
    PublishedCoreModelTest() : CoreModelTest(false) {}
};

TEST_F(PublishedCoreModelTest, ClientsMirrorEveryModelByItsName) {
    for (const auto& [name, root] : servedRoots(*models))
        EXPECT_EQ(root->getMode(), ModelRoot::Mode_Server) << name;

    const CoreModelSpec spec = servedCoreModelSpec(false);
    std::vector<std::unique_ptr<ModelRoot>> clients;
    // The client is owned by the list before it is started, so it is freed even when the start
    // fails. The raw pointers kept beside it stay valid until clients.clear().
    auto attach = [&](ModelRoot* client, const char* name) {
        clients.emplace_back(client);
        EXPECT_EQ(client->startAsClient(name), 1u) << name;
    };
    auto* multiClient = new MultiParameterModel(manager.get(), spec.multiSpec);
    attach(multiClient, multiParameterModelName);
    auto* voiceClient = new VoiceParameterModel(manager.get(), 15, spec.voiceSpec);
    attach(voiceClient, "Model_VoiceParameterPart16");
    attach(new WaveParameterModel(manager.get(), spec.waveformSpec), waveParameterModelName);
    attach(new ArpeggioParameterModel(manager.get()), arpeggioParameterModelName);
    attach(new SystemParameterModel(manager.get(), spec.systemSpec), systemParameterModelName);
    auto* additionalClient = new AdditionalParameterModel(manager.get());
    attach(additionalClient, additionalParameterModelName);

    // A client's set reaches the served model and the served insertion state reads through.
    EXPECT_EQ(valueOf(multiClient->part(0)->param8, PartNode::InsertionSwitchIndex), 1);
    // Part 16 by name is index 15 in the served set, so the 3 written on the client has to be read
    // back from voiceCommon(15).
    voiceClient->common.param8.set(3, 0, false);
    EXPECT_EQ(valueOf(voiceCommon(15), 0), 3);
    additionalClient->audition.param8.set(1, 0, false);
    EXPECT_EQ(valueOf(models->additional()->audition.param8, 0), 1);

    // A client's subscriber hears of changes made on the served model.
    ChangeOriginRecorder heard;
    multiClient->part(4)->param8.subscribe(&heard, false, ModelSrv_vst_rack_qx::ModelPartIndex_All);
    // set takes the value first and the index second, while the recorded call starts with the
    // index: value 40 at index 14 is heard as 14, 40.
    multiPart(4).set(40, 14, false);
    const std::vector<ChangeOriginRecorder::Call> expected = {{14, 40, 0}};
    EXPECT_EQ(heard.calls, expected);
    // The recorder leaves the block while both still exist; the clients are then destroyed before
    // the served models and the manager of the fixture.
    multiClient->part(4)->param8.unsubscribe(&heard, false);
    clients.clear();
}

} // namespace
} // namespace cma_test
