/*
 * Tests that a client mirror of the arpeggio model changes values only as the served model allows.
 * Both models share one port manager and one name; each test sets through the client and reads the
 * result from the server. The server limits how many part switches are on, keeps their counter,
 * and drops client sets while its update is off.
 */
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/tests/support/EventPortEnvironment.h"

#include "syssrv/evtsrv/EventPortManager.h"

#include <gtest/gtest.h>

#include <memory>

using namespace CMA_vst_rack_qx;
using Model = ArpeggioParameterModel;

namespace {

// A served arpeggio model and a client mirror of it in the same process, as the editor's
// views have them; the ports stay in this process, so parallel test runs do not meet.
class ArpeggioModelClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(server->startAsServer("Model_ArpeggioParameter", false), 1u);
        ASSERT_EQ(client->startAsClient("Model_ArpeggioParameter"), 1u);
        server->initialize(false, false, true);
    }
    // Reads whichever block it is given; the tests pass only blocks of the server.
    unsigned char serverValue(ModelParams<unsigned char>& block, unsigned int i) {
        unsigned char value = 0;
        block.get(value, i, false);
        return value;
    }

    // Members are destroyed in reverse order, so the models go first, then the manager they point
    // to, and the ports last.
    cma_test::InProcessPorts environment;
    std::unique_ptr<EvtSrv_vst_rack_qx::EventPortManager> manager =
        std::make_unique<EvtSrv_vst_rack_qx::EventPortManager>();
    std::unique_ptr<Model> server = std::make_unique<Model>(manager.get());
    std::unique_ptr<Model> client = std::make_unique<Model>(manager.get());
};

TEST_F(ArpeggioModelClientTest, ClientSwitchesAreCountedByTheServedModel) {
    // Five parts are switched on but the counter stops at 4, so part 3 is the last one accepted
    // and part 4 stays off.
    for (unsigned int p = 0; p < 5; ++p)
        client->part(p)->param8.set(1, Model::PartParam_Switch, false);
    EXPECT_EQ(serverValue(server->commonFlag().param8, Model::CommonFlag_Counter), 4);
    EXPECT_EQ(serverValue(server->part(3)->param8, Model::PartParam_Switch), 1);
    EXPECT_EQ(serverValue(server->part(4)->param8, Model::PartParam_Switch), 0);
    unsigned char counter = 0;
    // The client never set the counter, so the 4 it reads was worked out by the server.
    client->commonFlag().param8.get(counter, Model::CommonFlag_Counter, true);
    EXPECT_EQ(counter, 4);

    client->editFlag().set(7, false);
    unsigned char edit = 0;
    server->editFlag().get(edit, false);
    // The 7 sent by the client is held as 1.
    EXPECT_EQ(edit, 1);
}

TEST_F(ArpeggioModelClientTest, ServedModelWithUpdateOffDropsClientSets) {
    server->enableUpdate(false);
    client->common().param8.set(3, 6, false);
    client->part(2)->param8.set(1, Model::PartParam_Switch, false);
    EXPECT_EQ(serverValue(server->common().param8, 6), 0);
    EXPECT_EQ(serverValue(server->part(2)->param8, Model::PartParam_Switch), 0);
    // The dropped switch has not been counted either, so counter and switches still agree.
    EXPECT_EQ(serverValue(server->commonFlag().param8, Model::CommonFlag_Counter), 0);

    server->enableUpdate(true);
    // The same set as before now arrives, which shows that the earlier 0 was due to the update
    // being off and not to the value or index.
    client->common().param8.set(3, 6, false);
    EXPECT_EQ(serverValue(server->common().param8, 6), 3);
}

} // namespace
