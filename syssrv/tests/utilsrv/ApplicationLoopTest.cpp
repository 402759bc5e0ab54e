#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/tests/support/ScopedEnvironment.h"
#include "syssrv/utilsrv/Application.h"
#include "syssrv/utilsrv/ApplicationManager.h"
#include "syssrv/utilsrv/DLLoader.h"
#include "syssrv/utilsrv/LauncherApplicationManager.h"
#include "syssrv/utilsrv/LauncherDynamicAppInvoker.h"
#include "syssrv/utilsrv/LauncherStarter.h"
#include "syssrv/utilsrv/LauncherStaticAppInvoker.h"
#include "syssrv/utilsrv/PortFinderLoader.h"
#include "testsupport/ThreadWait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using namespace UtilSrv_vst_rack_qx;

namespace {

// Only the in-process transport, as the product runs it.
class ApplicationLoopTest : public ::testing::Test {
protected:
    EvtSrv_vst_rack_qx::testing::ScopedEnvironment environment{
        {"EVTSRV_STOP_THREAD", ""}, {"EVTSRV_STOP_FIFO", ""}, {"EVTSRV_STOP_SOCKET", ""}};
};

// Ticks a given number of times; a hook runs on each tick.
class CountingApp : public Application {
public:
    CountingApp(ApplicationManager* m, int limit) : Application(m), limit(limit) {}
    bool loopBack() override {
        const int n = ++ticks;
        if (onTick)
            onTick(n);
        return n < limit;
    }
    std::atomic<int> ticks{0};
    int limit;
    std::function<void(int)> onTick;
};

bool reaches(const std::atomic<int>& value, int target) {
    return krqx::test::waitUntil([&] { return value.load() >= target; });
}

} // namespace

TEST_F(ApplicationLoopTest, EndsWhenEveryApplicationIsDoneOrOnExitLoop) {
    ApplicationManager m;
    {
        CountingApp a(&m, 3);
        CountingApp b(&m, 5);
        m.loop(1, false);
        EXPECT_EQ(a.ticks, 3);
        EXPECT_EQ(b.ticks, 5); // a tick pass asks for more while any application does
    }
    std::thread loop([&] { m.loop(1, false); }); // no applications: only exitLoop ends it
    EXPECT_TRUE(krqx::test::waitUntil([&] { return m.isRunning(); }));
    m.exitLoop();
    loop.join();
}

TEST_F(ApplicationLoopTest, TicksPauseWhileAPortHoldsTheOthers) {
    ApplicationManager m;
    EvtSrv_vst_rack_qx::EventPort holder(m.getEventPortManager());
    CountingApp app(&m, 3);
    app.onTick = [&](int n) {
        if (n == 1)
            holder.suspendOther();
    };
    std::thread loop([&] { m.loop(1, true); });
    EXPECT_TRUE(reaches(app.ticks, 1));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(app.ticks, 1);
    m.getEventPortManager()->lock(); // taken while the loop waits for events
    holder.resume();
    m.getEventPortManager()->unlock();
    loop.join();
    EXPECT_EQ(app.ticks, 3);
}

TEST_F(ApplicationLoopTest, ExtensionLibrariesAndLoaders) {
    ApplicationManager m;
    m.registerExtensionLibrary("math", "libm.so.6");
    EXPECT_STREQ(m.getExtensionLibrary("math"), "libm.so.6");
    EXPECT_EQ(m.getExtensionLibrary("absent"), nullptr);

    DLLoader math(m.getExtensionLibrary("math"));
    EXPECT_NE(math.function("cos"), nullptr);
    EXPECT_EQ(math.function("no_such_function"), nullptr);
    DLLoader missing("/nonexistent/library.so");
    EXPECT_FALSE(missing.isOpen());
    EXPECT_EQ(missing.function("cos"), nullptr);
}

namespace {
std::vector<std::string> launchLog;
void* initApp(int argc, char** argv, ApplicationManager* m) {
    launchLog.push_back("init " + std::to_string(argc) + " " + argv[0]);
    return new CountingApp(m, 2);
}
void finApp(void* instance) {
    auto* app = static_cast<CountingApp*>(instance);
    launchLog.push_back("fin " + std::to_string(app->ticks));
    delete app;
}
} // namespace

TEST_F(ApplicationLoopTest, LauncherStartsApplicationsOnTheirOwnLoopThread) {
    launchLog.clear();
    char arg0[] = "first";
    char* argv[] = {arg0};
    auto* manager = new LauncherApplicationManager;
    manager->addAppInvoker(new LauncherStaticAppInvoker("app", 1, argv, &initApp, &finApp));
    std::vector<LauncherApplicationManager*> managers{manager};
    {
        LauncherStarter starter(&managers, nullptr);
        starter.loop();
        starter.exitLoop(); // the application also ends by itself after two ticks
    }
    EXPECT_EQ(launchLog.front(), "init 1 first");
    ASSERT_EQ(launchLog.size(), 2u);
    EXPECT_EQ(launchLog.back().rfind("fin ", 0), 0u);
    delete manager;
}

TEST_F(ApplicationLoopTest, InvokersAndFinderLoadersRefuseWhatTheyCannotLoad) {
    char arg0[] = "x";
    char* argv[] = {arg0};
    const std::string tooLong(LauncherDynamicAppInvoker::MaxNameLength, 'n');
    LauncherDynamicAppInvoker refused(tooLong.c_str(), 1, argv);
    EXPECT_FALSE(refused.isLoaded());
    EXPECT_EQ(refused.addName("_init"), nullptr);
    refused.init(nullptr); // nothing to call
    EXPECT_EQ(refused.getInstance(), nullptr);

    LauncherDynamicAppInvoker missing("no_such_application", 1, argv);
    EXPECT_FALSE(missing.isLoaded());
    EXPECT_STREQ(missing.addName("_fin"), "no_such_application_fin");

    std::vector<char*> many(LauncherAppInvoker::MaxArguments + 4, arg0);
    LauncherStaticAppInvoker clipped("app", static_cast<int>(many.size()), many.data(), nullptr,
                                     nullptr);
    EXPECT_EQ(clipped.getArgumentCount(), LauncherAppInvoker::MaxArguments);

    PortFinderLoader finderLoader("/nonexistent/finder.so");
    EXPECT_EQ(finderLoader.createPortFinder(), nullptr);
}
