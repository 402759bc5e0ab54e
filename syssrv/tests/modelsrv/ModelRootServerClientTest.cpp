/*
 * Runs a server tree and one or more client trees on a shared port manager and checks what crosses
 * between them: values, updates, saved forms, structure queries and refused requests. Most tests
 * make a change on one side, read it on the other, and use the per-event counters to prove how
 * many messages it took. Updates reach a client only after it has subscribed, so the counters stay
 * at zero until then. The last tests use trees of their own to cover starting, stopping, local
 * serving and lifetime by reference count. A server must be running under a name before a client
 * can start on it.
 */
#include "syssrv/tests/support/ModelTestTrees.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

using namespace ModelTest;

namespace {

class ModelRootServerClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(server->startAsServer("Model_Patch", true), ModelResult_Success);
        ASSERT_EQ(client->startAsClient("Model_Patch"), 1u);
    }

    // The manager is declared first so that it outlives both trees, which were given a plain
    // pointer to it.
    std::unique_ptr<EvtSrv_vst_rack_qx::EventPortManager> manager{makeManager()};
    std::unique_ptr<PatchTree> server = std::make_unique<PatchTree>(manager.get());
    std::unique_ptr<PatchTree> client = std::make_unique<PatchTree>(manager.get());
};

TEST_F(ModelRootServerClientTest, ValuesSetOnEitherSideAreSeenOnBoth) {
    EXPECT_EQ(client->level.set(42, false), 1u);
    EXPECT_EQ(client->cutoff.set(0x1234, false), 1u);
    EXPECT_EQ(server->flags.set(0xA0B0C0D0u, false), 1u);
    unsigned char level = 0;
    unsigned short cutoff = 0;
    unsigned int flags = 0;
    EXPECT_EQ(server->level.get(level, false), 1u);
    EXPECT_EQ(server->cutoff.get(cutoff, false), 1u);
    EXPECT_EQ(level, 42);
    EXPECT_EQ(cutoff, 0x1234);
    // Read from the shared image, then once more by asking the server.
    EXPECT_EQ(client->flags.get(flags, false), 1u);
    EXPECT_EQ(flags, 0xA0B0C0D0u);
    flags = 0;
    // The second argument makes the client ask the server even though the shared image is at hand.
    // That accounts for the single Get counted below, while the read before it sent none.
    EXPECT_EQ(client->flags.get(flags, true), 1u);
    EXPECT_EQ(flags, 0xA0B0C0D0u);
    // This client never subscribed, so the server's change to the flags was visible in the image
    // without any update being sent.
    EXPECT_EQ(client->count(ModelRoot::EvtTyp_Model_Update), 0u);
    EXPECT_EQ(server->count(ModelRoot::EvtTyp_Model_Get), 1u);

    char title[32] = "Warm Pad";
    EXPECT_EQ(client->title.setToServer(title, ModelPartIndex_All, client.get(), false),
              ModelResult_Success);
    char read[32] = {};
    EXPECT_EQ(server->title.getFromServer(read, ModelPartIndex_All, server.get(), false),
              ModelResult_Success);
    EXPECT_STREQ(read, "Warm Pad");
}

TEST_F(ModelRootServerClientTest, IncreaseAndDecreaseWrapThroughTheServer) {
    // The operators return a result code, not the new value, so the value is read separately. 255
    // plus one gives 0, and 0 minus one gives 255 again.
    client->level.set(255, false);
    EXPECT_EQ(++client->level, 1u);
    // Starts at 1 so that the expected 0 can only come from a successful read.
    unsigned char level = 1;
    server->level.get(level, false);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(--client->level, 1u);
    server->level.get(level, false);
    EXPECT_EQ(level, 255);
    // Value 9 at index 2; decreasing that one element leaves 8.
    client->steps.set(9, 2, false);
    EXPECT_EQ(client->steps.dec(2, false), ModelResult_Success);
    server->steps.get(level, 2, false);
    EXPECT_EQ(level, 8);
}

