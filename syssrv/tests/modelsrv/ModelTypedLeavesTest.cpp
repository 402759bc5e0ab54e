#include "syssrv/tests/support/ModelTestTrees.h"

#include "syssrv/modelsrv/ModelNodeArray.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

using namespace ModelTest;

namespace {

// Byte-wide steps whose count is fixed by the owner, as variable arrays are.
class ThreeSteps : public ModelLeaves<unsigned char, 0u> {
public:
    ThreeSteps(ModelPart* parent, const char* name) : ModelLeaves(parent, name) {
        setElementSum(3);
    }
};

class Part : public ModelNode {
public:
    Part(ModelPart* parent, const char* name) : ModelNode(parent, name) {}
    ModelLeaf<unsigned char> note{this, "note"};
    ModelLeafString<8> label{this, "label"};
};

class TypedTree : public ModelRoot {
public:
    explicit TypedTree(EvtSrv_vst_rack_qx::EventPortManager* manager) : ModelRoot(manager) {}
    ThreeSteps steps{this, "steps"};
    ModelLeafString<8> shortText{this, "short"};
    ModelLeafString<32> text{this, "text"};
    ClampedLeaf volume{this, "volume"};
    ModelNodeArray<Part, 3> parts{this, "parts"};
};

std::vector<unsigned char> payloadOf(MemoryHolder& holder) {
    return {holder.getData() + 28, holder.getData() + holder.getLength()};
}

class ModelTypedLeavesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(tree.startAsLocalServer("Model_Typed", true), ModelResult_Success);
    }

    std::unique_ptr<EvtSrv_vst_rack_qx::EventPortManager> manager{makeManager()};
    TypedTree tree{manager.get()};
};

TEST_F(ModelTypedLeavesTest, ByteArraysTakeAFourByteFieldPerElement) {
    for (unsigned int i = 0; i < 3; ++i) {
        tree.steps.set(static_cast<unsigned char>(10 + i), i, false);
    }
    EXPECT_EQ(tree.steps.getMemorySize(ModelPartIndex_All), 3u);
    MemoryHolder holder(996);
    ASSERT_EQ(tree.steps.save(holder, ModelPartIndex_All), ModelResult_Success);
    EXPECT_EQ(payloadOf(holder),
              (std::vector<unsigned char>{10, 0, 0, 0, 11, 0, 0, 0, 12, 0, 0, 0}));
    std::ostringstream out;
    tree.steps.save(out, ModelPartIndex_All);
    EXPECT_EQ(out.str(), "10 11 12 ");

    // Each element of a whole-array write is corrected, compared and announced on its own.
    auto* recorder = new Recorder<unsigned char>;
    tree.steps.subscribe(recorder, false, ModelPartIndex_All);
    std::istringstream in("10 300 13 ");
    ASSERT_EQ(tree.steps.load(in, false, ModelPartIndex_All), ModelResult_Success);
    using Values = std::vector<std::pair<unsigned char, unsigned int>>;
    EXPECT_EQ(recorder->values, (Values{{44, 1}, {13, 2}}));

    // An index past the count addresses nothing.
    EXPECT_EQ(tree.steps.getMemorySize(3), 0u);
    EXPECT_EQ(tree.steps.set(1, 3, false), 22u);
    MemoryHolder shortPayload(996);
    shortPayload.writeU8(1);
    EXPECT_EQ(tree.steps.load(shortPayload, false, ModelPartIndex_All), ModelResult_Failure);
}

TEST_F(ModelTypedLeavesTest, ElementNamesNeedANameTable) {
    std::vector<std::string> names;
    EXPECT_EQ(tree.steps.getElementNames(names), ModelResult_NotSupported);
    static const char* const table[] = {"low", "high"};
    ModelLeaves<unsigned int, 2u> pair(nullptr, "pair", table);
    EXPECT_EQ(pair.getElementNames(names), ModelResult_Success);
    EXPECT_EQ(names, (std::vector<std::string>{"low", "high"}));
    ModelLeaves<unsigned char, 0u> empty(nullptr, "empty", table);
    EXPECT_EQ(empty.getElementNames(names), ModelResult_Success);
    EXPECT_EQ(names.size(), 2u);
}

