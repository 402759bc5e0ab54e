/*
 * Checks the embedded voice and multi files against ContentImages, which writes each one anew from
 * the plan: the payloads must match, and so must the models read from the stored file and those
 * the new one was written from. images.models() reflects the latest write, so the write has to
 * come before the model comparison. The readers share one Data buffer with a moving position: a
 * search sets it, a read advances it, and nothing may remain after the closing record. The last
 * test compares with numbers written out here, so an error common to writer and reader also shows.
 */
#include "tools/contents/tests/EmbeddedContentsSupport.h"

#include "cma/jobs/JobTools.h"
#include "cma/model/TemporaryCoreModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "contsrv/files/Data.h"
#include "contsrv/files/DataFile.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/modelsrv/ModelConstants.h"
#include "tools/contents/ContentImages.h"
#include "tools/contents/FactoryContentsPlan.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace factory_contents_test {
namespace {

using namespace CMA_vst_rack_qx;
using ContSrv_vst_rack_qx::Data;
using ContSrv_vst_rack_qx::DataFile;
using FactoryContents::ContentImages;
using FactoryContents::VoiceShape;
using ModelSrv_vst_rack_qx::ModelPart;
using Bytes = std::vector<unsigned char>;

constexpr unsigned int kPart = ContentImages::VoicePart;
constexpr unsigned int kNumberOfElement = 22; // voice common "param8"
constexpr unsigned int kWaveNumber = 0;       // element "param16"

Bytes imageOf(ModelPart& node) {
    unsigned int size = 0;
    // The image must go back to the node that made it, so its bytes are copied out first; the call
    // fills in size.
    void* image = node.createMemoryImage(size, nullptr, ModelSrv_vst_rack_qx::ModelPartIndex_All);
    Bytes bytes(static_cast<unsigned char*>(image), static_cast<unsigned char*>(image) + size);
    node.destroyMemoryImage(image);
    return bytes;
}

std::string nameOf(ModelPart& leaf) {
    return static_cast<const char*>(leaf.getMemory(0));
}

// An effect block as its initialisation leaves it: the initial type, selected by the bank pair
// that names it, with every effect parameter at that type's first preset.
template <typename EffectNode>
void expectInitialEffect(EffectNode& node, const std::string& where) {
    // The expected values come from the node's own spec, so the template fits any effect node with
    // getSpec() and getParam16(), here the reverb and the chorus.
    auto& spec = node.getSpec();
    for (unsigned int i = 0; i < spec.parameterSum(); ++i) {
        unsigned short value = 0;
        node.getParam16().get(value, i, false);
        EXPECT_EQ(value, spec.initial(i)) << where << " parameter " << i;
    }
}

// The nodes a voice's data holds after its common node, in a model set.
std::vector<ModelPart*> voiceNodesAfterCommon(TemporaryCoreModel& set, unsigned int elements,
                                              bool audition) {
    VoiceParameterModel& voice = *set.voice(kPart);
    // A voice file also carries nodes that live outside the voice model: reverb, chorus and part
    // eq belong to the multi, and two more to the arpeggio model. The position in this list is the
    // node number in a failure message. With 8 elements, 0 to 2 are the effects, 3 to 10 the
    // elements, 11 the part eq, 12 and 13 the arpeggio nodes and 14 the audition.
    std::vector<ModelPart*> nodes = {&voice.insertion, &set.multi()->reverb, &set.multi()->chorus};
    for (unsigned int e = 0; e < elements; ++e) {
        nodes.push_back(voice.element(e));
    }
    nodes.push_back(&set.multi()->part(kPart)->eq);
    nodes.push_back(&set.arpeggio()->common());
    nodes.push_back(set.arpeggio()->part(kPart));
    // Without the record in the file, reading leaves the audition node untouched, so there is
    // nothing to compare it with.
    if (audition) {
        nodes.push_back(&voice.audition);
    }
    return nodes;
}

// The nodes a multi's data holds, in a model set.
std::vector<ModelPart*> multiNodes(TemporaryCoreModel& set) {
    MultiParameterModel& multi = *set.multi();
    // This order only pairs up the nodes of two sets and gives the node numbers in failure
    // messages, where the first part is node 6; readMulti() reads in another order.
    std::vector<ModelPart*> nodes = {&multi.common,    &multi.reverb,   &multi.chorus,
                                     &multi.insertion, &multi.masterEq, &multi.masterEffect};
    for (unsigned int p = 0; p < multi.partSum; ++p) {
        nodes.push_back(multi.part(p));
    }
    for (unsigned int a = 0; a < multi.audioInputPartSum; ++a) {
        nodes.push_back(multi.audioInputPart(a));
    }
    nodes.push_back(&set.arpeggio()->common());
    for (unsigned int p = 0; p < multi.partSum; ++p) {
        nodes.push_back(set.arpeggio()->part(p));
    }
    return nodes;
}

// The embedded files registered in the store, read as the model assistant reads stored voices
// and multis: the whole file as one buffer, each record found by its search position and applied
// to a new model set with the assistant's readers. The new set's images are then compared with
// those of the set the generator wrote from (made again here from the same plan).
class FactoryContentImagesTest : public ::testing::Test {
protected:
    void SetUp() override { registerEmbeddedContents(); }
    void TearDown() override { removeEmbeddedContents(); }