TEST_F(ModelRootServerClientTest, SubscribedClientsGetUpdatesOnlyForChangedOrForcedValues) {
    auto* onClient = new Recorder<unsigned char>;
    auto* onServer = new Recorder<unsigned char>;
    ASSERT_EQ(client->level.subscribe(onClient, false, ModelPartIndex_All), ModelResult_Success);
    ASSERT_EQ(server->level.subscribe(onServer, false, ModelPartIndex_All), ModelResult_Success);
    // Both sides subscribed, but only the client's subscription travels as an event; the server's
    // updater is registered without one.
    ASSERT_EQ(server->count(ModelRoot::EvtTyp_Model_Subscribe), 1u);

    // The first call changes the value and sends an update. The second sets an equal value and
    // sends nothing, until the forced call below repeats it.
    server->level.set(7, false);
    server->level.set(7, false);
    EXPECT_EQ(client->count(ModelRoot::EvtTyp_Model_Update), 1u);
    server->level.set(7, true);
    EXPECT_EQ(client->count(ModelRoot::EvtTyp_Model_Update), 2u);

    // The client that sets an equal value causes nothing; forced, it hears its own update.
    client->level.set(7, false);
    EXPECT_EQ(client->count(ModelRoot::EvtTyp_Model_Update), 2u);
    client->level.set(7, true);
    EXPECT_EQ(client->count(ModelRoot::EvtTyp_Model_Update), 3u);
    client->level.set(8, false);
    // The four values are 7, 7 forced by the server, 7 forced by the client, and 8. The server's
    // own updater hears the same four.
    ASSERT_EQ(onClient->values.size(), 4u);
    EXPECT_EQ(onClient->values.back().first, 8);
    EXPECT_EQ(onClient->values.back().second, ModelPartIndex_All);
    EXPECT_EQ(onServer->values.size(), 4u);

    // A second updater needs no subscription of its own; the last one gone ends it.
    auto* another = new Recorder<unsigned char>;
    EXPECT_EQ(client->level.subscribe(another, false, ModelPartIndex_All), ModelResult_Success);
    EXPECT_EQ(server->count(ModelRoot::EvtTyp_Model_Subscribe), 1u);
    // Another updater is still registered on this leaf, so the server is not told yet. Removing
    // the last one sends the single Unsubscribe.
    EXPECT_EQ(client->level.unsubscribe(onClient, true), ModelResult_Success);
    EXPECT_EQ(server->count(ModelRoot::EvtTyp_Model_Unsubscribe), 0u);
    EXPECT_EQ(client->level.unsubscribe(another, true), ModelResult_Success);
    EXPECT_EQ(server->count(ModelRoot::EvtTyp_Model_Unsubscribe), 1u);
    // A real change, yet the count stays at 4 because the client is no longer subscribed.
    server->level.set(9, false);
    EXPECT_EQ(client->count(ModelRoot::EvtTyp_Model_Update), 4u);
}

TEST_F(ModelRootServerClientTest, SubscribingWithAValueGetsAnUpdateOnlyWhenItDiffers) {
    PatchTree other(manager.get());
    ASSERT_EQ(other.startAsClient("Model_Patch"), 1u);
    server->level.set(5, false);
    // A subscribed bystander: it would count an update if the answers below went to more than the
    // asking client.
    other.level.subscribe(new Recorder<unsigned char>, false, ModelPartIndex_All);

    unsigned char same = 5;
    // The client passes the value it believes is current. 5 matches the server, so no update
    // follows; the stale 4 below differs and brings exactly one.
    client->subscribeToServer(&client->level, true, &same, ModelPartIndex_All);
    EXPECT_EQ(client->count(ModelRoot::EvtTyp_Model_Update), 0u);
    unsigned char stale = 4;
    client->subscribeToServer(&client->level, true, &stale, ModelPartIndex_All);
    EXPECT_EQ(client->count(ModelRoot::EvtTyp_Model_Update), 1u);
    EXPECT_EQ(other.count(ModelRoot::EvtTyp_Model_Update), 0u);

    // An initial update hands the current value to the new updater alone.
    auto* first = new Recorder<unsigned char>;
    client->level.subscribe(first, true, ModelPartIndex_All);
    ASSERT_EQ(first->values.size(), 1u);
    EXPECT_EQ(first->values[0].first, 5);
    // The new updater received its value without a further Update event from the server, so the
    // count is still 1.
    EXPECT_EQ(client->count(ModelRoot::EvtTyp_Model_Update), 1u);
}

