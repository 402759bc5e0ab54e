#include "console/tests/support/ConsoleFixture.h"

#include "appcs/station/StationServer.h"
#include "cma/assistant/Assistant.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "testsupport/ThreadWait.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

int threadCount() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task"))
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                .size());
}

// The rows of a System V table in /proc/sysvipc with the column values that pick this process's
// objects: shared memory by its creator's process id, semaphores by the keys that the event
// ports' transports derive from the process id.
std::set<std::string> ownSysVObjects(const char* table) {
    std::ifstream in(std::string("/proc/sysvipc/") + table);
    std::string line;
    std::getline(in, line);
    const long pid = getpid();
    std::set<std::string> own;
    while (std::getline(in, line)) {
        std::istringstream row(line);
        long key = 0;
        long id = 0;
        long perms = 0;
        long fourth = 0;
        long fifth = 0;
        row >> key >> id >> perms >> fourth >> fifth;
        const bool shm = std::string(table) == "shm";
        // shm: key shmid perms size cpid ...; sem: key semid perms nsems uid ...
        if ((shm && fifth == pid) || (!shm && key >= pid + 1235 && key <= pid + 1363))
            own.insert(line);
    }
    return own;
}

using console_test::ConsoleFixture;

TEST_F(ConsoleFixture, TheDeviceAssistantRunsTheServiceLibrariesInThisProcess) {
    J5VAssistant_vst_rack_qx& device = assistant();
    EvtSrv_vst_rack_qx::EventPortManager* ports = device.eventPortManager();
    ASSERT_NE(ports, nullptr);
    ASSERT_NE(device.stationServer(), nullptr);
    ASSERT_NE(device.modelAssistant(), nullptr);
    // The content server and the model assistant serve on the instance's event ports.
    EXPECT_EQ(ports->getServerOrClientPort("Port_ContentsService"),
              static_cast<EvtSrv_vst_rack_qx::EventPort*>(device.stationServer()));
    EXPECT_EQ(ports->getServerOrClientPort(CMA_vst_rack_qx::CmaEventPortName),
              static_cast<EvtSrv_vst_rack_qx::EventPort*>(device.modelAssistant()));
    EXPECT_EQ(device.work(), device.modelAssistant()->getWork());
    // Only the direct transport runs: no FIFO, socket or thread transport.
    for (const char* stopped : {"EVTSRV_STOP_FIFO", "EVTSRV_STOP_SOCKET", "EVTSRV_STOP_THREAD"})
        EXPECT_NE(std::getenv(stopped), nullptr) << stopped;
    // The model starts in multi mode.
    EXPECT_TRUE(device.modelAssistant()->isStateMulti());
}

TEST(DeviceAssistantLifecycle, StoppingLeavesNoThreadSegmentOrSemaphoreBehind) {
    testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(nullptr);
    J5VFactory* factory = MemAPI_Factory();
    auto make = [factory] {
        void* object = nullptr;
        factory->QueryInterface(kIMemAPIInterfaceID, &object);
        return static_cast<IMemAPI*>(object);
    };
    // What the process starts once, on first use (Qt's own helpers), stays out of the count.
    make()->Release();
    const int threads = threadCount();
    const auto segments = ownSysVObjects("shm");
    const auto semaphores = ownSysVObjects("sem");

    IMemAPI* api = make();
    // The watchdogs and the station server's save/load thread run while the instance lives.
    EXPECT_GE(threadCount(), threads + 3);
    api->Release();

    EXPECT_TRUE(krqx::test::waitUntil([&] { return threadCount() == threads; }))
        << threadCount() << " threads, " << threads << " before";
    EXPECT_EQ(ownSysVObjects("shm"), segments);
    EXPECT_EQ(ownSysVObjects("sem"), semaphores);
    factory->Release();
    server->release();
}

} // namespace
