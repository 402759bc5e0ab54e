/*
 * Checks the reports the thread transport writes when a request cannot be served or a queue is
 * full, above all that they name both ports. CollectedReports points the debug output at a
 * function that stores each text in a shared list, and contains searches that list. Connect
 * requests are built by hand and passed straight to execEventInSync, so the case of a request
 * arriving during a wait needs no second thread. The flood test connects with a running loop,
 * stops it, and then fills a queue that nobody reads.
 */
#include "syssrv/tests/support/TwoProcessTalk.h"

#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/UDebug.h"
#include "syssrv/evtsrv/transports/ThreadPort.h"
#include "syssrv/evtsrv/transports/ThreadPortManager.h"
#include "syssrv/evtsrv/transports/TransportHeader.h"

#include <gtest/gtest.h>

#include <memory>

using namespace transport_test;
using EvtSrv_vst_rack_qx::PortEntityManager;
using EvtSrv_vst_rack_qx::ThreadPortManager;
using EvtSrv_vst_rack_qx::TransportHeader;
using UtilSrv_vst_rack_qx::ApplicationManager;

namespace {

// Held while collect adds a text and while contains searches, since reports may come from a thread
// other than the test's.
std::mutex reportsMutex;
// Kept at namespace scope because the sink is a plain function and has no object of its own to
// store into.
std::vector<std::string> reports;

void collect(int, const char* text) {
    std::lock_guard<std::mutex> lock(reportsMutex);
    reports.emplace_back(text);
}

// Collects the service layer's reports while it lives.
class CollectedReports {
public:
    // The list is shared by all collectors, so a new one starts by emptying it, and two must not
    // live at the same time. Clearing comes before the sink is set, so no report of this collector
    // is lost.
    CollectedReports() {
        reports.clear();
        UDebug::useSink(&collect);
    }
    ~CollectedReports() { UDebug::useStdout(); }
    // Matches a part of a text, so whatever else a report carries before or after does not matter.
    bool contains(const std::string& text) const {
        std::lock_guard<std::mutex> lock(reportsMutex);
        for (const auto& r : reports) {
            if (r.find(text) != std::string::npos)
                return true;
        }
        return false;
    }
};

// A server port that turns connects away when they arrive during a synchronous wait. Its limit is
// asked for in execEventInSync, which is how the first request of the test below comes to be
// reported.
class RefusingInSync : public EchoPort {
public:
    using EchoPort::EchoPort;
    int getConnectionLimitInSync() override { return 1; }
};

// The name must already be public in m, as the port found is used without a check.
std::uint32_t idOf(EventPortManager& m, const char* name) {
    return transportOf<ThreadPortManager>(m, 2)->getPublicPort(name)->getId();
}

} // namespace

TEST(ThreadTransportReportTest, RequestsDuringAWaitAreReportedWithTheirPortNames) {
    TransportSwitches only({"EVTSRV_STOP_THREAD"});
    EventPortManager m;
    EventPortManager other;
    RefusingInSync busy(&m);
    EchoPort caller(&m);
    EchoPort elsewhere(&other);
    ASSERT_EQ(busy.makePublic("Port_Busy"), 1u);
    ASSERT_EQ(caller.makePublic("Port_Caller"), 1u);
    ASSERT_EQ(elsewhere.makePublic("Port_Elsewhere"), 1u);
    ThreadPortManager* transport = transportOf<ThreadPortManager>(m, 2);
    CollectedReports reports;

    // emptyMem is shared, so a copy is taken to write the header into. The unique_ptr owns that
    // copy.
    std::unique_ptr<MemoryHolder> request(EvtSrv_vst_rack_qx::EventPort::emptyMem.duplicate());
    TransportHeader::write(*request, 0, PortEntityManager::EvtTyp_Connect, idOf(m, "Port_Busy"),
                           idOf(m, "Port_Caller"), 0, 0);
    // The call succeeds although the connect is refused: the request has been dealt with, and the
    // refusal shows in the report.
    EXPECT_EQ(transport->execEventInSync(PortEntityManager::EvtTyp_Connect, *request),
              EvtSrv_vst_rack_qx::EvtResult_Success);
    EXPECT_TRUE(reports.contains("can't connect [ Port_Caller -> Port_Busy ]"));

    // The same holder is written again, now with the id of a port that belongs to the other
    // manager. This manager has no such server port and answers NotConnected, yet the report still
    // gives the port's name.
    TransportHeader::write(*request, 0, PortEntityManager::EvtTyp_Connect,
                           idOf(other, "Port_Elsewhere"), idOf(m, "Port_Caller"), 0, 0);
    EXPECT_EQ(transport->execEventInSync(PortEntityManager::EvtTyp_Connect, *request),
              unsigned(EvtSrv_vst_rack_qx::EvtResult_NotConnected));
    EXPECT_TRUE(reports.contains("can't find a sever port [ Port_Caller -> Port_Elsewhere ]"));
}

TEST(ThreadTransportReportTest, AFullQueueIsReportedWithBothPortNames) {
    TransportSwitches only({"EVTSRV_STOP_THREAD"});
    ApplicationManager a;
    EventPortManager b; // no loop: the client's queue only grows
    EchoPort server(a.getEventPortManager());
    EchoPort client(&b);
    ASSERT_EQ(server.makePublic("Port_Flood"), 1u);
    {
        // The server's loop runs only while the client connects. Its scope ends before the flood,
        // so the sends below are made with no loop at work on either side.
        LoopThread loopA(a);
        ASSERT_EQ(client.connect("Port_Flood", "floodClient", nullptr), 1u);
    }
    CollectedReports reports;
    // Counts from 0 through 10000, which makes 10001 sends, the number the expected report names.
    for (int i = 0; i <= 10000; ++i)
        server.sendClientPort(0, 1, nullptr, nullptr, 0);
    EXPECT_TRUE(
        reports.contains("write buffer full / count = 10001 [ Port_Flood -> floodClient ]"));
}
