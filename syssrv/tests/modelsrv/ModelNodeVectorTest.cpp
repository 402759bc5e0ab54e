/*
 * Checks that a list whose children come and go at run time stays the same on a server tree and
 * its client trees. Each test starts from one running server and one connected client, which share
 * one port manager and one model name. Changes made on one side are then read back on the others,
 * through child ids, through texts, or through recorders that note the callbacks. The server has
 * to start before a client can connect, and children are addressed by id, which need not match
 * their position in the list.
 */
#include "syssrv/tests/support/ModelTestTrees.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace ModelTest;

namespace {

using Names = ModelNodeVector<ModelLeafString<32>>;

// A list of names between two plain leaves, so that a misplaced image shows in its neighbours.
class ListTree : public CountingRoot {
public:
    explicit ListTree(EvtSrv_vst_rack_qx::EventPortManager* manager) : CountingRoot(manager) {}
    ModelLeaf<unsigned char> head{this, "head"};
    Names names{this, "names"};
    ModelLeaf<unsigned int> tail{this, "tail"};
};

// Records the children a vector gains and loses.
class ChildRecorder : public ModelUpdater<ModelLeafString<32>> {
public:
    // Runs after the child exists, as the name of the callback says, whereas the next one runs
    // before a removal; both keep the ids in the order of the calls.
    void postIncrease(ModelPart*, unsigned int id) override { increased.push_back(id); }
    void preDecrease(ModelPart*, unsigned int id) override { decreased.push_back(id); }
    std::vector<unsigned int> increased;
    std::vector<unsigned int> decreased;
};

std::vector<unsigned int> idsOf(ModelNode& node) {
    std::vector<unsigned int> ids;
    node.getChildIds(ids);
    return ids;
}

std::string textOf(ModelPart* part) {
    char text[32] = {};
    if (part == nullptr ||
        part->getFromServer(text, ModelPartIndex_All, part->getRoot(), false) != 1) {
        return "<none>";
    }
    return text;
}

// Copies at most 31 characters, so the zero-filled buffer keeps its terminator. The assertion
// inside returns from this helper only; the calling test goes on with a recorded failure.
void setText(ModelPart* part, const char* text) {
    char value[32] = {};
    std::strncpy(value, text, sizeof value - 1);
    ASSERT_EQ(part->setToServer(value, ModelPartIndex_All, part->getRoot(), false),
              ModelResult_Success);
}

class ModelNodeVectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(server->startAsServer("Model_List", true), ModelResult_Success);
        ASSERT_EQ(early->startAsClient("Model_List"), 1u);
    }

    // Members are destroyed in reverse order, so the client goes first, then the server, and the
    // manager that both point to goes last.
    std::unique_ptr<EvtSrv_vst_rack_qx::EventPortManager> manager{makeManager()};
    std::unique_ptr<ListTree> server = std::make_unique<ListTree>(manager.get());
    std::unique_ptr<ListTree> early = std::make_unique<ListTree>(manager.get());
};

TEST_F(ModelNodeVectorTest, ChildrenAddedOnTheServerAppearOnEveryClient) {
    auto* onEarly = new ChildRecorder;
    early->names.subscribe(onEarly, false, ModelPartIndex_All);
    EXPECT_EQ(server->names.increaseChild(), 0u);
    EXPECT_EQ(server->names.increaseChild(), 1u);
    setText(server->names[0], "Anna");
    setText(server->names[1], "Ben");
    // The tail sits behind the list in the tree, so reading it back later shows whether the
    // growing list disturbed its neighbour.
    server->tail.set(0xCAFE, false);
    EXPECT_EQ(onEarly->increased, (std::vector<unsigned int>{0, 1}));

    // A late client learns of the existing children while it connects.
    ListTree late(manager.get());
    ASSERT_EQ(late.startAsClient("Model_List"), 1u);
    for (ListTree* client : {early.get(), &late}) {
        EXPECT_EQ(idsOf(client->names), (std::vector<unsigned int>{0, 1}));
        EXPECT_EQ(textOf(client->names[0]), "Anna");
        EXPECT_EQ(textOf(client->names[1]), "Ben");
        unsigned int tail = 0;
        client->tail.get(tail, false);
        EXPECT_EQ(tail, 0xCAFEu);
    }

    // A child added by a client is made by the server and mirrored everywhere.
    unsigned int id = late.names.increaseChild();
    EXPECT_EQ(id, 2u);
    setText(late.names[id], "Cleo");
    EXPECT_EQ(textOf(server->names[2]), "Cleo");
    EXPECT_EQ(textOf(early->names[2]), "Cleo");
    EXPECT_EQ(onEarly->increased.back(), 2u);
}