    // The stored file's data; null (with a failure) when it cannot be read.
    static std::unique_ptr<Data> openStored(const std::string& relative) {
        DataFile file(inStore(relative).c_str(), ContSrv_vst_rack_qx::OpenMode_Read);
        // The data is used after the DataFile is gone, so the pointer takes it over here.
        std::unique_ptr<Data> data(file.openData());
        // ASSERT needs a function returning void, so a failure is only noted here and the callers
        // assert on the pointer.
        EXPECT_NE(data, nullptr) << relative;
        return data;
    }

    static Bytes payloadOf(const Data& data) {
        return Bytes(data.getPayload(), data.getPayload() + data.getPayloadLength());
    }

    // Reads the voice file into `into`; the element count is the stored one.
    void readVoice(Data& data, TemporaryCoreModel& into, const std::string& where) {
        JobTools reader(&into, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &manager);
        VoiceParameterModel& voice = *into.voice(kPart);
        // Moves the read position to a record's head. A record not found is a failure but not the
        // end: its read is skipped, as the position would be wrong, and the following records are
        // still tried.
        auto at = [&](JobTools::SearchPos pos, unsigned int index) {
            const bool found = reader.voiceSearchHead(&data, pos, index);
            EXPECT_TRUE(found) << where << " record " << pos << "/" << index;
            return found;
        };
        if (at(JobTools::SearchPos_Common, 0)) {
            reader.readNodeRecord(&data, voice.common);
        }
        if (at(JobTools::SearchPos_Insertion, 0)) {
            reader.deserializeDataToVoiceInsertionNode(&data, kPart);
        }
        if (at(JobTools::SearchPos_Reverb, 0)) {
            reader.deserializeDataToMultiReverbNode(&data, kPart);
        }
        if (at(JobTools::SearchPos_Chorus, 0)) {
            reader.deserializeDataToMultiChorusNode(&data, kPart);
        }
        // The common record has to be read before this, since the element count comes from it: 8
        // for a normal voice, 73 for a drum voice.
        unsigned char elements = 0;
        voice.common.param8.get(elements, kNumberOfElement, false);
        for (unsigned int e = 0; e < elements; ++e) {
            if (at(JobTools::SearchPos_Element, e)) {
                reader.deserializeDataToVoiceElementNode(&data, kPart, e);
            }
        }
        if (at(JobTools::SearchPos_PartEq, 0)) {
            reader.deserializeDataToMultiPartEqNode(&data, kPart);
        }
        if (at(JobTools::SearchPos_ArpeggioCommon, 0)) {
            reader.readNodeRecord(&data, into.arpeggio()->common());
        }
        if (at(JobTools::SearchPos_ArpeggioPart, 0)) {
            reader.readNodeRecord(&data, *into.arpeggio()->part(kPart));
        }
        // The audition record, when the voice has one, closes the data.
        if (data.getRemainingLength() != 0) {
            EXPECT_TRUE(reader.readNodeRecord(&data, voice.audition)) << where;
        }
        EXPECT_EQ(data.getRemainingLength(), 0u) << where;
    }

