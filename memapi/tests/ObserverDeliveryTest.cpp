/*
 * Follows a parameter change from the alert to the views that observe it, by three routes. A
 * direct alert calls the views at once on their own thread and queues the call from any other. A
 * posted event waits for the Qt thread and is merged with one still pending for the same view. The
 * API's own task scans the dirty flags once it is woken. Each test builds a Scene, binds the views
 * it needs and reads the shared log or the calls of each view.
 */
#include "memapi/MemAPITask.h"
#include "memapi/ObserverPosting.h"
#include "memapi/TObserverProxy.h"
#include "memapi/tests/support/TestMemAPI.h"
#include "memapi/tests/support/TestView.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr short kElement = 1;
constexpr short kParam = 2;

// A memory API with three views: a and b observe one address, c the next channel. The task is
// never started: only its alertProxy is used.
struct Scene {
    // The application is set up before the API is initialized and the views, which are widgets,
    // are made.
    Scene() {
        testApplication();
        api->initialize();
        a = makeView("a", 0);
        b = makeView("b", 0);
        c = makeView("c", 1);
    }
    // The views go first, because they work through the API, which is given up last.
    ~Scene() {
        a.reset();
        b.reset();
        c.reset();
        api->terminate();
        api->Release();
    }
    std::unique_ptr<TestView> makeView(std::string name, short channel) {
        auto view = std::make_unique<TestView>(api, kElement, kParam, channel);
        // Logs the name on each delivery, so the log shows who ran and in what order. A case may
        // put its own callback here.
        view->onProcess = [this, name](TestView&) { log.push_back(name); };
        return view;
    }

    TestMemAPI* api = new TestMemAPI;
    // Separate from the task the API makes for itself in MAPI_memApiTaskObject.
    MemAPITask task{api};
    std::unique_ptr<TestView> a, b, c;
    std::vector<std::string> log;
    // Stays null except in the detach case, where the test takes over the observer and has to
    // delete it.
    TObserverProxy* detached = nullptr;
};