TEST_F(ModelRootServerClientTest, RequestUpdateReachesTheAskingClientOrAll) {
    PatchTree other(manager.get());
    ASSERT_EQ(other.startAsClient("Model_Patch"), 1u);
    other.level.subscribe(new Recorder<unsigned char>, false, ModelPartIndex_All);
    client->level.subscribe(new Recorder<unsigned char>, false, ModelPartIndex_All);

    // Nothing has set the level yet, so 0 equals the server's value and the request is answered
    // without an update.
    unsigned char current = 0;
    EXPECT_EQ(
        client->level.requestUpdateToServer(client.get(), ModelPartIndex_All, false, &current),
        ModelResult_Success);
    EXPECT_EQ(client->count(ModelRoot::EvtTyp_Model_Update), 0u);
    // With no value to compare against, the update is sent whether or not anything changed.
    client->level.requestUpdateToServer(client.get(), ModelPartIndex_All, false, nullptr);
    EXPECT_EQ(client->count(ModelRoot::EvtTyp_Model_Update), 1u);
    EXPECT_EQ(other.count(ModelRoot::EvtTyp_Model_Update), 0u);
    // The third argument widens the answer from the asking client to the other subscriber as well:
    // the client goes from 1 to 2, the bystander from 0 to 1.
    client->level.requestUpdateToServer(client.get(), ModelPartIndex_All, true, nullptr);
    EXPECT_EQ(client->count(ModelRoot::EvtTyp_Model_Update), 2u);
    EXPECT_EQ(other.count(ModelRoot::EvtTyp_Model_Update), 1u);
}

TEST_F(ModelRootServerClientTest, InitializeReachesTheClientsUpdaters) {
    auto* recorder = new Recorder<unsigned char>;
    client->level.subscribe(recorder, false, ModelPartIndex_All);
    // Sent from the server's leaf, but the recorder hangs on the client's leaf, so the call proves
    // that the event crossed over and reached its updaters.
    EXPECT_EQ(server->level.sendEvent(server.get(), ModelRoot::EvtTyp_Model_Initialize),
              ModelResult_Success);
    EXPECT_EQ(recorder->initializations, 1);
}

TEST_F(ModelRootServerClientTest, HolderTextAndRawFormsTravelThroughTheServer) {
    server->steps.set(1, 0, false);
    server->steps.set(2, 1, false);
    server->volume.set(100, false);

    // Holder form: saved through the client, loaded back with changes.
    MemoryHolder holder(996);
    ASSERT_EQ(client->voice.save(holder, ModelPartIndex_All), ModelResult_Success);
    // The server serializes the same node directly, giving a reference for what the client
    // obtained by request. Lengths must agree in full, contents from byte 28 on.
    MemoryHolder local(996);
    ASSERT_EQ(server->voice.serialize(local, ModelPartIndex_All), 1u);
    ASSERT_EQ(holder.getLength(), local.getLength());
    EXPECT_EQ(std::memcmp(holder.getData() + 28, local.getData() + 28, local.getLength() - 28), 0);
    // Moves the volume away from the saved 100, so that reading 100 again can only be the work of
    // the load.
    server->volume.set(3, false);
    ASSERT_EQ(client->voice.load(holder, false, ModelPartIndex_All), ModelResult_Success);
    unsigned char volume = 0;
    server->volume.get(volume, false);
    EXPECT_EQ(volume, 100);

    // Text form, with a value the clamped leaf corrects.
    std::ostringstream out;
    ASSERT_EQ(client->voice.save(out, ModelPartIndex_All), ModelResult_Success);
    // Tag 1, a leaf's name and its values, repeated per leaf and closed by 0. The two steps that
    // were never set appear as 0.
    EXPECT_EQ(out.str(), "1 steps 1 2 0 0 1 volume 100 0 ");
    // The leaves come in the opposite order to the saved text, so they must be matched by name and
    // not by position. The volume of 200 is brought down to the leaf's limit of 127.
    std::istringstream in("1 volume 200 1 steps 4 3 2 1 0 ");
    ASSERT_EQ(client->voice.load(in, false, ModelPartIndex_All), ModelResult_Success);
    server->volume.get(volume, false);
    EXPECT_EQ(volume, 127);
    // The variable is only scratch space here: it receives the last of the steps 4 3 2 1.
    server->steps.get(volume, 3, false);
    EXPECT_EQ(volume, 1);

    // Raw image of a leaf inside a node: that leaf's bytes only.
    unsigned int size = 0;
    // The call allocates the image and reports its size through the first argument. The caller
    // owns the image until it hands it to destroyMemoryImage, which must come after the last use
    // in setMemoryImage.
    void* image = client->volume.createMemoryImage(size, nullptr, ModelPartIndex_All);
    ASSERT_EQ(size, 1u);
    EXPECT_EQ(*static_cast<unsigned char*>(image), 127);
    *static_cast<unsigned char*>(image) = 20;
    client->volume.setMemoryImage(image, size, false, ModelPartIndex_All);
    client->volume.destroyMemoryImage(image);
    server->volume.get(volume, false);
    EXPECT_EQ(volume, 20);
}