    void readMulti(Data& data, TemporaryCoreModel& into, const std::string& where) {
        JobTools reader(&into, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &manager);
        MultiParameterModel& multi = *into.multi();
        // Each search is tied to the read that fits its record, because a read starts wherever the
        // search left the position. The lambdas refer to locals and run only within this call.
        const std::pair<JobTools::SearchPos, std::function<void()>> records[] = {
            {JobTools::SearchPos_Common, [&] { reader.deserializeDataToMultiCommonNode(&data); }},
            {JobTools::SearchPos_Reverb,
             [&] { reader.deserializeDataToMultiReverbNode(&data, kPart); }},
            {JobTools::SearchPos_Chorus,
             [&] { reader.deserializeDataToMultiChorusNode(&data, kPart); }},
            {JobTools::SearchPos_Insertion,
             [&] { reader.deserializeDataToMultiInsertionNode(&data); }},
            {JobTools::SearchPos_MasterEq,
             [&] { reader.deserializeDataToMultiMasterEqNode(&data); }},
            {JobTools::SearchPos_MasterEffect,
             [&] { reader.deserializeDataToMultiMasterEffectNode(&data); }},
            {JobTools::SearchPos_ArpeggioCommon,
             [&] { reader.readNodeRecord(&data, into.arpeggio()->common()); }},
        };
        for (const auto& [pos, read] : records) {
            ASSERT_TRUE(reader.multiSearchHead(&data, pos, 0)) << where << " record " << pos;
            read();
        }
        for (unsigned int p = 0; p < multi.partSum; ++p) {
            ASSERT_TRUE(reader.multiSearchHead(&data, JobTools::SearchPos_Part, p)) << where;
            reader.deserializeDataToMultiPartNode(&data, p);
            ASSERT_TRUE(reader.multiSearchHead(&data, JobTools::SearchPos_ArpeggioPart, p));
            reader.readNodeRecord(&data, *into.arpeggio()->part(p));
        }
        // The last part's arpeggio record closes the file, so the end is checked here, before the
        // next searches move the position. The audio input parts lie earlier in the data and are
        // still found, so a search can also go back.
        EXPECT_EQ(data.getRemainingLength(), 0u) << where;
        for (unsigned int a = 0; a < multi.audioInputPartSum; ++a) {
            ASSERT_TRUE(reader.multiSearchHead(&data, JobTools::SearchPos_AudioInputPart, a));
            reader.deserializeDataToMultiAudioInputPartNode(&data, a);
        }
        // Every part there is, no more.
        EXPECT_FALSE(reader.multiSearchHead(&data, JobTools::SearchPos_Part, multi.partSum));
    }

    static void expectSameImages(const std::vector<ModelPart*>& read,
                                 const std::vector<ModelPart*>& written, const std::string& where) {
        // Has to hold before the loop, which indexes both lists by the size of the first.
        ASSERT_EQ(read.size(), written.size()) << where;
        for (std::size_t i = 0; i < read.size(); ++i) {
            EXPECT_EQ(imageOf(*read[i]), imageOf(*written[i])) << where << " node " << i;
        }
    }

