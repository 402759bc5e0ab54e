/*
 * Tests the tree of model parts: how children get ids and are found by them, how a part finds its
 * root, how sizes and memory images are laid out, and how values are saved and loaded. The plain
 * tests build small trees by hand, and where values matter they bind them to a local image with
 * init. The served tests use a PatchTree started as a local server, so that subscribers and
 * loading work as in use. Ids run through all of it: lookups, binary holders and the text form
 * refer to a child by its id, the text form also by its name.
 */
#include "syssrv/tests/support/ModelTestTrees.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace ModelTest;

namespace {

TEST(ModelNodeTree, ChildIdsAreGivenInOrderAndNeverReused) {
    ModelNode node(nullptr, "node");
    auto first = std::make_unique<ModelLeaf<unsigned char>>(&node, "a");
    auto second = std::make_unique<ModelLeaf<unsigned char>>(&node, "b");
    EXPECT_EQ(first->getId(), 0u);
    EXPECT_EQ(second->getId(), 1u);
    EXPECT_EQ(first->getParentNode(), &node);

    // Destroying a child takes it out of its parent, so its id 0 finds nothing from here on.
    first.reset();
    EXPECT_EQ(node.getChildPart(0), nullptr);
    ModelLeaf<unsigned char> third(&node, "c");
    // The next id is 2 and not the freed 0, so an id kept from before cannot come to mean another
    // part.
    EXPECT_EQ(third.getId(), 2u);
    std::vector<unsigned int> ids;
    EXPECT_EQ(node.getChildIds(ids), ModelResult_Success);
    EXPECT_EQ(ids, (std::vector<unsigned int>{1, 2}));

    ModelLeaf<unsigned char> stranger(nullptr, "x");
    // Without a parent a part has no id, only the void one. The node also refuses to remove a part
    // that is not its child.
    EXPECT_EQ(stranger.getId(), ModelPartId_Void);
    EXPECT_EQ(node.remove(&stranger), ModelResult_Failure);
    EXPECT_EQ(stranger.getRoot(), nullptr);
    // A leaf cannot have children, so the question itself is not supported, which differs from a
    // node with an empty list.
    EXPECT_EQ(stranger.getChildIds(ids), ModelResult_NotSupported);
}

// Every write asks its part for the root; the answer follows the part when a node above it
// moves to another tree, leaves it, or its tree goes.
TEST(ModelNodeTree, TheRootFollowsAPartThatMoves) {
    std::unique_ptr<EvtSrv_vst_rack_qx::EventPortManager> manager{makeManager()};
    ModelRoot first(manager.get());
    // Held by pointer so that this tree can be destroyed in the middle of the test.
    auto second = std::make_unique<ModelRoot>(manager.get());
    ModelNode node(&first, "node");
    ModelNode inner(&node, "inner");
    ModelLeaf<unsigned char> leaf(&inner, "leaf");
    EXPECT_EQ(leaf.getRoot(), &first);
    // Asked twice, so that the moves below are also checked against a root that has been given out
    // before.
    EXPECT_EQ(leaf.getRoot(), &first);

    ASSERT_EQ(first.remove(&node), ModelResult_Success);
    // The leaf is still below inner and node, but the chain above node is cut, so neither of them
    // reaches a root.
    EXPECT_EQ(leaf.getRoot(), nullptr);
    EXPECT_EQ(inner.getRoot(), nullptr);
    ASSERT_EQ(second->add(&node), ModelResult_Success);
    EXPECT_EQ(leaf.getRoot(), second.get());
    // A node that is no root at the top gives no root.
    ModelNode top(nullptr, "top");
    ASSERT_EQ(second->remove(&node), ModelResult_Success);
    ASSERT_EQ(top.add(&node), ModelResult_Success);
    EXPECT_EQ(leaf.getRoot(), nullptr);
    ASSERT_EQ(top.remove(&node), ModelResult_Success);
    ASSERT_EQ(second->add(&node), ModelResult_Success);
    EXPECT_EQ(leaf.getRoot(), second.get());
    // A leaf that joins below the moved node finds the same root.
    ModelLeaf<unsigned short> late(&inner, "late");
    EXPECT_EQ(late.getRoot(), second.get());
    // The node is taken out before its tree is destroyed, so it lives on and can join the first
    // tree again.
    ASSERT_EQ(second->remove(&node), ModelResult_Success);
    second.reset();
    EXPECT_EQ(leaf.getRoot(), nullptr);
    ASSERT_EQ(first.add(&node), ModelResult_Success);
    EXPECT_EQ(late.getRoot(), &first);
}

// A mirror adopts its children under the server's ids, which may come in any order.
class AdoptingNode : public ModelNode {
public:
    using ModelNode::adoptChild;
    using ModelNode::ModelNode;
};

TEST(ModelNodeTree, ChildrenAreFoundByIdInAnyOrderOfJoining) {
    struct Case {
        const char* name;
        std::vector<unsigned int> ids;
    };
    // The ids come rising, falling and mixed, with gaps, so lookup cannot rely on an id being a
    // position in the list or on children being appended in order.
    const Case cases[] = {{"rising", {0, 1, 2, 7, 8, 300}},
                          {"falling", {9, 4, 2, 0}},
                          {"rising then lower", {3, 5, 6, 1, 9}},
                          {"one", {5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdoptingNode node(nullptr, "node");
        // Declared after the node, so the leaves are destroyed while their parent still exists.
        std::vector<std::unique_ptr<ModelLeaf<unsigned char>>> leaves;
        for (unsigned int id : c.ids) {
            // Created without a parent, as joining through the constructor would give the leaf the
            // node's next id and not the one adopted here.
            leaves.push_back(std::make_unique<ModelLeaf<unsigned char>>(nullptr, "leaf"));
            node.adoptChild(leaves.back().get(), id);
        }
        for (std::size_t i = 0; i < c.ids.size(); ++i) {
            EXPECT_EQ(node.getChildPart(c.ids[i]), leaves[i].get()) << c.ids[i];
        }
        // None of these ids is in any case: 299 and 301 lie beside 300, and 10 lies just above 9.
        // They are checked before the late leaf joins, which does take 10 or 301 in some cases.
        for (unsigned int absent : {10u, 299u, 301u, ModelPartId_Void}) {
            EXPECT_EQ(node.getChildPart(absent), nullptr) << absent;
        }
        // A child that leaves is no longer found, and the others still are.
        ASSERT_EQ(node.remove(leaves.front().get()), ModelResult_Success);
        EXPECT_EQ(node.getChildPart(c.ids.front()), nullptr);
        for (std::size_t i = 1; i < c.ids.size(); ++i) {
            EXPECT_EQ(node.getChildPart(c.ids[i]), leaves[i].get()) << c.ids[i];
        }
        // One that joins afterwards takes the next id after the last adopted.
        ModelLeaf<unsigned char> late(&node, "late");
        // The last adopted id counts, not the highest one nor those still present. After 9, 4, 2,
        // 0 the next is 1; in the case with 5 alone, 5 has already left and the next is still 6.
        EXPECT_EQ(late.getId(), c.ids.back() + 1);
        EXPECT_EQ(node.getChildPart(c.ids.back() + 1), &late);
    }
}

TEST(ModelNodeTree, SubscriberListRefusesDuplicatesAndAbsentees) {
    ModelLeaf<unsigned char> leaf(nullptr, "leaf");
    // Removing an id that is not listed and adding one that already is give the same NotSupported,
    // and neither changes the list.
    EXPECT_EQ(leaf.removeSubscriber(3), ModelResult_NotSupported);
    EXPECT_EQ(leaf.addSubscriber(3), ModelResult_Success);
    EXPECT_EQ(leaf.addSubscriber(3), ModelResult_NotSupported);
    EXPECT_EQ(leaf.addSubscriber(4), ModelResult_Success);
    EXPECT_EQ(leaf.removeSubscriber(3), ModelResult_Success);
    EXPECT_EQ(*leaf.getSubscribers(), (std::vector<unsigned int>{4}));
}

TEST(ModelNodeTree, ChildImagesStartAtMultiplesOfFour) {
    ModelNode node(nullptr, "node");
    ModelLeaf<unsigned char> a(&node, "a");
    ModelLeaf<unsigned short> b(&node, "b");
    ModelLeaf<unsigned int> c(&node, "c");
    // The children hold 1, 2 and 4 bytes. Each is rounded up to a multiple of four, so they start
    // at 0, 4 and 8 and take 12 bytes together.
    EXPECT_EQ(node.getMemorySize(ModelPartIndex_All), 12u);
    alignas(4) unsigned char image[12] = {};
    // Binds each child to its place in the image and returns the bytes used. The image stays the
    // test's own and must live until fin.
    EXPECT_EQ(node.init(image), 12u);
    EXPECT_EQ(a.getMemory(ModelPartIndex_All), image + 0);
    EXPECT_EQ(b.getMemory(ModelPartIndex_All), image + 4);
    EXPECT_EQ(c.getMemory(ModelPartIndex_All), image + 8);
    // Lets go of the image, children included. Reading values afterwards fails: the holder form of
    // serialize answers 15, the pointer form 0.
    node.fin();
    EXPECT_EQ(c.getMemory(ModelPartIndex_All), nullptr);
    MemoryHolder holder(996);
    EXPECT_EQ(c.serialize(holder, ModelPartIndex_All), 15u);
    EXPECT_EQ(c.serialize(static_cast<void*>(image), ModelPartIndex_All), 0u);
}

// A node remembers its size between reads: every change below it must show in the next read,
// at every level, and an array whose count its owner sets after joining counts with that count.
class CountedSteps : public ModelLeaves<unsigned char, 0u> {
public:
    // Starts with no elements, so it adds nothing to its parent's size until count is called.
    CountedSteps(ModelPart* parent, const char* name) : ModelLeaves(parent, name) {}
    // Changes the number of elements after the part has joined, when its parents may already have
    // worked out their sizes.
    void count(unsigned int n) { setElementSum(n); }
};

TEST(ModelNodeTree, ANodesSizeFollowsEveryChangeBelowIt) {
    ModelNode top(nullptr, "top");
    ModelNode inner(&top, "inner");
    ModelLeaf<unsigned char> a(&inner, "a");
    // One byte takes a full slot of four, and the node above adds nothing of its own. Both levels
    // are read here so that a size is there to go stale.
    EXPECT_EQ(inner.getMemorySize(ModelPartIndex_All), 4u);
    EXPECT_EQ(top.getMemorySize(ModelPartIndex_All), 4u);
    {
        ModelLeaf<unsigned int> b(&inner, "b");
        EXPECT_EQ(top.getMemorySize(ModelPartIndex_All), 8u);
        CountedSteps steps(&top, "steps");
        EXPECT_EQ(top.getMemorySize(ModelPartIndex_All), 8u);
        steps.count(6);
        // Six elements round up to 8, so top holds 8 from inner and 8 from steps. Inner stays at
        // 8, as steps hangs beside it.
        EXPECT_EQ(top.getMemorySize(ModelPartIndex_All), 16u);
        EXPECT_EQ(inner.getMemorySize(ModelPartIndex_All), 8u);
    }
    // The integer leaf and the steps were destroyed with the block, which leaves the single byte
    // in its slot of four.
    EXPECT_EQ(top.getMemorySize(ModelPartIndex_All), 4u);
    ModelNode other(nullptr, "other");
    top.remove(&inner);
    EXPECT_EQ(top.getMemorySize(ModelPartIndex_All), 0u);
    other.add(&inner);
    EXPECT_EQ(other.getMemorySize(ModelPartIndex_All), 4u);
    {
        // A moved part counts in its new tree only, two levels down as well.
        ModelNode lower(&inner, "lower");
        ModelLeaf<unsigned int> c(&lower, "c");
        EXPECT_EQ(other.getMemorySize(ModelPartIndex_All), 8u);
        EXPECT_EQ(top.getMemorySize(ModelPartIndex_All), 0u);
        CountedSteps deep(&lower, "deep");
        deep.count(5);
        // Five elements round up to 8. With the 4 of c, lower holds 12, and the 4 of a bring inner
        // and other to 16.
        EXPECT_EQ(other.getMemorySize(ModelPartIndex_All), 16u);
        EXPECT_EQ(inner.getMemorySize(ModelPartIndex_All), 16u);
    }
    EXPECT_EQ(other.getMemorySize(ModelPartIndex_All), 4u);
    // This node was declared after inner and so is destroyed first. Taking inner out now keeps it
    // from being left with a parent that is gone.
    other.remove(&inner);
}

TEST(ModelNodeTree, InvertChangesTheByteOrderValueByValue) {
    ModelNode node(nullptr, "node");
    ModelLeaf<unsigned char> a(&node, "a");
    ModelLeaf<unsigned short> b(&node, "b");
    ModelLeafString<8> text(&node, "t");
    // The byte is at 0, the short at 4 and the text at 8 with its 8 bytes, 16 in all.
    unsigned char image[16] = {0x7F, 0, 0, 0, 0x12, 0x34, 0, 0, 'a', 'b', 0};
    EXPECT_EQ(a.invert(image, ModelPartIndex_All), 1u);
    EXPECT_EQ(image[0], 0x7F);
    // Works on the image passed in, without init. Only the short changes, from 12 34 to 34 12: a
    // single byte has no order, and text is a row of single bytes.
    EXPECT_EQ(node.invertMemoryImageEndian(image, ModelPartIndex_All), 16u);
    EXPECT_EQ(image[4], 0x34);
    EXPECT_EQ(image[5], 0x12);
    EXPECT_STREQ(reinterpret_cast<char*>(image + 8), "ab");
}

// Gives each test a tree of its own that already runs as a local server. Tests run only if the
// start in SetUp succeeded.
class ModelNodeServedTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(tree.startAsLocalServer("Model_Node", false), ModelResult_Success);
    }

    // Must stay above tree: members are built in this order, and tree takes the manager's pointer.
    // It is also destroyed after the tree.
    std::unique_ptr<EvtSrv_vst_rack_qx::EventPortManager> manager{makeManager()};
    PatchTree tree{manager.get()};
};

TEST_F(ModelNodeServedTest, EqualValuesAreStoredOnceAndForcedOnesAnnounced) {
    auto* recorder = new Recorder<unsigned char>;
    tree.level.subscribe(recorder, false, ModelPartIndex_All);
    unsigned char value = 9;
    EXPECT_EQ(tree.level.deserialize(&value, ModelPartIndex_All, &tree, false), 1u);
    // The same value still returns 1, the bytes taken in, so the return value does not tell
    // whether anything changed. The recorder shows it: one value after two writes.
    EXPECT_EQ(tree.level.deserialize(&value, ModelPartIndex_All, &tree, false), 1u);
    EXPECT_EQ(recorder->values.size(), 1u);
    // The last argument forces the write, so the subscriber is called although the value is still
    // 9.
    EXPECT_EQ(tree.level.deserialize(&value, ModelPartIndex_All, &tree, true), 1u);
    EXPECT_EQ(recorder->values.size(), 2u);
    // Only the server subscribes: the updaters run and no event is sent.
    EXPECT_EQ(tree.level.sendUpdate(&value, ModelPartIndex_All, &tree, SubscriberId_Void),
              ModelResult_Success);
    EXPECT_EQ(recorder->values.size(), 3u);
    EXPECT_EQ(tree.flags.sendUpdate(&value, ModelPartIndex_All, &tree, SubscriberId_Void),
              ModelResult_NotSupported);
}

TEST_F(ModelNodeServedTest, HolderImagesMustNameEveryChildAndNoStranger) {
    tree.steps.set(5, 1, false);
    tree.volume.set(60, false);
    MemoryHolder image(996);
    ASSERT_EQ(tree.voice.save(image, ModelPartIndex_All), ModelResult_Success);

    // Children in another order are accepted.
    MemoryHolder reordered(996);
    // A holder image is a row of child id and child data, closed by the void id. Here volume,
    // child 1, comes first with one byte, and then steps, child 0, with its four elements.
    reordered.writeU32(1);
    reordered.writeU8(61);
    reordered.writeU32(0);
    for (unsigned char step : {1, 2, 3, 4}) {
        reordered.writeU8(step);
    }
    reordered.writeU32(ModelPartId_Void);
    EXPECT_EQ(tree.voice.load(reordered, false, ModelPartIndex_All), ModelResult_Success);
    unsigned char value = 0;
    tree.volume.get(value, false);
    EXPECT_EQ(value, 61);

    MemoryHolder missing(996);
    missing.writeU32(1);
    missing.writeU8(62);
    missing.writeU32(ModelPartId_Void);
    // Leaving out steps makes the load fail at the end, but nothing is taken back: volume already
    // holds 62. A caller that needs the old state has to save it first.
    EXPECT_EQ(tree.voice.load(missing, false, ModelPartIndex_All), ModelResult_Failure);
    tree.volume.get(value, false);
    EXPECT_EQ(value, 62);

    MemoryHolder stranger(996);
    // The voice has no child 7. Without a child the length of its data is unknown, so loading
    // stops there with NoChild.
    stranger.writeU32(7);
    EXPECT_EQ(tree.voice.load(stranger, false, ModelPartIndex_All), ModelResult_NoChild);

    // The saved image restores the first state.
    EXPECT_EQ(tree.voice.load(image, false, ModelPartIndex_All), ModelResult_Success);
    tree.volume.get(value, false);
    EXPECT_EQ(value, 60);
    // The first step was set to 1 by the reordered image, so 0 shows that the saved state of the
    // steps is back as well.
    tree.steps.get(value, 0, false);
    EXPECT_EQ(value, 0);
}

TEST_F(ModelNodeServedTest, BigEndianHoldersAreReadBySwapping) {
    MemoryHolder image(EvtSrv_vst_rack_qx::ByteOrder_BigEndian, 996);
    // Child id 1, the value 0xABCD, two zero bytes up to the next multiple of four, and the void
    // id at the end, each with its high byte first.
    const unsigned char fields[] = {0, 0, 0, 1, 0xAB, 0xCD, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    image.writeBytes(fields, sizeof fields);
    // cutoff is child 1 of the root.
    EXPECT_EQ(tree.load(image, false, ModelPartIndex_All), ModelResult_Failure);
    unsigned short cutoff = 0;
    tree.cutoff.get(cutoff, false);
    EXPECT_EQ(cutoff, 0xABCD);
}

TEST_F(ModelNodeServedTest, TextFormNamesOrNumbersEveryChild) {
    ModelNode node(nullptr, "node");
    ModelLeaf<unsigned int> level(&node, "level");
    { ModelLeaf<unsigned char> gone(&node, "gone"); }
    // The leaf destroyed just above took id 1, so this one has id 2. Having no name, it can be
    // written only by its number.
    ModelLeafString<32> unnamed(&node, nullptr);
    // The integer takes 4 bytes and the text 32, so 36 of the 40 are used and the text starts at
    // offset 4.
    alignas(4) unsigned char image[40] = {};
    node.init(image);
    unsigned int hundred = 100;
    level.deserialize(&hundred, ModelPartIndex_All, nullptr, false);
    std::strcpy(reinterpret_cast<char*>(image + 4), "Pad");
    std::ostringstream out;
    EXPECT_EQ(node.save(out, ModelPartIndex_All), ModelResult_Success);
    // Mark 1 is followed by a name, mark 2 by an id, and 0 ends the node. So level is 100 by name,
    // and child 2 is a text of length 3, Pad, by number.
    EXPECT_EQ(out.str(), "1 level 100 2 2 3 Pad 0 ");

    // The children come in the other order, and the length 4 before Lead says how many characters
    // belong to the text.
    std::istringstream in("2 2 4 Lead 1 level 7 0 ");
    EXPECT_EQ(node.load(in, false, ModelPartIndex_All), ModelResult_Success);
    EXPECT_STREQ(reinterpret_cast<char*>(image + 4), "Lead");

    struct Case {
        const char* text;
        unsigned int result;
    };
    // An unknown mark 7 gives 2. An unknown name and an unknown id 9 both give 23. An end that
    // comes before the unnamed child was given, and a value that is no number, both give 22.
    for (const Case& c :
         {Case{"7 level 1 0 ", 2u}, Case{"1 other 1 0 ", 23u}, Case{"2 9 1 0 ", 23u},
          Case{"1 level 5 0 ", 22u}, Case{"1 level x", 22u}}) {
        std::istringstream bad(c.text);
        EXPECT_EQ(node.load(bad, false, ModelPartIndex_All), c.result) << c.text;
    }
}

TEST(ModelNodeTree, ARenamedChildIsNamedSoAndAnUnnamedOneByItsId) {
    ModelNode node(nullptr, "node");
    ModelLeaf<unsigned char> level(&node, "level");
    alignas(4) unsigned char image[4] = {9};
    node.init(image);

    // The name is read anew at each use, so both the list of names and the text form show the new
    // one.
    level.setName("Part1");
    std::vector<std::string> names;
    node.getChildNames(names);
    EXPECT_EQ(names, std::vector<std::string>{"Part1"});
    std::ostringstream named;
    node.save(named, ModelPartIndex_All);
    EXPECT_EQ(named.str(), "1 Part1 9 0 ");

    level.setName(nullptr);
    EXPECT_EQ(level.getName(), nullptr);
    std::ostringstream unnamed;
    node.save(unnamed, ModelPartIndex_All);
    // Without a name the leaf is written as mark 2 and its id 0, then the value 9 and the closing
    // 0. The byte is written as a number, not as a character.
    EXPECT_EQ(unnamed.str(), "2 0 9 0 ");
}

} // namespace
