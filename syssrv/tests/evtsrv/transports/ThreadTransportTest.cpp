/*
 * Exercises the transport that carries events between managers of one process by way of their
 * queues. The first test follows a full exchange: connect with data both ways, a call that waits
 * for its reply, an answer sent back later, and the disconnect, checking that each handler ran on
 * the thread of its own manager's loop. Work on a manager whose loop is running is done under its
 * lock, and waiting for a result is done after the lock is released. The other tests cover delayed
 * events, name clashes, unknown servers and the switched-off transport.
 */
#include "syssrv/tests/support/TransportTestSupport.h"

#include "syssrv/evtsrv/EventBehavior.h"
#include "syssrv/evtsrv/EventResult.h"

#include <gtest/gtest.h>

using namespace transport_test;
using UtilSrv_vst_rack_qx::ApplicationManager;

TEST(ThreadTransportTest, CarriesEventsBetweenManagersOnTheirOwnThreads) {
    TransportSwitches only({"EVTSRV_STOP_THREAD"});
    ApplicationManager a;
    ApplicationManager b;
    ASSERT_TRUE(hasTransport(*a.getEventPortManager(), 2));
    // With this switch one transport is left, so a connect that succeeds below can only have gone
    // through it.
    ASSERT_EQ(a.getEventPortManager()->getServerPortEntitiesSum(), 1u);
    EchoPort server(a.getEventPortManager());
    EchoPort client(b.getEventPortManager());
    ASSERT_EQ(server.makePublic("Port_ThreadServer"), 1u);
    LoopThread loopA(a);
    LoopThread loopB(b);

    // Set before the loops start, so the handler is not changed while the server's thread may be
    // calling it.
    server.onReceive = [&](const char*, unsigned int type) {
        if (type == 6) // answered from the server's thread to the client's
            server.sendClientPort(0, 9, nullptr, nullptr, 0);
    };
    {
        // Loop B is already running, so the client's calls are made under the lock of its manager.
        // The block ends before the waits below, as the loop needs the same lock to deliver the
        // server's answer.
        Locked hold(b.getEventPortManager());
        MemoryHolder connectData(996);
        // The server adds its answer behind this value. The first read returns the 41 written here
        // and the second 42, which is 41 + 1.
        connectData.writeU32(41);
        ASSERT_EQ(client.connect("Port_ThreadServer", "threadClient", &connectData), 1u);
        std::uint32_t answer = 0;
        connectData.readU32(answer); // the client's own data,
        ASSERT_TRUE(connectData.readU32(answer));
        EXPECT_EQ(answer, 42u); // then the server's answer

        MemoryHolder data(996), reply(996);
        data.writeU32(7);
        // Passing a reply holder makes this a call with an answer: the server gets 7 and its 14 is
        // in reply when the call returns.
        EXPECT_EQ(client.sendServerPort(5, &data, &reply, 0),
                  EvtSrv_vst_rack_qx::EvtResult_Success);
        ASSERT_TRUE(reply.readU32(answer));
        EXPECT_EQ(answer, 14u);
        // Without a reply holder success says that the event was sent. The handler's event 9 comes
        // back separately, through loop B.
        EXPECT_EQ(client.sendServerPort(6, nullptr, nullptr, 0),
                  EvtSrv_vst_rack_qx::EvtResult_Success);
    }
    ASSERT_TRUE(eventually([&] { return client.received == 1; }));
    EXPECT_EQ(client.snapshot(), std::vector<std::string>{"Port_ThreadServer:9:0"});
    // The entry exists because one event has been waited for. It ran on B's loop, not on the
    // server's thread that sent it nor on the test's.
    EXPECT_EQ(client.threads[0], loopB.id());
    ASSERT_TRUE(eventually([&] { return server.received == 2; }));
    EXPECT_EQ(server.snapshot(),
              (std::vector<std::string>{"threadClient:5:7", "threadClient:6:0"}));
    // Both events ran on loop A, also the one that the client waited for.
    for (const auto& t : server.threads)
        EXPECT_EQ(t, loopA.id());

    {
        // Disconnecting touches the client's manager, whose loop still runs. The client's list is
        // empty at once; the server's side follows in its own time.
        Locked hold(b.getEventPortManager());
        client.disconnect(nullptr);
        EXPECT_EQ(client.getServerPortsSum(), 0u);
    }
    ASSERT_TRUE(eventually([&] {
        std::lock_guard<std::mutex> lock(server.mutex);
        return server.disconnected.size() == 1;
    }));
    // The server hears of the disconnection while the client is still listed; the record goes
    // when the server's loop has finished handling it, under the manager's lock.
    EXPECT_TRUE(eventually([&] {
        Locked hold(a.getEventPortManager());
        return server.getClientPortsSum() == 0;
    }));
}

TEST(ThreadTransportTest, DelayedEventsWaitForAFlush) {
    TransportSwitches only({"EVTSRV_STOP_THREAD"});
    ApplicationManager a;
    EventPortManager b; // no loop: nothing flushes on this side but the test
    EchoPort server(a.getEventPortManager());
    EchoPort client(&b);
    ASSERT_EQ(server.makePublic("Port_DelayServer"), 1u);
    LoopThread loopA(a);
    ASSERT_EQ(client.connect("Port_DelayServer", "delayClient", nullptr), 1u);
    // A delayed event still rides along when the receiver reads its queue anyway, so the
    // server's loop is let go idle first.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Success here means that the event was accepted, not that it was delivered.
    EXPECT_EQ(client.sendServerPort(7, nullptr, nullptr, EvtSrv_vst_rack_qx::EvtBehave_CanDelay),
              EvtSrv_vst_rack_qx::EvtResult_Success);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Without the flush the event would have stayed queued: after 50 ms the server's running loop
    // has still not seen it.
    EXPECT_EQ(server.received, 0);
    // The flush wakes the server for the waiting event. Delivery happens on loop A, so it is
    // polled for.
    client.flush(0);
    EXPECT_TRUE(eventually([&] { return server.received == 1; }));
}

TEST(ThreadTransportTest, ReplacesADoublePublicNameAndRefusesUnknownOnes) {
    TransportSwitches only({"EVTSRV_STOP_THREAD"});
    EventPortManager m;
    // Declared after the manager, so the ports are destroyed before it.
    EchoPort first(&m), second(&m), client(&m);
    EXPECT_EQ(first.makePublic("Port_Twice"), 1u);
    // A name already taken in the manager gives AlreadyPublic where the first port got 1, so a
    // caller has to look at the value itself.
    EXPECT_EQ(second.makePublic("Port_Twice"),
              unsigned(EvtSrv_vst_rack_qx::EvtResult_AlreadyPublic));
    EXPECT_EQ(client.connect("Port_Nobody", "c", nullptr),
              unsigned(EvtSrv_vst_rack_qx::EvtResult_NoServer));
}

TEST(ThreadTransportTest, SwitchedOffNothingOfItRuns) {
    // Leaves the direct transport as the single one, which is why the count below is 1 and indexes
    // 2, 3 and 4 are empty.
    TransportSwitches product({"EVTSRV_STOP_DIRECT"});
    EventPortManager m;
    EXPECT_FALSE(hasTransport(m, 2));
    EXPECT_FALSE(hasTransport(m, 3));
    EXPECT_FALSE(hasTransport(m, 4));
    EXPECT_EQ(m.getServerPortEntitiesSum(), 1u);
}