TEST_F(ModelRootServerClientTest, StructureQueriesAreAnsweredByTheServer) {
    std::vector<unsigned int> ids;
    EXPECT_EQ(client->getChildIdsFromServer(client.get(), ids), ModelResult_Success);
    EXPECT_EQ(ids, (std::vector<unsigned int>{0, 1, 2, 3, 4}));
    std::vector<std::string> names;
    // The part passed in picks whose children are listed; the root's own children were asked for
    // by passing the root itself.
    EXPECT_EQ(client->getChildNamesFromServer(&client->voice, names), ModelResult_Success);
    EXPECT_EQ(names, (std::vector<std::string>{"steps", "volume"}));
    EXPECT_EQ(client->getMemorySizeFromServer(&client->voice, ModelPartIndex_All), 8u);
    EXPECT_EQ(client->getMemorySizeFromServer(&client->steps, 1), ModelResult_Success);
    EXPECT_EQ(client->getElementSumFromServer(&client->steps), 4u);
    EXPECT_EQ(client->getElementNamesFromServer(&client->steps, names), ModelResult_Success);
    // The list still held "steps" and "volume" from the earlier query, so an empty result shows
    // that the query clears it first. Elements without names count as success, not as an error.
    EXPECT_TRUE(names.empty());
}

TEST_F(ModelRootServerClientTest, MalformedRequestsAreRefused) {
    // A part is addressed by a path of child ids ended by the void id, followed by an element
    // index. The root's ids run from 0 to 4, so 9 leads nowhere.
    MemoryHolder payload(996);
    payload.writeU32(9);
    payload.writeU32(ModelPartId_Void);
    payload.writeU32(ModelPartIndex_All);
    EXPECT_EQ(client->sendEventToServer(ModelRoot::EvtTyp_Model_Set, &payload, nullptr, 0),
              ModelResult_Failure);

    MemoryHolder unknown(996);
    unknown.writeU32(ModelPartId_Void);
    // An event number the server does not handle gives Unknown, which differs from the Failure
    // given for a known event with bad contents.
    EXPECT_EQ(client->sendEventToServer(18, &unknown, nullptr, 0), ModelResult_Unknown);

    // A Set whose value field is missing changes nothing.
    MemoryHolder truncated(996);
    truncated.writeU32(0);
    truncated.writeU32(ModelPartId_Void);
    truncated.writeU32(ModelPartIndex_All);
    truncated.writeU8(0);
    EXPECT_EQ(client->sendEventToServer(ModelRoot::EvtTyp_Model_Set, &truncated, nullptr, 0),
              ModelResult_Failure);

    // A raw image shorter than the part's image is not read past its end.
    MemoryHolder shortImage(996);
    shortImage.writeU32(1);
    shortImage.writeU32(ModelPartId_Void);
    shortImage.writeU32(1);
    shortImage.writeU32(ModelPartIndex_All);
    shortImage.writeU8(0);
    shortImage.writeU8(0x55);
    EXPECT_EQ(client->sendEventToServer(ModelRoot::EvtTyp_Model_DeserializeFromMemory, &shortImage,
                                        nullptr, 0),
              ModelResult_Failure);
}

TEST_F(ModelRootServerClientTest, ClientsAreRenumberedWhenOneLeaves) {
    // The map's keys stay with a client for as long as it is connected, while its values are
    // consecutive numbers. When client 0 leaves, {0:0, 1:1} becomes {1:0}: client 1 keeps its key
    // and moves up to number 0.
    auto second = std::make_unique<PatchTree>(manager.get());
    ASSERT_EQ(second->startAsClient("Model_Patch"), 1u);
    EXPECT_EQ(server->getClientMap(), (std::map<unsigned int, unsigned int>{{0, 0}, {1, 1}}));
    client->level.subscribe(new Recorder<unsigned char>, false, ModelPartIndex_All);
    second->level.subscribe(new Recorder<unsigned char>, false, ModelPartIndex_All);

    EXPECT_EQ(client->stop(), 1u);
    EXPECT_EQ(server->getClientMap(), (std::map<unsigned int, unsigned int>{{1, 0}}));
    unsigned char value = 77;
    // The last argument is matched against the key, not the number. Key 0 has left, so the send is
    // refused even though number 0 is in use again.
    EXPECT_EQ(server->sendUpdateToClient(&server->level, &value, ModelPartIndex_All, 0),
              ModelResult_Unknown);
    // The refused send did not store 77, so this is a change and brings the remaining client
    // exactly one update.
    server->level.set(value, false);
    EXPECT_EQ(second->count(ModelRoot::EvtTyp_Model_Update), 1u);
    EXPECT_EQ(client->count(ModelRoot::EvtTyp_Model_Update), 0u);
}