TEST_F(ModelTypedLeavesTest, TextsCountTheirTerminatorAndAreCutToFit) {
    MemoryHolder holder(996);
    ASSERT_EQ(tree.text.save(holder, ModelPartIndex_All), ModelResult_Success);
    EXPECT_EQ(payloadOf(holder), (std::vector<unsigned char>{1, 0, 0, 0, 0, 0, 0, 0}));
    std::ostringstream out;
    tree.text.save(out, ModelPartIndex_All);
    EXPECT_EQ(out.str(), "0  ");

    auto* recorder = new Recorder<char*>;
    tree.shortText.subscribe(recorder, false, ModelPartIndex_All);
    MemoryHolder longText(996);
    const char twenty[] = "abcdefghijklmnopqrst";
    longText.writeU32(sizeof twenty);
    longText.writeBytes(twenty, sizeof twenty);
    ASSERT_EQ(tree.shortText.load(longText, false, ModelPartIndex_All), ModelResult_Success);
    ASSERT_EQ(recorder->texts, (std::vector<std::string>{"abcdefg"}));

    // In the text form the surplus is read but not kept, and the next item still parses.
    std::istringstream in("11 Saw Lead 2 1 steps 1 2 3 0 ");
    ASSERT_EQ(tree.shortText.load(in, false, ModelPartIndex_All), ModelResult_Success);
    EXPECT_EQ(recorder->texts.back(), "Saw Lea");
    unsigned int tag = 0;
    in >> tag;
    EXPECT_EQ(tag, 1u);

    MemoryHolder pastEnd(996);
    pastEnd.writeU32(40);
    pastEnd.writeBytes("abcd", 4);
    EXPECT_EQ(tree.shortText.load(pastEnd, false, ModelPartIndex_All), ModelResult_Failure);
    EXPECT_EQ(recorder->texts.size(), 2u);
}

TEST_F(ModelTypedLeavesTest, LimitedLeavesClampWhatTheyStore) {
    auto* recorder = new Recorder<unsigned char>;
    tree.volume.subscribe(recorder, false, ModelPartIndex_All);
    EXPECT_EQ(tree.volume.set(200, false), 1u);
    unsigned char value = 0;
    tree.volume.get(value, false);
    EXPECT_EQ(value, 127);
    ASSERT_EQ(recorder->values.size(), 1u);
    EXPECT_EQ(recorder->values[0].first, 127);
    unsigned char limit = 0;
    EXPECT_EQ(tree.volume.maximum(limit), 1u);
    EXPECT_EQ(limit, 127);
    ModelLeaf<unsigned char> plain(nullptr, "plain");
    EXPECT_EQ(plain.maximum(limit), 0u);
}

TEST_F(ModelTypedLeavesTest, UpdatersSubscribeOnceAndGetTheirOwnInitialValue) {
    tree.volume.set(40, false);
    auto* first = new Recorder<unsigned char>;
    auto* second = new Recorder<unsigned char>;
    EXPECT_EQ(tree.volume.subscribe(first, false, ModelPartIndex_All), ModelResult_Success);
    EXPECT_EQ(tree.volume.getSubscribers()->size(), 1u);
    // A repeated subscription of a served part changes nothing and says so.
    EXPECT_EQ(tree.volume.subscribe(second, true, ModelPartIndex_All), ModelResult_NotSupported);
    EXPECT_TRUE(first->values.empty());
    ASSERT_EQ(second->values.size(), 1u);
    EXPECT_EQ(second->values[0].first, 40);
    EXPECT_EQ(tree.volume.getUpdaterSum(), 2u);

    EXPECT_EQ(tree.volume.unsubscribe(first, true), ModelResult_Success);
    EXPECT_EQ(tree.volume.getSubscribers()->size(), 1u);
    EXPECT_EQ(tree.volume.unsubscribe(nullptr, true), ModelResult_Success);
    EXPECT_TRUE(tree.volume.getSubscribers()->empty());
    EXPECT_EQ(tree.volume.getUpdaterSum(), 0u);
}

