/*
 * Checks how JobTools turns model nodes into content records and back, and what it does with
 * records it cannot use. A record is a big-endian 32-bit length followed by the node's memory
 * image, and records lie end to end in one Data buffer. The writer toolbox fills the buffer from
 * one model set, the reader toolbox applies it to the other, and the images of both sets are
 * compared. Writing and reading share one position, so it must go back to the payload's start in
 * between, and nodes must be read in the order they were written. The last three tests work
 * without a buffer.
 */
#include "cma/jobs/JobTools.h"
#include "cma/jobs/NodeWriteHolds.h"
#include "cma/model/TemporaryCoreModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/tests/support/CoreModelFixture.h"
#include "cma/tests/support/ParamBlockFixture.h"

#include "contsrv/files/Data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using ContSrv_vst_rack_qx::Data;
using ModelSrv_vst_rack_qx::ModelPart;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;
using Bytes = std::vector<unsigned char>;

// Data counts its positions from the event header, so the first payload byte is at kPayload.
// Offsets taken from the payload's start need kPayload added before they are compared with
// currentOffset().
constexpr unsigned int kPayload = EvtSrv_vst_rack_qx::EventHeaderSize;
constexpr unsigned int kParts = 16;
constexpr unsigned int kNormalElements = 8;
constexpr unsigned int kPart = 5;
// Parameters given other values in the model set the records are written from.
constexpr unsigned int kMultiVolume = 11;  // multi part "param8"
constexpr unsigned int kVoiceVolume = 23;  // voice common "param8"
constexpr unsigned int kElementLevel = 33; // element "param8"
constexpr unsigned int kWaveNumber = 0;    // element "param16"
constexpr unsigned int kReverbReturn = 0;  // reverb "param8"
constexpr unsigned int kArpeggioHold = 4;  // arpeggio part "param8"

// The node allocates the image and reports its size through the first argument. The bytes are
// copied out before the image goes back to the same node, so the result stays valid when the node
// changes later.
Bytes imageOf(ModelPart& node) {
    unsigned int size = 0;
    void* image = node.createMemoryImage(size, nullptr, ModelPartIndex_All);
    Bytes bytes(static_cast<unsigned char*>(image), static_cast<unsigned char*>(image) + size);
    node.destroyMemoryImage(image);
    return bytes;
}

