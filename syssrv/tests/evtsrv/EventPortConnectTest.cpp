#include "syssrv/tests/support/RecordingPort.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <malloc.h>
#include <memory>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define KRQX_HEAP_IN_USE() __sanitizer_get_current_allocated_bytes()
#endif
#endif
#ifndef KRQX_HEAP_IN_USE
#define KRQX_HEAP_IN_USE() mallinfo2().uordblks
#endif

using namespace EvtSrv_vst_rack_qx;
using namespace EvtSrv_vst_rack_qx::testing;

namespace {

class EventPortConnect : public ::testing::Test {
protected:
    ScopedEnvironment environment{{"EVTSRV_CONNECT_RETRY_TIMES", "2"},
                                  {"EVTSRV_CONNECT_RETRY_SLEEP_TIME", "0"}};
    EventPortManager manager;
};

TEST_F(EventPortConnect, ClientsConnectByNameAndAreNumberedInOrder) {
    RecordingPort server(&manager);
    RecordingPort first(&manager);
    RecordingPort second(&manager);
    ASSERT_EQ(server.makePublic("Port_Test"), EvtResult_Success);
    ASSERT_EQ(first.connect("Port_Test"), EvtResult_Success);
    ASSERT_EQ(second.connect("Port_Test", "Named"), EvtResult_Success);

    const std::string generated = manager.getManagerName() + "0";
    EXPECT_EQ(server.connections, (std::vector<std::string>{generated, "Named"}));
    EXPECT_EQ(server.getClientPortsSum(), 2u);
    EXPECT_STREQ(server.getClientPortName(0), generated.c_str());
    EXPECT_STREQ(server.getClientPortName(1), "Named");
    EXPECT_STREQ(server.getClientPortName(2), "");
    EXPECT_EQ(server.getClientPortIndex("Named"), 1u);
    EXPECT_EQ(server.getClientPortIndex("Nobody"), EvtPortIndex_Max);
    EXPECT_EQ(first.getServerPortsSum(), 1u);
    EXPECT_STREQ(first.getServerPortName(0u), "Port_Test");
    EXPECT_EQ(first.getServerPortIndex("Port_Test"), 0u);
    EXPECT_EQ(first.getServerPortIndex("Other"), EvtPortIndex_Max);
    EXPECT_EQ(manager.getServerOrClientPort("Port_Test"), &server);

    RecordingPort third(&manager);
    ASSERT_EQ(third.connect("Port_Test"), EvtResult_Success);
    EXPECT_EQ(server.connections.back(), manager.getManagerName() + "1");
}

TEST_F(EventPortConnect, ConnectFailuresReportTheirCodes) {
    RecordingPort server(&manager);
    RecordingPort client(&manager);
    ASSERT_EQ(server.makePublic("Port_Test"), EvtResult_Success);

    // Every try of a nameless connect draws a fresh client name, which counts the tries.
    EXPECT_EQ(client.connect("Port_Nobody"), EvtResult_NoServer);
    RecordingPort counted(&manager);
    ASSERT_EQ(counted.connect("Port_Test"), EvtResult_Success);
    EXPECT_EQ(server.connections.back(), manager.getManagerName() + "2");
    EXPECT_EQ(client.connect(""), EvtResult_EmptyName);
    EXPECT_EQ(client.connect(nullptr), EvtResult_EmptyName);
    EXPECT_EQ(client.getServerPortsSum(), 0u);

    ASSERT_EQ(client.connect("Port_Test"), EvtResult_Success);
    EXPECT_EQ(client.connect("Port_Test"), EvtResult_AlreadyConnected);
    EXPECT_EQ(client.getServerPortsSum(), 1u);
    EXPECT_EQ(server.getClientPortsSum(), 2u);
}

TEST_F(EventPortConnect, FixedServiceNamesAreUsedWhenNoneIsGiven) {
    RecordingPort service(&manager, "Port_Service");
    RecordingPort client(&manager, "Port_Service");
    RecordingPort nameless(&manager);
    EXPECT_EQ(nameless.makePublic(nullptr), EvtResult_EmptyName);
    EXPECT_EQ(nameless.makePublic(""), EvtResult_EmptyName);
    ASSERT_EQ(service.makePublic(nullptr), EvtResult_Success);
    EXPECT_EQ(client.connect(nullptr), EvtResult_Success);
    EXPECT_STREQ(client.getServerPortName(0u), "Port_Service");
}

TEST_F(EventPortConnect, ConnectDataReachesTheServerAndItsAnswerComesBack) {
    RecordingPort server(&manager);
    RecordingPort client(&manager);
    std::uint32_t seen = 0;
    server.onConnection = [&](const char*, MemoryHolder* data) {
        seen = firstField(*data);
        writePayload(*data, 77);
    };
    ASSERT_EQ(server.makePublic("Port_Test"), EvtResult_Success);
    MemoryHolder data(996);
    data.writeU32(5);
    ASSERT_EQ(client.connect("Port_Test", "c", &data), EvtResult_Success);
    EXPECT_EQ(seen, 5u);
    EXPECT_EQ(data.currentOffset(0), 28u);
    EXPECT_EQ(firstField(data), 77u);
}

TEST_F(EventPortConnect, ServerCanAddressANewClientFromItsConnectionCallback) {
    RecordingPort server(&manager);
    RecordingPort client(&manager);
    unsigned int sent = 0;
    server.onConnection = [&](const char* name, MemoryHolder*) {
        sent = server.sendClientPort(server.getClientPortIndex(name), 9, nullptr, nullptr, 0);
    };
    ASSERT_EQ(server.makePublic("Port_Test"), EvtResult_Success);
    ASSERT_EQ(client.connect("Port_Test", "c"), EvtResult_Success);
    EXPECT_EQ(sent, EvtResult_Success);
    ASSERT_EQ(client.received.size(), 1u);
    EXPECT_EQ(client.received[0].sender, "Port_Test");
    EXPECT_EQ(client.received[0].type, 9u);
}

TEST_F(EventPortConnect, TheFirstOfTwoPortsWithOneNameWins) {
    RecordingPort older(&manager);
    RecordingPort newer(&manager);
    RecordingPort client(&manager);
    ASSERT_EQ(older.makePublic("Port_Twice"), EvtResult_Success);
    ASSERT_EQ(newer.makePublic("Port_Twice"), EvtResult_Success);
    ASSERT_EQ(client.connect("Port_Twice"), EvtResult_Success);
    EXPECT_EQ(older.getClientPortsSum(), 1u);
    EXPECT_EQ(newer.getClientPortsSum(), 0u);
}

TEST_F(EventPortConnect, DisconnectTellsTheServerWhileTheClientIsStillListed) {
    RecordingPort server(&manager);
    RecordingPort client(&manager);
    unsigned int indexDuringCallback = EvtPortIndex_Max;
    server.onDisconnection = [&](const char* name) {
        indexDuringCallback = server.getClientPortIndex(name);
    };
    ASSERT_EQ(server.makePublic("Port_Test"), EvtResult_Success);
    ASSERT_EQ(client.connect("Port_Test", "c"), EvtResult_Success);

    EXPECT_EQ(client.disconnect("Port_Other"), EvtResult_NotConnected);
    EXPECT_EQ(client.disconnect("Port_Test"), EvtResult_Success);
    EXPECT_EQ(server.disconnections, (std::vector<std::string>{"c"}));
    EXPECT_EQ(indexDuringCallback, 0u);
    EXPECT_EQ(server.getClientPortsSum(), 0u);
    EXPECT_EQ(client.getServerPortsSum(), 0u);
    EXPECT_EQ(client.sendServerPort(1, nullptr, nullptr, 0), EvtResult_NotConnected);
}

// A client made again and again (a client model per request) takes a generated name each time;
// the name goes with its connection, so the manager does not grow with the count.
TEST_F(EventPortConnect, GeneratedClientNamesGoWithTheirConnections) {
    RecordingPort server(&manager);
    ASSERT_EQ(server.makePublic("Port_Test"), EvtResult_Success);
    auto cycle = [&] {
        RecordingPort client(&manager);
        ASSERT_EQ(client.connect("Port_Test"), EvtResult_Success);
        EXPECT_EQ(server.connections.back(), std::string(server.getClientPortName(0)));
        ASSERT_EQ(client.disconnect("Port_Test"), EvtResult_Success);
    };
    cycle();
    server.connections.clear();
    server.connections.shrink_to_fit();
    server.disconnections.clear();
    server.disconnections.shrink_to_fit();
    server.connections.reserve(1);
    server.disconnections.reserve(1);
    const std::size_t before = KRQX_HEAP_IN_USE();
    for (int i = 0; i < 300; ++i) {
        cycle();
        server.connections.clear();
        server.disconnections.clear();
    }
    // Each kept name would take at least the size of a string object.
    EXPECT_LT(KRQX_HEAP_IN_USE(), before + 100 * sizeof(std::string));
    EXPECT_EQ(server.getClientPortsSum(), 0u);
}

TEST_F(EventPortConnect, DisconnectWithoutNameClosesEveryConnection) {
    RecordingPort a(&manager);
    RecordingPort b(&manager);
    RecordingPort client(&manager);
    ASSERT_EQ(a.makePublic("Port_A"), EvtResult_Success);
    ASSERT_EQ(b.makePublic("Port_B"), EvtResult_Success);
    ASSERT_EQ(client.connect("Port_A"), EvtResult_Success);
    ASSERT_EQ(client.connect("Port_B"), EvtResult_Success);
    EXPECT_EQ(client.disconnect(), EvtResult_Success);
    EXPECT_EQ(client.getServerPortsSum(), 0u);
    EXPECT_EQ(a.disconnections.size() + b.disconnections.size(), 2u);
}

TEST_F(EventPortConnect, ServerGoingLocalOrAwayDropsItsClients) {
    auto server = std::make_unique<RecordingPort>(&manager);
    RecordingPort first(&manager);
    RecordingPort second(&manager);
    ASSERT_EQ(server->makePublic("Port_Test"), EvtResult_Success);
    ASSERT_EQ(first.connect("Port_Test"), EvtResult_Success);

    EXPECT_EQ(server->makeLocal(), EvtResult_Success);
    EXPECT_EQ(first.madeLocal, (std::vector<std::string>{"Port_Test"}));
    EXPECT_EQ(first.getServerPortsSum(), 0u);
    EXPECT_EQ(first.sendServerPort(1, nullptr, nullptr, 0), EvtResult_NotConnected);
    EXPECT_EQ(second.connect("Port_Test"), EvtResult_NoServer);

    ASSERT_EQ(server->makePublic("Port_Test"), EvtResult_Success);
    ASSERT_EQ(second.connect("Port_Test"), EvtResult_Success);
    server.reset();
    EXPECT_EQ(second.getServerPortsSum(), 0u);
    EXPECT_EQ(second.madeLocal, (std::vector<std::string>{"Port_Test"}));
}

TEST_F(EventPortConnect, APortMayConnectToItselfAndStillFinish) {
    auto port = std::make_unique<RecordingPort>(&manager);
    ASSERT_EQ(port->makePublic("Port_Self"), EvtResult_Success);
    ASSERT_EQ(port->connect("Port_Self", "me"), EvtResult_Success);
    EXPECT_EQ(port->sendServerPort(0u, 3, nullptr, nullptr, 0), EvtResult_Success);
    EXPECT_EQ(port->received.size(), 1u);
    EXPECT_EQ(port->makeLocal(), EvtResult_Success);
    EXPECT_EQ(port->getServerPortsSum(), 0u);
    port.reset();
}

TEST_F(EventPortConnect, PortsOutlivingTheirManagerAreFinishedByIt) {
    auto owner = std::make_unique<EventPortManager>();
    RecordingPort server(owner.get());
    RecordingPort client(owner.get());
    ASSERT_EQ(server.makePublic("Port_Test"), EvtResult_Success);
    ASSERT_EQ(client.connect("Port_Test"), EvtResult_Success);
    owner.reset();
    EXPECT_EQ(server.getEventPortManager(), nullptr);
    EXPECT_EQ(client.getEventPortManager(), nullptr);
    EXPECT_EQ(client.sendServerPort(1, nullptr, nullptr, 0), EvtResult_NotConnected);
}

struct StopCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> variables;
    unsigned int transports;
};