TEST(ObserverDelivery, KeysOrderAndRemoval) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> arrange;
        unsigned int alertedKey;
        // What alertProxy must return, both times.
        bool alerted;
        std::vector<std::string> log; // over two alerts of the key
    };
    const unsigned int key = IMemAPI::observerKey(kElement, kParam, 0);
    // Has to stay a compile-time constant, since a lambda without captures reads it below.
    const unsigned int detach = IMemAPI::kDetachObserverKey;
    const Case cases[] = {
        {"views of one key run in the order they registered",
         [](Scene& s) { s.b->bind(), s.a->bind(); },
         key,
         true,
         {"b", "a", "b", "a"}},
        {"a view of another key is not called",
         [](Scene& s) { s.a->bind(), s.c->bind(); },
         key,
         true,
         {"a", "a"}},
        {"a view removed in its own callback finishes, the others still run",
         [](Scene& s) {
             // Disconnects while the alert is still going through the observers. The first alert
             // logs a and b, the second only b.
             s.a->onProcess = [&s](TestView& v) { s.log.push_back("a"), v.disconnectMemAPI(); };
             s.a->bind(), s.b->bind();
         },
         key,
         true,
         {"a", "b", "b"}},
        {"a view removed before the change is not called",
         [](Scene& s) { s.a->bind(), s.b->bind(), s.a->disconnectMemAPI(); },
         key,
         true,
         {"b", "b"}},
        {"a destroyed view is not called",
         [](Scene& s) { s.a->bind(), s.b->bind(), s.a.reset(); },
         key,
         true,
         {"b", "b"}},
        {"a view under two keys keeps the one that was not removed",
         [](Scene& s) {
             s.a->bind();
             // Adds a second key to the same view. Removing it again must not touch the key that
             // bind registered.
             s.api->MAPI_registerObserver(s.a.get(), IMemAPI::observerKey(2, 0, 0), nullptr);
             s.api->MAPI_unregisterObserver(s.a.get(), IMemAPI::observerKey(2, 0, 0));
         },
         key,
         true,
         {"a", "a"}},
        {"the detach key leaves the API and its observer lives on with the caller",
         [](Scene& s) {
             s.api->MAPI_registerObserver(s.a.get(), detach, nullptr);
             // Looked up before the removal, because the API no longer knows the key afterwards.
             s.detached = s.api->MAPI_findObserver(detach, nullptr);
             s.api->MAPI_unregisterObserver(nullptr, detach);
             s.detached->activate(nullptr); // still whole, still connected
         },
         detach,
         false,
         {"a"}},
        {"nobody registered the address", [](Scene&) {}, key, false, {}},
        {"notifications are suspended",
         [](Scene& s) { s.a->bind(), s.api->MAPI_suspendNotifications(true); },
         key,
         false,
         {}},
        {"registrations while closing down are refused",
         [](Scene& s) { s.api->MAPI_closingDown(true), s.a->bind(); },
         key,
         false,
         {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new scene for each case, because suspension and closing down would carry over, and
        // closing down cannot be undone.
        Scene scene;
        test.arrange(scene);
        // Splits the key back into its parts: the element from bit 22 up, then 11 bits of param
        // and 11 bits of channel. The key for element 1, param 2, channel 0 is 1 << 22 | 2 << 11
        // and gives 1, 2 and 0 again.
        const int e = static_cast<int>(test.alertedKey >> 22);
        const int p = static_cast<int>(test.alertedKey >> 11 & 0x7FF);
        const int ch = static_cast<int>(test.alertedKey & 0x7FF);
        EXPECT_EQ(scene.task.alertProxy(e, p, ch), test.alerted);
        // The second alert shows what the first one left behind, such as a view that removed
        // itself.
        EXPECT_EQ(scene.task.alertProxy(e, p, ch), test.alerted);
        EXPECT_EQ(scene.log, test.log);
        // Deleted while the view it calls still exists. For the other cases this is a delete of
        // null, which does nothing.
        delete scene.detached;
    }
}

TEST(ObserverDelivery, AChangeOnAnotherThreadReachesTheViewOnItsOwnThread) {
    Scene scene;
    scene.a->bind();
    bool alerted = false;
    // Joined at once, so the alert has returned before the checks, and a view called directly
    // would already show in the calls.
    std::thread([&] { alerted = scene.task.alertProxy(kElement, kParam, 0); }).join();
    EXPECT_TRUE(alerted);
    EXPECT_TRUE(scene.a->calls.empty()); // queued, not called on the alerting thread
    // The queued call needs this thread's event loop to run.
    ASSERT_TRUE(runEventsUntil([&] { return !scene.a->calls.empty(); }));
    EXPECT_EQ(scene.a->calls.front().thread, QThread::currentThread());
    EXPECT_TRUE(scene.a->calls.front().silent); // the view does not write the change back
}

TEST(ObserverDelivery, AWriteThroughAViewReachesEveryViewOfTheParameter) {
    Scene scene;
    scene.api->alertOnWrite = true;
    // A write alerts only if the API's own task exists, and this call creates it. The scene's task
    // would not do.
    scene.api->MAPI_memApiTaskObject(nullptr);
    scene.a->bind(), scene.b->bind();
    EXPECT_TRUE(scene.a->setInformation(99.7));
    ASSERT_EQ(scene.b->calls.size(), 1u);
    EXPECT_EQ(scene.b->calls[0].value, 99);
    // The writing view hears its own change too, but only once.
    EXPECT_EQ(scene.a->calls.size(), 1u);
}

class PostedDeliveryTest : public ::testing::Test {
protected:
    void SetUp() override { server = CAppServervst_rack_qx::Instance(this); }
    void TearDown() override {
        // Runs the deliveries a test left behind while the scene and the server are still there.
        QCoreApplication::processEvents();
        server->release();
    }

    Scene scene;
    CAppServervst_rack_qx* server = nullptr;
};

TEST_F(PostedDeliveryTest, ChangesPostedBeforeTheQtThreadRunsArriveOnce) {
    // No view is bound in these tests: a post names its view directly and needs no observer key.
    MAPI_postObserverEvent(scene.api, scene.a.get());
    scene.api->MAPI_setIndParam(kElement, kParam, 0, 17, 0, IMemAPI::kPostNotify);
    // Finds the first delivery still pending and joins it, so the count stays 1. The write in
    // between alerts nobody, as alertOnWrite is off.
    MAPI_postObserverEvent(scene.api, scene.a.get());
    EXPECT_EQ(scene.a->pendingDeliveries, 1);
    EXPECT_TRUE(scene.a->calls.empty());

    QCoreApplication::processEvents();
    ASSERT_EQ(scene.a->calls.size(), 1u);
    EXPECT_EQ(scene.a->calls[0].operation, TMemProxyBasic_vst_rack_qx::kChanged);
    EXPECT_EQ(scene.a->calls[0].value, 17); // the value when the delivery ran
    EXPECT_EQ(scene.a->pendingDeliveries, 0);
    // The two posts made one delivery, and so one round of frequent tasks.
    EXPECT_EQ(scene.api->serviceCalls, 1);

    MAPI_postObserverEvent(scene.api, scene.a.get()); // the next change posts again
    QCoreApplication::processEvents();
    EXPECT_EQ(scene.a->calls.size(), 2u);
}

TEST_F(PostedDeliveryTest, PostsFromOtherThreadsRunOnTheQtThread) {
    std::thread([&] {
        MAPI_postObserverEvent(scene.api, scene.a.get());
        MAPI_postObserverEvent(scene.api, scene.b.get());
    }).join();
    // The order of the two views does not matter here, only that both were reached.
    ASSERT_TRUE(runEventsUntil([&] { return scene.a->calls.size() + scene.b->calls.size() == 2; }));
    EXPECT_EQ(scene.a->calls[0].thread, QThread::currentThread());
    EXPECT_EQ(scene.b->calls[0].thread, QThread::currentThread());
}

TEST_F(PostedDeliveryTest, AViewDestroyedBeforeItsDeliveryIsSkipped) {
    MAPI_postObserverEvent(scene.api, scene.a.get());
    scene.a.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(scene.log.empty());
    // The delivery still runs its frequent tasks, although its view is gone.
    EXPECT_EQ(scene.api->serviceCalls, 1);
}

TEST_F(PostedDeliveryTest, NothingIsPostedWhileClosingDownOrForNull) {
    scene.api->MAPI_closingDown(true);
    // A refused post returns 0 and leaves no pending count behind.
    EXPECT_EQ(MAPI_postObserverEvent(scene.api, scene.a.get()), 0);
    EXPECT_EQ(MAPI_postObserverEvent(nullptr, scene.a.get()), 0);
    EXPECT_EQ(MAPI_postObserverEvent(scene.api, nullptr), 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(scene.log.empty());
    EXPECT_EQ(scene.a->pendingDeliveries, 0);
}

TEST(DeliveryTask, ScansDirtyParametersAfterAWakeRequest) {
    Scene scene;
    scene.a->bind(), scene.c->bind();
    // Stores 33 with no dirty flags. The next two lines then mark channel 0 for sending and
    // channel 1 for display only.
    scene.api->MAPI_setIndParam(kElement, kParam, 0, 33, 0, IMemAPI::kPostNotify);
    scene.api->markDirty(kElement, kParam, 0, TestMemAPI::kSendFlag);
    scene.api->markDirty(kElement, kParam, 1, TestMemAPI::kDisplayFlag);
    // The first call starts the task and the later one returns the same object.
    MemAPITask* task = scene.api->MAPI_memApiTaskObject(nullptr);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(scene.api->MAPI_memApiTaskObject(nullptr), task);

    task->alert();
    ASSERT_TRUE(runEventsUntil([&] { return !scene.a->calls.empty() && !scene.c->calls.empty(); }));
    // Only the change under the send mask goes to the instrument, with its value.
    EXPECT_EQ(scene.api->sentChanges(),
              (std::vector<std::tuple<int, int, int, int>>{{kElement, kParam, 0, 33}}));
    // The scan has taken the flags back, so a second wake would find nothing.
    EXPECT_EQ(scene.api->MAPI_getElementDirty(kElement, TestMemAPI::kSendFlag), E_FAIL);
    EXPECT_EQ(scene.api->MAPI_getElementDirty(kElement, TestMemAPI::kDisplayFlag), E_FAIL);
}

TEST(DeliveryTask, EndsPromptlyWhenAskedWhileIdle) {
    TestMemAPI* api = new TestMemAPI;
    api->initialize();
    MemAPITask task(api);
    task.start();
    EXPECT_FALSE(task.wakeRequest());
    task.requestTermination();
    // The wait gives true only if the thread ended within the 5 seconds. The API is released after
    // that, since the task works on it.
    EXPECT_TRUE(task.wait(5000)) << "the task did not end";
    api->terminate();
    api->Release();
}

TEST(SilentHelper, SilencesOnlyChangesThatArrived) {
    for (const int operation : {0, 1, 2, 3, 4}) {
        // Starting at 2 rather than 0 shows that the helper adds to what is there and puts it
        // back: 2 becomes 3 for operation 0 and is 2 again after the block. Other operations leave
        // it alone.
        unsigned char silent = 2;
        {
            TMemSilentHelper helper(silent, operation);
            EXPECT_EQ(silent, operation == 0 ? 3 : 2) << operation;
        }
        EXPECT_EQ(silent, 2) << operation;
    }
}

} // namespace