// Assembles the word byte by byte, so the check does not depend on the host's byte order. The
// bytes are widened before shifting because a promoted int could not hold a value of 0x80 or more
// shifted by 24. The offset counts from the payload, not from the header.
std::uint32_t bigEndianAt(const Data& data, unsigned int payloadOffset) {
    const unsigned char* p = data.getPayload() + payloadOffset;
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// Two private model sets of the served shape, each with its own toolbox: records are written
// from the first and read into the second.
class NodeRecordsTest : public ::testing::Test {
protected:
    // Both sets get the same initialisation, so afterwards they differ in nothing but the values
    // set below. Any other difference found after a round trip comes from the records themselves.
    NodeRecordsTest() {
        for (TemporaryCoreModel* set : {&from, &to}) {
            set->multi()->initialize(false);
            set->arpeggio()->initialize(false, false, true);
            set->voice(kPart)->initialize(VoiceParameterModel::VoiceType_Normal, false);
        }
        // set() takes the value first and the index second. The last part and the last element are
        // among the changed nodes, so a loop that stops one short, or a record that shifts those
        // behind it, shows up when the images are compared.
        from.multi()->part(kParts - 1)->param8.set(42, kMultiVolume, false);
        from.multi()->reverb.getParam8().set(99, kReverbReturn, false);
        from.arpeggio()->part(3)->param8.set(2, kArpeggioHold, false);
        from.voice(kPart)->common.param8.set(77, kVoiceVolume, false);
        from.voice(kPart)->element(7)->param8.set(50, kElementLevel, false);
    }
    ~NodeRecordsTest() override { data.reset(); }

    // The order of these calls is the layout of a multi's content data, and multiSearchHead() and
    // the reading test depend on it. The part count is a bare 32-bit word without a length in
    // front. In bytes: six records make 344, the count 4, sixteen parts of 72 make 1152, two audio
    // inputs of 12 make 24, and the arpeggio records take the remaining 848 of 2372.
    void writeMulti(JobTools& tools) {
        tools.serializeDataFromMultiCommonNode(data.get());
        tools.serializeDataFromMultiReverbNode(data.get());
        tools.serializeDataFromMultiChorusNode(data.get());
        tools.serializeDataFormMultiInsertionNode(data.get());
        tools.serializeDataFromMultiMasterEqNode(data.get());
        tools.serializeDataFromMultiMasterEffectNode(data.get());
        data->write(std::uint32_t{kParts});
        for (unsigned int p = 0; p < kParts; ++p) {
            tools.serializeDataFromMultiPartNode(data.get(), p);
        }
        for (unsigned int a = 0; a < 2; ++a) {
            tools.serializeDataFromMultiAudioInputPartNode(data.get(), a);
        }
        tools.serializeDataFromArpeggioCommonNode(data.get());
        for (unsigned int p = 0; p < kParts; ++p) {
            tools.serializeDataFromArpeggioPartNode(data.get(), p);
        }
    }
    // A voice's data also carries nodes kept outside the voice model: reverb and chorus come from
    // the multi, the EQ from the multi part and the arpeggio from its own model. The element count
    // is written from the voice's own value, while the loop makes its eight calls whatever that
    // value is.
    void writeVoice(JobTools& tools, unsigned int part) {
        tools.serializeDataFromVoiceCommonNode(data.get(), part);
        tools.serializeDataFromVoiceInsertionNode(data.get(), part);
        tools.serializeDataFromMultiReverbNode(data.get());
        tools.serializeDataFromMultiChorusNode(data.get());
        tools.serializeDataFromVoiceElementSum(data.get(), part);
        for (unsigned int e = 0; e < kNormalElements; ++e) {
            tools.serializeDataFromVoiceElementNode(data.get(), part, e);
        }
        tools.serializeDataFromMultiPartEqNode(data.get(), part);
        tools.serializeDataFromArpeggioCommonNode(data.get());
        tools.serializeDataFromArpeggioPartNode(data.get(), part);
        tools.serializeDataFromVoiceAuditionNode(data.get(), part);
    }

    // The nodes a multi's content data holds, in the set given.
    std::vector<ModelPart*> multiNodes(TemporaryCoreModel& set) {
        MultiParameterModel& m = *set.multi();
        std::vector<ModelPart*> nodes = {&m.common,    &m.reverb,   &m.chorus,
                                         &m.insertion, &m.masterEq, &m.masterEffect};
        for (unsigned int p = 0; p < kParts; ++p) {
            nodes.push_back(m.part(p));
        }
        nodes.push_back(m.audioInputPart(0));
        nodes.push_back(m.audioInputPart(1));
        nodes.push_back(&set.arpeggio()->common());
        for (unsigned int p = 0; p < kParts; ++p) {
            nodes.push_back(set.arpeggio()->part(p));
        }
        return nodes;
    }
    // Gathers the nodes from the three models that writeVoice() draws on. The element count word
    // has no node of its own here; it is checked through the voice's common image.
    std::vector<ModelPart*> voiceNodes(TemporaryCoreModel& set, unsigned int part) {
        VoiceParameterModel& v = *set.voice(part);
        std::vector<ModelPart*> nodes = {&v.common, &v.insertion, &set.multi()->reverb,
                                         &set.multi()->chorus};
        for (unsigned int e = 0; e < kNormalElements; ++e) {
            nodes.push_back(v.element(e));
        }
        nodes.push_back(&set.multi()->part(part)->eq);
        nodes.push_back(&set.arpeggio()->common());
        nodes.push_back(set.arpeggio()->part(part));
        nodes.push_back(&v.audition);
        return nodes;
    }
    static std::vector<Bytes> images(const std::vector<ModelPart*>& nodes) {
        std::vector<Bytes> out;
        for (ModelPart* node : nodes) {
            out.push_back(imageOf(*node));
        }
        return out;
    }

    // The order of declaration matters. The sets are built with the address of the manager and the
    // toolboxes with the addresses of the sets, so each must come after what it points to, and
    // destruction runs the other way round.
    InProcessPorts environment;
    EvtSrv_vst_rack_qx::EventPortManager manager;
    TemporaryCoreModel from{&manager, servedCoreModelSpec(false)};
    TemporaryCoreModel to{&manager, servedCoreModelSpec(false)};
    JobTools writer{&from, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &manager};
    JobTools reader{&to, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &manager};
    std::unique_ptr<Data> data = std::make_unique<Data>();
};

// The sets must differ before reading, or the equality at the end would hold even if nothing had
// been read. The word at 344 follows six records: 6 * 4 length bytes plus 68 + 48 + 48 + 88 + 20 +
// 48 image bytes.
TEST_F(NodeRecordsTest, AWholeMultiIsLengthAndImageRecordsAndReadsBackIntoAnotherSet) {
    writeMulti(writer);
    EXPECT_EQ(data->getPayloadLength(), 2372u);
    EXPECT_EQ(bigEndianAt(*data, 0), 68u);
    EXPECT_EQ(bigEndianAt(*data, 344), kParts);
    EXPECT_NE(images(multiNodes(from)), images(multiNodes(to)));

    // Writing left the position behind the last record, so it is set back to the first payload
    // byte.
    data->seek(kPayload, 0);
    reader.deserializeDataToMultiCommonNode(data.get());
    reader.deserializeDataToMultiReverbNode(data.get(), 0);
    reader.deserializeDataToMultiChorusNode(data.get(), 0);
    reader.deserializeDataToMultiInsertionNode(data.get());
    reader.deserializeDataToMultiMasterEqNode(data.get());
    reader.deserializeDataToMultiMasterEffectNode(data.get());
    std::uint32_t parts = 0;
    // Asserted rather than expected, because the count bounds the loops below and a wrong one
    // would lead to parts that do not exist.
    ASSERT_EQ(data->read(&parts), 1u);
    ASSERT_EQ(parts, kParts);
    for (unsigned int p = 0; p < parts; ++p) {
        reader.deserializeDataToMultiPartNode(data.get(), p);
    }
    reader.deserializeDataToMultiAudioInputPartNode(data.get(), 0);
    reader.deserializeDataToMultiAudioInputPartNode(data.get(), 1);
    reader.readNodeRecord(data.get(), to.arpeggio()->common());
    for (unsigned int p = 0; p < parts; ++p) {
        reader.readNodeRecord(data.get(), *to.arpeggio()->part(p));
    }
    // Nothing left over means the reader took exactly as many bytes as the writer produced. The
    // images alone would not show a surplus at the end.
    EXPECT_EQ(data->getRemainingLength(), 0u);
    EXPECT_EQ(images(multiNodes(to)), images(multiNodes(from)));
}

TEST_F(NodeRecordsTest, ANormalVoiceIsItsRecordsWithTheElementCountAndReadsBack) {
    writeVoice(writer, kPart);
    EXPECT_EQ(data->getPayloadLength(), 1652u);
    EXPECT_EQ(bigEndianAt(*data, 0), 124u);
    // Behind common, insertion, reverb and chorus: "Number of Element".
    EXPECT_EQ(bigEndianAt(*data, 4 + 124 + 4 + 168 + 4 + 48 + 4 + 48), kNormalElements);
    EXPECT_NE(images(voiceNodes(from, kPart)), images(voiceNodes(to, kPart)));

    data->seek(kPayload, 0);
    reader.readNodeRecord(data.get(), to.voice(kPart)->common);
    reader.deserializeDataToVoiceInsertionNode(data.get(), kPart);
    reader.deserializeDataToMultiReverbNode(data.get(), kPart);
    reader.deserializeDataToMultiChorusNode(data.get(), kPart);
    std::uint32_t elements = 0;
    ASSERT_EQ(data->read(&elements), 1u);
    // The count read from the data drives this loop, as a wrong number of element records would
    // make the EQ and arpeggio reads start at the wrong place.
    for (unsigned int e = 0; e < elements; ++e) {
        reader.deserializeDataToVoiceElementNode(data.get(), kPart, e);
    }
    reader.deserializeDataToMultiPartEqNode(data.get(), kPart);
    reader.readNodeRecord(data.get(), to.arpeggio()->common());
    reader.readNodeRecord(data.get(), *to.arpeggio()->part(kPart));
    reader.readNodeRecord(data.get(), to.voice(kPart)->audition);
    EXPECT_EQ(data->getRemainingLength(), 0u);
    EXPECT_EQ(images(voiceNodes(to, kPart)), images(voiceNodes(from, kPart)));
}

// One search and its outcome. The offset counts from the payload's start and is ignored when found
// is false.
struct SearchCase {
    JobTools::SearchPos pos;
    unsigned int index;
    bool found;
    unsigned int payloadOffset;
};

TEST_F(NodeRecordsTest, SearchHeadsLandOnTheirRecordOrSayNo) {
    writeMulti(writer);
    // Six records of 4 + 68, 48, 48, 88, 20, 48 bytes, then the part count.
    const unsigned int firstPart = 6 * 4 + 68 + 48 + 48 + 88 + 20 + 48 + 4;
    // With firstPart at 348, the audio inputs start at 348 + 16 * 72 = 1500, and the second one is
    // at 1512.
    const unsigned int firstAudio = firstPart + kParts * (4 + 68);
    // The cases take the last valid index and the first one beyond it: part 15 lies at 348 + 15 *
    // 72 = 1428, part 16 is refused. PartEq and Element are positions of the voice layout, so a
    // multi search refuses them even at index 0.
    for (const SearchCase& c : {
             SearchCase{JobTools::SearchPos_Common, 0, true, 0},
             SearchCase{JobTools::SearchPos_MasterEffect, 0, true, firstPart - 4 - 52},
             SearchCase{JobTools::SearchPos_Part, 15, true, firstPart + 15 * 72},
             SearchCase{JobTools::SearchPos_Part, 16, false, 0},
             SearchCase{JobTools::SearchPos_AudioInputPart, 1, true, firstAudio + 12},
             SearchCase{JobTools::SearchPos_AudioInputPart, 2, false, 0},
             SearchCase{JobTools::SearchPos_ArpeggioPart, 15, true, 2372 - 52},
             SearchCase{JobTools::SearchPos_PartEq, 0, false, 0},
             SearchCase{JobTools::SearchPos_Element, 0, false, 0},
         }) {
        SCOPED_TRACE(testing::Message() << "position " << c.pos << " index " << c.index);
        // The first search runs with the position still at the end of the written data and must
        // land at offset 0, so a search cannot rely on where the position was before.
        EXPECT_EQ(writer.multiSearchHead(data.get(), c.pos, c.index), c.found);
        if (c.found) {
            EXPECT_EQ(data->currentOffset(0), kPayload + c.payloadOffset);
        }
    }

    // The voice needs a fresh buffer, since its records would otherwise be appended behind the
    // multi's.
    data = std::make_unique<Data>();
    writeVoice(writer, kPart);
    EXPECT_TRUE(writer.voiceSearchHead(data.get(), JobTools::SearchPos_Element, 7));
    EXPECT_FALSE(writer.voiceSearchHead(data.get(), JobTools::SearchPos_Element, 8));
    EXPECT_FALSE(writer.voiceSearchHead(data.get(), JobTools::SearchPos_MasterEq, 0));
    EXPECT_TRUE(writer.voiceSearchHead(data.get(), JobTools::SearchPos_ArpeggioPart, kPart));
    // The arpeggio part is the last record but one: 1652 less 12 for the audition record and 52
    // for its own gives 1588. The data holds a single arpeggio part record, although the index
    // passed is the part number 5.
    EXPECT_EQ(data->currentOffset(0), kPayload + 1652 - 12 - 52);

    // A voice without elements has no element record to find.
    from.voice(kPart)->common.param8.set(0, 22, false);
    data = std::make_unique<Data>();
    writeVoice(writer, kPart);
    // The element records are still requested by writeVoice(), but the search goes by the count of
    // 0. For the EQ the test checks that it is found, not at which offset.
    EXPECT_FALSE(writer.voiceSearchHead(data.get(), JobTools::SearchPos_Element, 0));
    EXPECT_TRUE(writer.voiceSearchHead(data.get(), JobTools::SearchPos_PartEq, 0));
}

// A record that cannot be applied must leave its node as it was. If its length is plausible, it
// must also be stepped over completely, so that the next record is read from its true start.
TEST_F(NodeRecordsTest, RecordsThatDoNotFitAreNotAppliedAndDoNotShiftTheNextOnes) {
    const Bytes common = imageOf(to.multi()->common);
    from.multi()->masterEq.getParam8().set(5, 0, false);
    // Guards the test itself: if 5 were the initial value, applying the master EQ record would
    // change nothing that could be seen.
    ASSERT_NE(imageOf(from.multi()->masterEq), imageOf(to.multi()->masterEq));
    // A record too short for the common node, a whole master EQ record, then a length that runs
    // far past the payload.
    data->write(std::uint32_t{4});
    data->write(std::uint32_t{0xFFFFFFFF});
    writer.serializeDataFromMultiMasterEqNode(data.get());
    // The first record takes 8 bytes and the master EQ record 4 + 20, so this is 32 bytes into the
    // payload. The length written here is chosen to overflow: the image would start at 36, and 36
    // + 0xFFFFFFF0 wraps to 20 in 32 bits, which would look like an end inside the payload.
    const unsigned int runaway = data->currentOffset(0);
    data->write(std::uint32_t{0xFFFFFFF0});
    data->write(std::uint32_t{0});

    data->seek(kPayload, 0);
    reader.deserializeDataToMultiCommonNode(data.get());
    EXPECT_EQ(imageOf(to.multi()->common), common);
    reader.deserializeDataToMultiMasterEqNode(data.get());
    EXPECT_EQ(reader.getImageLength(), 20u);
    EXPECT_EQ(imageOf(to.multi()->masterEq), imageOf(from.multi()->masterEq));
    // Stopping exactly at the next length word shows that the short record was skipped by its own
    // length of 4, not by the 68 bytes the common node has.
    EXPECT_EQ(data->currentOffset(0), runaway);

    from.multi()->masterEq.getParam8().set(6, 0, false);
    const Bytes masterEq = imageOf(to.multi()->masterEq);
    reader.deserializeDataToMultiMasterEqNode(data.get());
    EXPECT_EQ(imageOf(to.multi()->masterEq), masterEq);
    // The refused read may have moved the position, so it is set back to put the same length word
    // before skipNodeRecord().
    data->seek(runaway, 0);
    EXPECT_FALSE(reader.skipNodeRecord(data.get()));
    // The parts lie behind six records and the walk meets the oversized length in the third, so
    // there is no part to find.
    EXPECT_FALSE(reader.multiSearchHead(data.get(), JobTools::SearchPos_Part, 0));

    // A buffer opened for reading takes no record.
    Data readOnly(ContSrv_vst_rack_qx::OpenMode_Read, 0);
    writer.serializeDataFromMultiCommonNode(&readOnly);
    EXPECT_EQ(readOnly.getPayloadLength(), 0u);
}

// Skipping with a null buffer is not a plain no-op. The node keeps its values, but subscribers are
// told of them again.
TEST_F(NodeRecordsTest, SkippingWithoutDataSendsTheLiveValuesAgain) {
    ChangeOriginRecorder heard;
    ModelParams<unsigned char>& common = to.voice(kPart)->common.param8;
    common.subscribe(&heard, false, ModelPartIndex_All);
    const Bytes before = imageOf(to.voice(kPart)->common);

    reader.skipDataToVoiceCommonNode(nullptr, kPart);
    unsigned int updatable = 0;
    // The expected count comes from the spec and not from the block's size, because an index whose
    // updates are disabled is not announced.
    for (unsigned int i = 0; i < common.getElementSum(); ++i) {
        updatable += common.getSpec()->isEnableUpdate(i) ? 1 : 0;
    }
    EXPECT_GT(updatable, 0u);
    EXPECT_EQ(heard.calls.size(), updatable);
    EXPECT_EQ(imageOf(to.voice(kPart)->common), before);
    // The recorder is local to the test while the model set belongs to the fixture, so the block
    // must let go of it before it is destroyed.
    common.unsubscribe(&heard, false);
}

TEST_F(NodeRecordsTest, AnElementResetKeepsItsWaveformUnlessFull) {
    VoiceParameterModel::ElementNode& element = *to.voice(kPart)->element(2);
    element.param8.set(50, kElementLevel, false);
    element.param16.set(500, kWaveNumber, false);

    reader.initializeDataToVoiceElementNode(kPart, 2, false);
    // initial() answers for the block's current index, so that index must be selected first.
    element.param8.setCurrentIndex(kElementLevel);
    EXPECT_EQ(valueOf(element.param8, kElementLevel), element.param8.initial());
    EXPECT_EQ(valueOf(element.param16, kWaveNumber), 500);

    reader.initializeDataToVoiceElementNode(kPart, 2, true);
    element.param16.setCurrentIndex(kWaveNumber);
    EXPECT_EQ(valueOf(element.param16, kWaveNumber), element.param16.initial());
    // Makes sure 500 is not the initial wave number, without which the two resets could not be
    // told apart.
    EXPECT_NE(valueOf(element.param16, kWaveNumber), 500);
}

// The reset writes the whole element block at once; its rules and subscribers must hear it, and
// the block must end, exactly as when each value is set in turn (the wave selection kept and
// written again unless the reset is full).
TEST_F(NodeRecordsTest, AnElementResetIsHeardAsSettingEachValueInTurn) {
    constexpr unsigned int kElement = 2;
    constexpr unsigned int kWaveSelect = 1;
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full" : "keeping the waveform");
        // Created anew in each pass, so the recordings of one kind of reset do not run into those
        // of the other.
        RecordingUpdater<unsigned char> oneByOne;
        RecordingUpdater<unsigned char> atOnce;
        // Both elements start from the same values, and the updaters subscribe after these writes,
        // so what they record begins with the reset. They subscribe to param8 alone; a difference
        // in param16 shows up in the image comparison.
        for (auto [set, heard] : {std::pair{&from, &oneByOne}, std::pair{&to, &atOnce}}) {
            VoiceParameterModel::ElementNode& element = *set->voice(kPart)->element(kElement);
            element.param8.set(50, kElementLevel, false);
            element.param8.set(1, kWaveSelect, false);
            element.param16.set(500, kWaveNumber, false);
            element.param8.subscribe(heard, false, ModelPartIndex_All);
        }

        VoiceParameterModel::ElementNode& reference = *from.voice(kPart)->element(kElement);
        {
            // The hold ends with this block, before the reference is compared with the element
            // that was reset at once.
            ElementRulesHold hold(writer, reference, kPart, kElement);
            for (unsigned int i = 0; i < reference.param8.getElementSum(); ++i) {
                unsigned char value = 0;
                // When the waveform is kept, the wave selection is still written, with the value
                // it already has. Leaving the write out would make the reference announce less
                // than the reset does.
                if (full || i != kWaveSelect) {
                    reference.param8.setCurrentIndex(i);
                    value = reference.param8.initial();
                } else {
                    reference.param8.get(value, i, false);
                }
                reference.param8.set(value, i, true);
            }
            // The wave number follows the complete 8-bit block, so the wave selection is already
            // in place when it is set.
            reference.param16.setCurrentIndex(kWaveNumber);
            unsigned short wave = reference.param16.initial();
            if (!full) {
                reference.param16.get(wave, kWaveNumber, false);
            }
            reference.param16.set(wave, kWaveNumber, true);
        }
        reader.initializeDataToVoiceElementNode(kPart, kElement, full);

        VoiceParameterModel::ElementNode& element = *to.voice(kPart)->element(kElement);
        EXPECT_EQ(imageOf(element), imageOf(reference));
        // Two silent updaters would compare equal, so there must be something recorded first.
        EXPECT_FALSE(atOnce.values.empty());
        EXPECT_EQ(atOnce.values, oneByOne.values);
        reference.param8.unsubscribe(&oneByOne, false);
        element.param8.unsubscribe(&atOnce, false);
    }
}

} // namespace
} // namespace cma_test