class EventPortManagerTransports : public ::testing::TestWithParam<StopCase> {};

TEST_P(EventPortManagerTransports, StopVariablesSwitchTransportsOffWhateverTheirValue) {
    ScopedEnvironment retry{{"EVTSRV_CONNECT_RETRY_TIMES", "1"},
                            {"EVTSRV_CONNECT_RETRY_SLEEP_TIME", "0"}};
    std::vector<std::unique_ptr<ScopedEnvironment>> stops;
    for (const auto& [name, value] : GetParam().variables) {
        stops.push_back(std::make_unique<ScopedEnvironment>(
            std::initializer_list<std::pair<const char*, const char*>>{{name, value}}));
    }
    EventPortManager manager;
    EXPECT_EQ(manager.getServerPortEntitiesSum(), GetParam().transports);
    RecordingPort server(&manager);
    RecordingPort client(&manager);
    ASSERT_EQ(server.makePublic("Port_Test"), EvtResult_Success);
    EXPECT_EQ(client.connect("Port_Test"),
              GetParam().transports > 0 ? EvtResult_Success : EvtResult_NoServer);
}

INSTANTIATE_TEST_SUITE_P(Environment, EventPortManagerTransports,
                         ::testing::Values(StopCase{"OthersStoppedEmpty",
                                                    {{"EVTSRV_STOP_THREAD", ""},
                                                     {"EVTSRV_STOP_FIFO", "0"},
                                                     {"EVTSRV_STOP_SOCKET", "1"}},
                                                    1},
                                           StopCase{"DirectStoppedToo",
                                                    {{"EVTSRV_STOP_THREAD", "1"},
                                                     {"EVTSRV_STOP_FIFO", "1"},
                                                     {"EVTSRV_STOP_SOCKET", "1"},
                                                     {"EVTSRV_STOP_DIRECT", ""}},
                                                    0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EventPortManagerSettings, DefaultsAndEnvironment) {
    {
        EventPortManager manager;
        EXPECT_EQ(manager.getConnectRetryTimes(), 10);
        EXPECT_EQ(manager.getConnectRetrySleepTime(), 100);
        EXPECT_EQ(manager.getSendSyncRetryTimes(), 10);
        EXPECT_EQ(manager.getSyncTimeOutTime(), 1000);
        const std::string pidPart = "-" + std::to_string(getpid()) + "-";
        EXPECT_NE(manager.getManagerName().find(pidPart), std::string::npos);
    }
    ScopedEnvironment environment{{"EVTSRV_CONNECT_RETRY_TIMES", "3"},
                                  {"EVTSRV_CONNECT_RETRY_SLEEP_TIME", "7"},
                                  {"EVTSRV_SEND_SYNC_RETRY_TIMES", "4"},
                                  {"EVTSRV_SYNC_TIME_OUT_TIME", "-1"}};
    EventPortManager manager;
    EXPECT_EQ(manager.getConnectRetryTimes(), 3);
    EXPECT_EQ(manager.getConnectRetrySleepTime(), 7);
    EXPECT_EQ(manager.getSendSyncRetryTimes(), 4);
    EXPECT_EQ(manager.getSyncTimeOutTime(), -1);
}

TEST(EventPortManagerWait, ZeroTimeOutEndsTheWaitAtOnce) {
    ScopedEnvironment environment{{"EVTSRV_SYNC_TIME_OUT_TIME", "0"}};
    EventPortManager manager;
    MemoryHolder reply(996);
    EXPECT_EQ(manager.waitReturnEvent(reply), EvtResult_SyncTimeOut);
}

TEST(EventPortManagerWait, ReceiveLoopReturnsAfterItsPeriodAndKeepsTheMutexRecursive) {
    EventPortManager manager;
    manager.lock();
    manager.lock();
    EXPECT_EQ(manager.receiveEvent(0), EvtResult_Success);
    manager.unlock();
    manager.unlock();
}

} // namespace
