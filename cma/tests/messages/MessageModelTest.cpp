/*
 * Checks how message ids written through one MessageModelInterface reach a receiver attached under
 * the same model name. The last constructor argument decides whether the interface serves the
 * model or joins as a client. The objects of a test meet through one event port manager, so the
 * order in which they are made decides who is connected.
 */
#include "cma/messages/MessageModel.h"
#include "cma/messages/MessageModelInterface.h"
#include "cma/messages/MessageReceiver.h"

#include "syssrv/evtsrv/EventPortManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace CMA_vst_rack_qx;

class RecordingReceiver : public MessageReceiver {
public:
    using MessageReceiver::MessageReceiver;
    void updateMessageId(unsigned short id) override { ids.push_back(id); }
    std::vector<unsigned short> ids;
};

class MessageModelTest : public ::testing::Test {
protected:
    // Kept in the fixture so that it outlives the servers, clients and receivers, which are locals
    // of the tests and are given its address.
    EvtSrv_vst_rack_qx::EventPortManager manager;
};

TEST_F(MessageModelTest, WritersReachTheReceiversOfTheServedModelRepeatsIncluded) {
    MessageModelInterface server(&manager, BDA_vst_rack_qx::ModelName, true);
    RecordingReceiver receiver(&manager, BDA_vst_rack_qx::ModelName);
    MessageModelInterface writer(&manager, BDA_vst_rack_qx::ModelName, false);

    // The second 15 equals the first, yet the receiver must hear both.
    EXPECT_EQ(writer.setId(15), ModelSrv_vst_rack_qx::ModelResult_Success);
    EXPECT_EQ(writer.setId(15), ModelSrv_vst_rack_qx::ModelResult_Success);
    EXPECT_EQ(server.setId(3), ModelSrv_vst_rack_qx::ModelResult_Success);
    EXPECT_EQ(receiver.ids, (std::vector<unsigned short>{15, 15, 3}));
}

TEST_F(MessageModelTest, AClientThatGoesLeavesTheServedModelWorking) {
    MessageModelInterface server(&manager, SMP::ModelName, true);
    RecordingReceiver receiver(&manager, SMP::ModelName);
    {
        // The inner scope ends this client before the server writes 2.
        MessageModelInterface passing(&manager, SMP::ModelName, false);
        passing.setId(1);
    }
    server.setId(2);
    EXPECT_EQ(receiver.ids, (std::vector<unsigned short>{1, 2}));
}

TEST_F(MessageModelTest, WithoutAServerEachClientWorksOnAPrivateModel) {
    // Nothing is served under this name yet, so the 7 written below succeeds without being heard
    // here.
    RecordingReceiver early(&manager, BDA_vst_rack_qx::ModelName);
    MessageModelInterface writer(&manager, BDA_vst_rack_qx::ModelName, false);
    EXPECT_EQ(writer.setId(7), ModelSrv_vst_rack_qx::ModelResult_Success);
    EXPECT_TRUE(early.ids.empty());
    // A server that comes later does not reach the receiver made before it.
    MessageModelInterface server(&manager, BDA_vst_rack_qx::ModelName, true);
    server.setId(8);
    EXPECT_TRUE(early.ids.empty());
}

} // namespace
