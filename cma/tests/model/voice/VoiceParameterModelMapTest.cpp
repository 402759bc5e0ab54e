/*
 * Checks a map that holds one voice model per part. Built with true it creates a stopped model for
 * every part at once; built with false it starts empty, and asking for a part creates that model
 * and starts it as a local server. The start calls turn held models into local or published
 * servers under the given names, and initialize resets only the models already held. The tests
 * compare the map's own answers with the mode, type and name lookup of each model.
 */
#include "cma/model/voice/VoiceParameterModelMap.h"
#include "cma/model/voice/VoiceParameterModel.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/modelsrv/ModelRoot.h"

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

using namespace CMA_vst_rack_qx;
using ModelSrv_vst_rack_qx::ModelRoot;

namespace {

// The numbers are parts, insertion blocks and elements, in the order in which the first test reads
// them back.
constexpr VoiceModelSpec kSpec{4, 2, 73};

unsigned char numberOfElements(VoiceParameterModel* voice) {
    // Starting from 0 makes a read that writes nothing visible, since the counts expected here are
    // 8 and 73.
    unsigned char v = 0;
    voice->common.param8.get(v, 22, false);
    return v;
}

class VoiceParameterModelMapTest : public ::testing::Test {
protected:
    EvtSrv_vst_rack_qx::EventPortManager manager;
};

TEST_F(VoiceParameterModelMapTest, CreatesAStoppedModelPerPart) {
    VoiceParameterModelMap map(&manager, kSpec, true);
    EXPECT_EQ(map.size(), 4u);
    EXPECT_EQ(map.getPartSum(), 4u);
    EXPECT_EQ(map.getInsBlockSum(), 2u);
    EXPECT_EQ(map.getElementSum(), 73u);
    // Counting along shows that the map is walked in rising part order from 0, without gaps.
    unsigned int expected = 0;
    for (const auto& [part, voice] : map) {
        EXPECT_EQ(part, expected++);
        EXPECT_EQ(voice->getPartIndex(), part);
        EXPECT_EQ(voice->getElementSum(), 73u);
        EXPECT_EQ(voice->getMode(), ModelRoot::Mode_Stopped);
    }
    EXPECT_EQ(VoiceParameterModelMap(&manager, kSpec, false).size(), 0u);
}

TEST_F(VoiceParameterModelMapTest, StartsHeldModelsUnderTheirNames) {
    VoiceParameterModelMap map(&manager, kSpec, true);
    const char* names[] = {"Voice A", "Voice B", "Voice C", "Voice D"};
    map.startAsLocalServer(names, false);
    for (unsigned int part = 0; part < 4; ++part) {
        // The lookup by name leads to the very model the map holds, not to a copy. Each lookup is
        // paired with a releaseModel call.
        ModelRoot* found = ModelRoot::getModelClientProxy(&manager, names[part]);
        EXPECT_EQ(found, map.parts(part)) << part;
        ModelRoot::releaseModel(found);
        EXPECT_EQ(map.parts(part)->getMode(), ModelRoot::Mode_LocalServer);
    }
    map.startAsLocalServer(nullptr, false); // nothing to name them by: nothing happens
    EXPECT_EQ(map.size(), 4u);
}

TEST_F(VoiceParameterModelMapTest, PublishesHeldModelsOfTheFirstParts) {
    // The served models keep their names by pointer: the names outlive the map.
    const std::string prefix = "VoiceMapTest" + std::to_string(getpid()) + "_";
    // The process id in the prefix keeps test processes that run at the same time from publishing
    // the same names.
    const std::string first = prefix + "1", second = prefix + "2";
    const char* names[] = {first.c_str(), second.c_str()};
    VoiceParameterModelMap map(&manager, VoiceModelSpec{2, 2, 8}, true);
    // The names array has only two entries, so publishing must stop at the part count of 2 and not
    // look for a name for part 5.
    map.parts(5); // beyond the part count: stays an unnamed local server
    map.startAsServer(names, false);
    EXPECT_EQ(map.parts(0)->getMode(), ModelRoot::Mode_Server);
    EXPECT_EQ(map.parts(1)->getMode(), ModelRoot::Mode_Server);
    EXPECT_EQ(map.parts(5)->getMode(), ModelRoot::Mode_LocalServer);
    ModelRoot* found = ModelRoot::getModelClientProxy(&manager, second.c_str());
    EXPECT_EQ(found, map.parts(1));
    ModelRoot::releaseModel(found);
}

TEST_F(VoiceParameterModelMapTest, AMissingPartIsCreatedAndStartedOnFirstUse) {
    VoiceParameterModelMap map(&manager, kSpec, false);
    VoiceParameterModel* voice = map.parts(20);
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(map.holds(20));
    // A second request returns the same model, so a pointer obtained earlier stays valid.
    EXPECT_EQ(map.parts(20), voice);
    EXPECT_EQ(voice->getPartIndex(), 20u);
    EXPECT_EQ(voice->getElementSum(), 73u);
    EXPECT_EQ(voice->getMode(), ModelRoot::Mode_LocalServer);
    // Two unnamed local servers live side by side.
    VoiceParameterModel* other = map.parts(2);
    // Giving the two models different types shows that they share no values: one must report 73
    // elements and the other 8.
    other->initialize(VoiceParameterModel::VoiceType_Drum, true);
    voice->initialize(VoiceParameterModel::VoiceType_Normal, true);
    EXPECT_EQ(numberOfElements(other), 73);
    EXPECT_EQ(numberOfElements(voice), 8);
}

TEST_F(VoiceParameterModelMapTest, InitializeResetsHeldModelsOnly) {
    VoiceParameterModelMap map(&manager, kSpec, true);
    map.start();
    // One part is made a drum voice first, so that the reset to normal has something to change.
    map.parts(1)->initialize(VoiceParameterModel::VoiceType_Drum, true);
    map.initialize();
    EXPECT_EQ(map.size(), 4u);
    // The question is put to holds because parts(4) would itself create the missing model.
    EXPECT_FALSE(map.holds(4));
    for (const auto& [part, voice] : map) {
        EXPECT_EQ(voice->currentVoiceType(), VoiceParameterModel::VoiceType_Normal) << part;
        EXPECT_EQ(numberOfElements(voice), 8) << part;
    }
}

} // namespace