TEST_F(ModelNodeVectorTest, AReshapedServerVectorLooksTheSameOnEveryClient) {
    server->names.increaseChild();
    server->names.increaseChild();
    setText(server->names[0], "Anna");
    ListTree late(manager.get());
    ASSERT_EQ(late.startAsClient("Model_List"), 1u);

    // Ids 0 and 5 into a vector holding 0 and 1: 0 kept, 5 made with its own id, 1 removed.
    MemoryHolder image(996);
    for (auto [id, text] : {std::pair{0u, "Alma"}, std::pair{5u, "Finn"}}) {
        image.writeU32(id);
        image.writeU32(static_cast<unsigned int>(std::strlen(text) + 1));
        image.writeBytes(text, static_cast<unsigned int>(std::strlen(text) + 1));
    }
    image.writeU32(ModelPartId_Void);
    ASSERT_EQ(server->names.load(image, false, ModelPartIndex_All), ModelResult_Success);
    for (ListTree* tree : {server.get(), early.get(), &late}) {
        EXPECT_EQ(idsOf(tree->names), (std::vector<unsigned int>{0, 5}));
        EXPECT_EQ(textOf(tree->names[0]), "Alma");
        EXPECT_EQ(textOf(tree->names[5]), "Finn");
        // The index operator looks up an id. With children 0 and 5, asking for 1 finds nothing
        // although the list holds two entries.
        EXPECT_EQ(tree->names[1], nullptr);
    }
    // Ids keep counting from the highest one made.
    EXPECT_EQ(server->names.increaseChild(), 6u);

    // In text form each child is the tag 2, its id, the length without terminator and the text; a
    // 0 closes the list. The vector holds 0, 5 and 6 here, so the load keeps 5, creates 9 and
    // drops 0 and 6.
    std::istringstream text("2 5 4 Gina 2 9 3 Ivo 0 ");
    ASSERT_EQ(server->names.load(text, false, ModelPartIndex_All), ModelResult_Success);
    EXPECT_EQ(idsOf(late.names), (std::vector<unsigned int>{5, 9}));
    EXPECT_EQ(textOf(late.names[9]), "Ivo");

    // Id 5 appears twice in one image, and the repeat is refused.
    MemoryHolder twice(996);
    twice.writeU32(5);
    twice.writeU32(2);
    twice.writeBytes("A", 2);
    twice.writeU32(5);
    EXPECT_EQ(server->names.load(twice, false, ModelPartIndex_All), ModelResult_NoChild);
    // The largest 32-bit number is not accepted as the id of a child.
    std::istringstream reserved("2 4294967295 1 A 0 ");
    EXPECT_EQ(server->names.load(reserved, false, ModelPartIndex_All), ModelResult_NoChild);
    // Children are introduced by tag 2, so tag 4 is answered with a different result than a bad
    // id.
    std::istringstream badTag("4 1 0 ");
    EXPECT_EQ(server->names.load(badTag, false, ModelPartIndex_All), ModelResult_Unknown);
    // None of the three refused loads changed the set of ids, here seen from a client.
    EXPECT_EQ(idsOf(early->names), (std::vector<unsigned int>{5, 9}));
}

TEST_F(ModelNodeVectorTest, AClientsDecreaseWaitsForTheServersNotification) {
    server->names.increaseChild();
    server->names.increaseChild();
    auto* onEarly = new ChildRecorder;
    early->names.subscribe(onEarly, false, ModelPartIndex_All);

    // While receiving is held, the server has already dropped child 0 but the client still lists
    // it. The client therefore removes a child when the notification arrives, not when its own
    // request succeeds.
    early->holdReceive();
    EXPECT_EQ(early->names.decreaseChild(0), ModelResult_Success);
    EXPECT_EQ(idsOf(server->names), (std::vector<unsigned int>{1}));
    EXPECT_EQ(idsOf(early->names), (std::vector<unsigned int>{0, 1}));
    early->resume();
    EXPECT_EQ(idsOf(early->names), (std::vector<unsigned int>{1}));
    EXPECT_EQ(onEarly->decreased, (std::vector<unsigned int>{0}));
    EXPECT_EQ(early->names[0], nullptr);
    EXPECT_NE(early->names[1], nullptr);

    // Id 0 is gone by now, so a second request for it is refused instead of being ignored.
    EXPECT_EQ(early->names.decreaseChild(0), ModelResult_NotSupported);
    EXPECT_EQ(server->names.decreaseChild(1), ModelResult_Success);
    EXPECT_TRUE(idsOf(early->names).empty());
}

TEST_F(ModelNodeVectorTest, VectorChildrenCarryValuesAndUpdatesLikeAnyLeaf) {
    unsigned int id = server->names.increaseChild();
    auto* recorder = new Recorder<char*>;
    auto* child = static_cast<ModelLeafString<32>*>(early->names[id]);
    ASSERT_NE(child, nullptr);
    child->subscribe(recorder, false, ModelPartIndex_All);
    setText(server->names[id], "Dora");
    // Setting the equal text again must not produce a second update, so the recorder ends up with
    // one entry.
    setText(server->names[id], "Dora");
    EXPECT_EQ(recorder->texts, (std::vector<std::string>{"Dora"}));

    std::ostringstream out;
    ASSERT_EQ(early->names.save(out, ModelPartIndex_All), ModelResult_Success);
    // Tag 2, id 0, length 4, the text, then the closing 0.
    EXPECT_EQ(out.str(), "2 0 4 Dora 0 ");
}

TEST_F(ModelNodeVectorTest, AStoppedClientKeepsItsChildrenWithoutImages) {
    unsigned int id = server->names.increaseChild();
    setText(server->names[id], "Ella");
    // More children than the server's block has room for, all kept by the client.
    for (int i = 0; i < 200; ++i) {
        server->names.increaseChild();
    }
    ASSERT_EQ(early->stop(), 1u);
    // Stopping takes the memory away but leaves the child objects in place, so pointers are still
    // found by id while reads fail.
    ASSERT_NE(early->names[id], nullptr);
    EXPECT_EQ(early->names[id]->getMemory(ModelPartIndex_All), nullptr);
    EXPECT_EQ(textOf(early->names[id]), "<none>");

    // Added while the client is stopped, so it can only learn of it on restart. One child, 200
    // from the loop and this one make the 202 expected below.
    server->names.increaseChild();
    server->tail.set(77, false);
    ASSERT_EQ(early->startAsClient("Model_List"), 1u);
    EXPECT_EQ(early->names.getChildren().size(), 202u);
    EXPECT_EQ(textOf(early->names[id]), "Ella");
    unsigned int tail = 0;
    early->tail.get(tail, false);
    EXPECT_EQ(tail, 77u);
    // Read from the shared images, without asking the server.
    EXPECT_EQ(server->received[ModelRoot::EvtTyp_Model_Get], 0u);
}

} // namespace