    // The common node compared value by value, where the voice's type has the parameter. A
    // drum voice lacks some common parameters of a normal voice, and three of those have an
    // empty range (minimum 1, maximum 0) that loading moves any value out of again; they are
    // not effective, so the value a file holds there is free.
    static void expectSameCommon(VoiceParameterModel::CommonNode& read,
                                 VoiceParameterModel::CommonNode& written,
                                 const std::string& where) {
        EXPECT_EQ(imageOf(read.name), imageOf(written.name)) << where;
        EXPECT_EQ(imageOf(read.type), imageOf(written.type)) << where;
        for (unsigned int i = 0; i < read.param8.getElementSum(); ++i) {
            // A sum of 0 means the parameter has no valid value for this voice type, as with the
            // range from 1 to 0. The written side's spec decides for both, since the types have
            // been compared above.
            if (written.spec.sum(i) == 0) {
                continue;
            }
            unsigned char a = 0;
            unsigned char b = 0;
            read.param8.get(a, i, false);
            written.param8.get(b, i, false);
            EXPECT_EQ(a, b) << where << " common parameter " << i;
        }
    }

    // Every voice of the plan: the stored file is what the generator writes for it, and read
    // into new models it gives the images of the models it was written from.
    void
    expectVoicesReadBack(const std::vector<FactoryContents::Voice>& voices,
                         const std::function<std::string(const FactoryContents::Voice&)>& pathOf) {
        for (const FactoryContents::Voice& voice : voices) {
            const std::string path = pathOf(voice);
            std::unique_ptr<Data> data = openStored(path);
            ASSERT_NE(data, nullptr);
            // Writing also leaves images.models() set to this voice, which the comparisons below
            // rely on.
            const std::unique_ptr<Data> written = images.voice(voice);
            EXPECT_EQ(payloadOf(*data), payloadOf(*written)) << path;

            // A new set for each voice, so no value read for an earlier voice can stand in for a
            // record that was not read.
            TemporaryCoreModel fresh(&manager, FactoryContents::servedModelShape());
            readVoice(*data, fresh, path);
            // The shape fixes the count, not the file, so both node lists get the same length; a
            // different count in the file shows up in expectSameCommon() as common parameter 22.
            // Both normal shapes have 8 elements and differ only in the audition.
            const unsigned int elements = voice.shape == VoiceShape::Drum ? 73 : 8;
            const bool audition = voice.shape != VoiceShape::NormalWithoutAudition;
            expectSameCommon(fresh.voice(kPart)->common, images.models().voice(kPart)->common,
                             path);
            expectSameImages(voiceNodesAfterCommon(fresh, elements, audition),
                             voiceNodesAfterCommon(images.models(), elements, audition), path);
            EXPECT_EQ(nameOf(fresh.voice(kPart)->common.name), voice.name) << path;
        }
    }

