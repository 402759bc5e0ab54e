#include "syssrv/tests/support/RecordingPort.h"

#include <gtest/gtest.h>

#include <memory>

using namespace EvtSrv_vst_rack_qx;
using namespace EvtSrv_vst_rack_qx::testing;

namespace {

// A server and one client "c"; the server is the port put on hold by the client.
class EventPortHold : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(server.makePublic("Port_Test"), EvtResult_Success);
        ASSERT_EQ(client.connect("Port_Test", "c"), EvtResult_Success);
    }

    unsigned int send(unsigned int type, unsigned int flags, MemoryHolder* reply = nullptr) {
        MemoryHolder data(4);
        data.writeU32(type);
        return client.sendServerPort(0u, type, &data, reply, flags);
    }

    std::vector<unsigned int> serverTypes() const {
        std::vector<unsigned int> types;
        for (const auto& r : server.received) {
            types.push_back(r.type);
        }
        return types;
    }

    ScopedEnvironment environment{{"EVTSRV_SEND_SYNC_RETRY_TIMES", "3"}};
    EventPortManager manager;
    RecordingPort server{&manager};
    RecordingPort client{&manager};
};

TEST_F(EventPortHold, SuspendOtherHoldsEverySuspendablePortButTheCaller) {
    RecordingPort fixed(&manager);
    fixed.setSuspendable(false);
    EXPECT_EQ(client.suspendOther(), EvtResult_Success);
    EXPECT_EQ(server.getHoldCount(), 1u);
    EXPECT_EQ(client.getHoldCount(), 0u);
    EXPECT_EQ(fixed.getHoldCount(), 0u);
    EXPECT_EQ(manager.getSuspendDepth(), 1u);
    EXPECT_EQ(client.resume(), EvtResult_Success);
    EXPECT_EQ(server.getHoldCount(), 0u);
    EXPECT_EQ(manager.getSuspendDepth(), 0u);
}

TEST_F(EventPortHold, EachFlagBehavesAsDocumentedWhileOnHold) {
    client.suspendOther();
    MemoryHolder reply(996);
    EXPECT_EQ(send(1, EvtBehave_Void, &reply), EvtResult_SuspendRetryOver);
    EXPECT_EQ(server.receiveCalls, 3);
    EXPECT_EQ(send(2, EvtBehave_BypassSuspend, &reply), EvtResult_Success);
    EXPECT_EQ(send(3, EvtBehave_DiscardSuspend), EvtResult_Discarded);
    EXPECT_EQ(send(4, EvtBehave_Void), EvtResult_Success);
    EXPECT_EQ(send(5, EvtBehave_CanDelay), EvtResult_Success);
    EXPECT_EQ(serverTypes(), (std::vector<unsigned int>{2}));
    EXPECT_EQ(manager.getSuspendEventsSum(), 2u);

    client.resume();
    EXPECT_EQ(serverTypes(), (std::vector<unsigned int>{2, 4, 5}));
    ASSERT_EQ(server.received.size(), 3u);
    EXPECT_EQ(server.received[1].sender, "c");
    EXPECT_EQ(server.received[1].firstField, 4u);
    EXPECT_EQ(manager.getSuspendEventsSum(), 0u);
}

TEST_F(EventPortHold, QueuedEventsWaitForTheLastHold) {
    client.suspendOther();
    client.suspendOther();
    send(1, EvtBehave_Void);
    send(2, EvtBehave_Void);
    client.resume();
    EXPECT_TRUE(server.received.empty());
    client.resume();
    EXPECT_EQ(serverTypes(), (std::vector<unsigned int>{1, 2}));
}

TEST_F(EventPortHold, ServerToClientEventsAreQueuedToo) {
    server.suspendOther();
    EXPECT_EQ(server.sendClientPort(0u, 9, nullptr, nullptr, 0), EvtResult_Success);
    EXPECT_TRUE(client.received.empty());
    server.resume();
    ASSERT_EQ(client.received.size(), 1u);
    EXPECT_EQ(client.received[0].sender, "Port_Test");
    EXPECT_EQ(client.received[0].type, 9u);
}

TEST_F(EventPortHold, QueuedEventsKeepTheirOwnBytesWhenTheSenderReusesItsHolder) {
    client.suspendOther();
    MemoryHolder reused(4);
    reused.writeU32(1);
    client.sendServerPort(0u, 10, &reused, nullptr, 0);
    reused.setCurrentOffset(28);
    reused.writeU32(2);
    client.sendServerPort(0u, 20, &reused, nullptr, 0);
    reused.clear();
    reused.writeU32(3);
    client.sendServerPort(0u, 30, &reused, nullptr, 0);
    // Null payloads share one empty holder; each queued event keeps its own header.
    client.sendServerPort(0u, 40, nullptr, nullptr, 0);
    client.sendServerPort(0u, 50, nullptr, nullptr, 0);
    client.resume();

    EXPECT_EQ(serverTypes(), (std::vector<unsigned int>{10, 20, 30, 40, 50}));
    ASSERT_EQ(server.received.size(), 5u);
    EXPECT_EQ(server.received[0].firstField, 1u);
    EXPECT_EQ(server.received[1].firstField, 2u);
    EXPECT_EQ(server.received[2].firstField, 3u);
    EXPECT_EQ(server.received[3].payloadLength, 0u);
}

TEST_F(EventPortHold, EventsForAPortThatWentAwayAreDropped) {
    auto leaving = std::make_unique<RecordingPort>(&manager);
    ASSERT_EQ(leaving->connect("Port_Test", "gone"), EvtResult_Success);
    client.suspendOther();
    EXPECT_EQ(server.sendClientPort(1u, 1, nullptr, nullptr, 0), EvtResult_Success);
    send(2, EvtBehave_Void);
    leaving.reset();
    client.resume();
    EXPECT_EQ(serverTypes(), (std::vector<unsigned int>{2}));
    EXPECT_EQ(manager.getSuspendEventsSum(), 0u);
}

TEST_F(EventPortHold, AnEventWhoseReceiverIsHeldAgainStaysQueued) {
    RecordingPort other(&manager);
    ASSERT_EQ(other.connect("Port_Test", "o"), EvtResult_Success);
    // The first delivered event puts the server on hold again, so the second must wait.
    server.onReceive = [this](const char*, unsigned int type, MemoryHolder*, MemoryHolder*) {
        if (type == 1) {
            server.holdReceive();
        }
        return 1u;
    };
    client.suspendOther();
    send(1, EvtBehave_Void);
    send(2, EvtBehave_Void);
    client.resume();
    EXPECT_EQ(serverTypes(), (std::vector<unsigned int>{1}));
    EXPECT_EQ(manager.getSuspendEventsSum(), 1u);
    server.releaseReceive();
    manager.executeSuspendEvent();
    EXPECT_EQ(serverTypes(), (std::vector<unsigned int>{1, 2}));
}

TEST_F(EventPortHold, QueuedEventsLeftAtTheEndAreFreedWithTheManager) {
    auto owner = std::make_unique<EventPortManager>();
    RecordingPort held(owner.get());
    RecordingPort sender(owner.get());
    ASSERT_EQ(held.makePublic("Port_Held"), EvtResult_Success);
    ASSERT_EQ(sender.connect("Port_Held"), EvtResult_Success);
    held.holdReceive();
    MemoryHolder data(4);
    data.writeU32(1);
    EXPECT_EQ(sender.sendServerPort(1, &data, nullptr, 0), EvtResult_Success);
    EXPECT_EQ(owner->getSuspendEventsSum(), 1u);
    owner.reset();
    EXPECT_TRUE(held.received.empty());
}

} // namespace