TEST_F(ModelTypedLeavesTest, NodeArraysNumberTheirChildren) {
    ASSERT_EQ(tree.parts.getCount(), 3u);
    for (unsigned int i = 0; i < 3; ++i) {
        EXPECT_EQ(tree.parts[i].getId(), i);
        EXPECT_EQ(tree.parts.getChildPart(i), &tree.parts[i]);
    }
    EXPECT_EQ(tree.parts.getMemorySize(ModelPartIndex_All), 3u * (4u + 8u));
    tree.parts[2].note.set(64, false);
    char label[8] = "Bass";
    tree.parts[2].label.setToServer(label, ModelPartIndex_All, &tree, false);

    MemoryHolder holder(996);
    ASSERT_EQ(tree.parts.save(holder, ModelPartIndex_All), ModelResult_Success);
    tree.parts[2].note.set(1, false);
    ASSERT_EQ(tree.parts.load(holder, false, ModelPartIndex_All), ModelResult_Success);
    unsigned char note = 0;
    tree.parts[2].note.get(note, false);
    EXPECT_EQ(note, 64);

    unsigned int size = 0;
    void* image = tree.parts.createMemoryImage(size, nullptr, ModelPartIndex_All);
    ASSERT_EQ(size, 36u);
    EXPECT_EQ(static_cast<unsigned char*>(image)[24], 64);
    EXPECT_STREQ(static_cast<char*>(image) + 28, "Bass");
    // A short image is refused rather than read past its end.
    static_cast<unsigned char*>(image)[24] = 65;
    tree.parts.setMemoryImage(image, size - 1, false, ModelPartIndex_All);
    tree.parts[2].note.get(note, false);
    EXPECT_EQ(note, 64);
    tree.parts.setMemoryImage(image, size, false, ModelPartIndex_All);
    tree.parts[2].note.get(note, false);
    EXPECT_EQ(note, 65);
    tree.parts.destroyMemoryImage(image);
}

TEST_F(ModelTypedLeavesTest, ImagePaddingIsZeroWhateverTheBufferHeld) {
    tree.parts[1].note.set(7, false);
    // A reused buffer full of stale bytes: none of them may survive in the padding.
    void* stale = std::malloc(64);
    std::memset(stale, 0xAA, 64);
    unsigned int size = 0;
    auto* image =
        static_cast<unsigned char*>(tree.parts.createMemoryImage(size, stale, ModelPartIndex_All));
    ASSERT_EQ(size, 36u);
    EXPECT_EQ(image[12], 7);
    for (unsigned int part = 0; part < 3; ++part) {
        for (unsigned int pad = 1; pad < 4; ++pad) {
            EXPECT_EQ(image[part * 12 + pad], 0) << part << " " << pad;
        }
    }
    tree.parts.destroyMemoryImage(image);
}

} // namespace

namespace {

// Bytes whose value 0xFF cannot be written in either form.
class PickySteps : public ModelLeaves<unsigned char, 3u> {
public:
    using ModelLeaves::ModelLeaves;
    unsigned int encodeChild(MemoryHolder& holder, const void* value) override {
        if (*static_cast<const unsigned char*>(value) == 0xFF) {
            return ModelResult_Failure;
        }
        return ModelLeaves::encodeChild(holder, value);
    }
    unsigned int toStringChild(std::ostringstream& out, const void* value,
                               unsigned int index) override {
        if (*static_cast<const unsigned char*>(value) == 0xFF) {
            return ModelResult_Failure;
        }
        return ModelLeaves::toStringChild(out, value, index);
    }
};

class PickyTree : public ModelRoot {
public:
    explicit PickyTree(EvtSrv_vst_rack_qx::EventPortManager* manager) : ModelRoot(manager) {}
    PickySteps steps{this, "steps"};
};

} // namespace

TEST(ModelTypedLeavesWrite, AWholeArrayIsWrittenPastAnElementThatFails) {
    std::unique_ptr<EvtSrv_vst_rack_qx::EventPortManager> manager{makeManager()};
    PickyTree tree{manager.get()};
    ASSERT_EQ(tree.startAsLocalServer("Model_Picky", true), ModelResult_Success);
    const unsigned char values[] = {5, 0xFF, 7};
    for (unsigned int i = 0; i < 3; ++i) {
        tree.steps.set(values[i], i, false);
    }
    MemoryHolder holder(996);
    EXPECT_EQ(tree.steps.serialize(holder, ModelPartIndex_All), 1u);
    EXPECT_EQ(payloadOf(holder), (std::vector<unsigned char>{5, 0, 0, 0, 7, 0, 0, 0}));
    std::ostringstream out;
    EXPECT_EQ(tree.steps.serialize(out, ModelPartIndex_All), 1u);
    EXPECT_EQ(out.str(), "5 7 ");
    // One element alone still reports its failure.
    EXPECT_EQ(tree.steps.serialize(out, 1), 22u);
}