TEST_F(ModelRootServerClientTest, SwitchedOffDirectionsSendNothing) {
    client->level.subscribe(new Recorder<unsigned char>, false, ModelPartIndex_All);
    // With this direction off, a set and a read that insists on the server both return 15 instead
    // of the usual 1.
    client->setSendToServer(false);
    EXPECT_EQ(client->level.set(3, false), 15u);
    unsigned char value = 0;
    EXPECT_EQ(client->level.get(value, true), 15u);
    client->setSendToServer(true);

    server->setSendToClients(false);
    value = 4;
    EXPECT_EQ(
        server->sendUpdateToClient(&server->level, &value, ModelPartIndex_All, SubscriberId_Void),
        ModelResult_NotSupported);
    EXPECT_EQ(client->count(ModelRoot::EvtTyp_Model_Update), 0u);
}

// Follows one tree through its roles: stopped, local server, stopped again, then published server.
// A tree that was never started answers stop with 15, a running one with 1.
TEST(ModelRootRoles, StopAndLocalServer) {
    std::unique_ptr<EvtSrv_vst_rack_qx::EventPortManager> manager(makeManager());
    PatchTree tree(manager.get());
    EXPECT_EQ(tree.stop(), 15u);
    EXPECT_EQ(tree.getMode(), ModelRoot::Mode_Stopped);
    EXPECT_EQ(tree.startAsLocalServer("Model_Local", false), ModelResult_Success);
    EXPECT_EQ(tree.getMode(), ModelRoot::Mode_LocalServer);
    // A local server keeps its pool out of shared memory, and -1 stands in place of a segment key.
    EXPECT_EQ(tree.getMemoryPool()->getKey(), -1);

    // The lookup returns the serving tree itself, not a copy, so a set through it reaches updaters
    // subscribed on the tree. Each successful lookup is paired with a releaseModel.
    ModelRoot* proxy = ModelRoot::getModelClientProxy(manager.get(), "Model_Local");
    ASSERT_EQ(proxy, &tree);
    auto* recorder = new Recorder<unsigned char>;
    tree.level.subscribe(recorder, false, ModelPartIndex_All);
    EXPECT_EQ(static_cast<PatchTree*>(proxy)->level.set(12, false), 1u);
    ASSERT_EQ(recorder->values.size(), 1u);
    EXPECT_EQ(recorder->values[0].first, 12);
    ModelRoot::releaseModel(proxy);
    EXPECT_EQ(ModelRoot::getModelClientProxy(manager.get(), "Model_Nothing"), nullptr);

    // A client of a name nobody serves stays stopped.
    PatchTree lonely(manager.get());
    // The local server runs at this point, but its name is found only through the proxy lookup;
    // starting a client on it fails with 3.
    EXPECT_EQ(lonely.startAsClient("Model_Local"), 3u);
    EXPECT_EQ(lonely.getMode(), ModelRoot::Mode_Stopped);

    EXPECT_EQ(tree.stop(), 1u);
    // Stopping withdraws the name, so later lookups find nothing.
    EXPECT_EQ(ModelRoot::getModelClientProxy(manager.get(), "Model_Local"), nullptr);
    // The port can still be published afterwards.
    EXPECT_EQ(tree.startAsServer("Model_Again", false), ModelResult_Success);
    EXPECT_EQ(ModelRoot::getModelClientProxy(manager.get(), "Model_Again"), &tree);
    ModelRoot::releaseModel(&tree);
}

TEST(ModelRootRoles, TheLastReleaseDeletesTheRoot) {
    std::unique_ptr<EvtSrv_vst_rack_qx::EventPortManager> manager(makeManager());
    // A local class cannot use automatic variables of the enclosing function, so the flag is
    // static. It is reset below because it would keep its value if the test ran twice in one
    // process.
    static bool deleted;
    deleted = false;
    struct Watched : ModelRoot {
        using ModelRoot::ModelRoot;
        ~Watched() override { deleted = true; }
    };
    // Held by a plain pointer because the last release deletes the object; an owning pointer would
    // delete it a second time.
    auto* root = new Watched(manager.get());
    root->startAsLocalServer("Model_Watched", true);
    // Two references are added to the one the root already has. The first two releases must leave
    // it alive and the third destroys it.
    ModelRoot::getModelClientProxy(manager.get(), "Model_Watched");
    ModelRoot::getModelClientProxy(manager.get(), "Model_Watched");
    ModelRoot::releaseModel(root);
    ModelRoot::releaseModel(root);
    EXPECT_FALSE(deleted);
    ModelRoot::releaseModel(root);
    EXPECT_TRUE(deleted);
}

} // namespace