    // Declared before images, which takes its address: members are built in this order and
    // destroyed in reverse, so the manager outlives its user.
    EvtSrv_vst_rack_qx::EventPortManager manager;
    ContentImages images{&manager};
};

TEST_F(FactoryContentImagesTest, PresetVoicesReadBackIntoTheModelsTheyWereWrittenFrom) {
    expectVoicesReadBack(FactoryContents::presetVoices(), [](const FactoryContents::Voice& v) {
        return "Preset/contents/voice/" + v.name + ".vce";
    });
}

TEST_F(FactoryContentImagesTest, UserVoicesReadBackIntoTheModelsTheyWereWrittenFrom) {
    expectVoicesReadBack(FactoryContents::userVoices(), [](const FactoryContents::Voice& v) {
        // The number is printed as six upper-case hex digits, so 0x3F0800 gives 3F0800-Voice.vce.
        return printed("UserTemplate/contents/current/voice/%06X-Voice.vce", v.number);
    });
}

TEST_F(FactoryContentImagesTest, MultiTemplatesReadBackIntoTheModelsTheyWereWrittenFrom) {
    const struct {
        const char* folder;
        std::vector<FactoryContents::MultiTemplate> multis;
    } sets[] = {{"Preset/contents/template/", FactoryContents::presetMultiTemplates()},
                {"Preset/contents/inittemplate/", FactoryContents::initialMultiTemplates()}};
    for (const auto& set : sets) {
        for (const FactoryContents::MultiTemplate& multi : set.multis) {
            // Three digits with leading zeros: number 7 is stored as 007-Template.mlt.
            const std::string path = set.folder + printed("%03u-Template.mlt", multi.number);
            std::unique_ptr<Data> data = openStored(path);
            ASSERT_NE(data, nullptr);
            const std::unique_ptr<Data> written = images.multiTemplate(multi);
            EXPECT_EQ(payloadOf(*data), payloadOf(*written)) << path;

            TemporaryCoreModel fresh(&manager, FactoryContents::servedModelShape());
            readMulti(*data, fresh, path);
            expectSameImages(multiNodes(fresh), multiNodes(images.models()), path);
            EXPECT_EQ(nameOf(fresh.multi()->common.name), multi.name) << path;
        }
    }
}

// What was read back holds the models' documented initial values, not just what was written.
TEST_F(FactoryContentImagesTest, StoredVoicesAndMultisCarryTheInitialValues) {
    // One normal preset voice, one preset drum kit and the first voice of the user drum bank,
    // which is expected to hold the same values as the preset kit.
    const struct {
        const char* path;
        unsigned char type;
        unsigned char elements;
        unsigned short waveNumber;
        unsigned char category;
    } voices[] = {{"Preset/contents/voice/Voice 0001.vce", 0, 8, 1, 16},
                  {"Preset/contents/voice/Drum Kit 01.vce", 1, 73, 1762, 12},
                  {"UserTemplate/contents/current/voice/3F2800-Voice.vce", 1, 73, 1762, 12}};
    for (const auto& v : voices) {
        std::unique_ptr<Data> data = openStored(v.path);
        ASSERT_NE(data, nullptr);
        TemporaryCoreModel fresh(&manager, FactoryContents::servedModelShape());
        readVoice(*data, fresh, v.path);
        VoiceParameterModel& voice = *fresh.voice(kPart);
        // Starts at 0xFF because 0 is an expected type, and a get() that wrote nothing would
        // otherwise pass. No expected element count, category or wave number is 0, so 0 serves as
        // the start value for those.
        unsigned char type = 0xFF;
        unsigned char elements = 0;
        unsigned char category = 0;
        voice.common.type.get(type, false);
        voice.common.param8.get(elements, kNumberOfElement, false);
        voice.common.param8.get(category, 0, false);
        EXPECT_EQ(type, v.type) << v.path;
        EXPECT_EQ(elements, v.elements) << v.path;
        EXPECT_EQ(category, v.category) << v.path;
        // All elements of a voice are expected to have the same wave number; the loop runs over
        // the stored count, which has just been checked.
        for (unsigned int e = 0; e < elements; ++e) {
            unsigned short wave = 0;
            voice.element(e)->param16.get(wave, kWaveNumber, false);
            EXPECT_EQ(wave, v.waveNumber) << v.path << " element " << e;
        }
        expectInitialEffect(fresh.multi()->reverb, std::string(v.path) + " reverb");
        expectInitialEffect(fresh.multi()->chorus, std::string(v.path) + " chorus");
    }

    std::unique_ptr<Data> data = openStored("Preset/contents/template/000-Template.mlt");
    ASSERT_NE(data, nullptr);
    TemporaryCoreModel fresh(&manager, FactoryContents::servedModelShape());
    readMulti(*data, fresh, "template 0");
    for (unsigned int p = 0; p < 16; ++p) {
        unsigned char bank[3] = {};
        for (unsigned int i = 0; i < 3; ++i) {
            fresh.multi()->part(p)->voice.get(bank[i], i, false);
        }
        EXPECT_EQ(bank[0], 63) << p; // preset bank 1, program 1
        EXPECT_EQ(bank[1], 0) << p;
        EXPECT_EQ(bank[2], 0) << p;
    }
    expectInitialEffect(fresh.multi()->reverb, "template 0 reverb");
    expectInitialEffect(fresh.multi()->chorus, "template 0 chorus");
}

} // namespace
} // namespace factory_contents_test
