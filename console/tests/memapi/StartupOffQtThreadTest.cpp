#include "console/tests/support/ConsoleFixture.h"

#include "console/timers/CTimerThread_vst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

#include <QThread>
#include <QTimer>

#include <thread>

namespace {

// A plug-in host may make the editor's memory API on a thread of its own: what needs the Qt
// thread is done there, posted in order, and the Qt side serves from the Qt thread.
TEST(StartupOffQtThread, WhatNeedsTheQtThreadIsDoneThereAfterwards) {
    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(nullptr);
    J5VFactory* factory = MemAPI_Factory();
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    std::thread host([&] {
        void* object = nullptr;
        factory->QueryInterface(kIMemAPIInterfaceID, &object);
        api = dynamic_cast<J5VIMemAPI_vst_rack_qx*>(static_cast<IMemAPI*>(object));
    });
    host.join();
    ASSERT_NE(api, nullptr);
    J5VQObject& side = *api->qself();
    EXPECT_EQ(side.thread(), application.thread());
    // Until the Qt thread runs the posted calls, the objects made there do not exist.
    EXPECT_EQ(api->MAPI_getIdentityRequest(), nullptr);
    EXPECT_EQ(api->MAPI_getAutoSyncManager(), nullptr);
    EXPECT_EQ(side.undoTimer(), nullptr);
    // The service libraries run already.
    EXPECT_NE(api->MAPI_getJ5VAssistant(), nullptr);

    ASSERT_TRUE(runEventsUntil([&] { return side.undoTimer() != nullptr; }));
    EXPECT_NE(api->MAPI_getIdentityRequest(), nullptr);
    EXPECT_NE(api->MAPI_getAutoSyncManager(), nullptr);
    EXPECT_NE(api->MAPI_getDataSyncManager(), nullptr);
    EXPECT_EQ(side.undoTimer()->thread(), application.thread());

    // The heart-beat watchdog's time-out reaches the Qt side on the Qt thread.
    bool onQtThread = false;
    QObject::connect(side.heartBeatTimer(), &CTimerThread::timeOut, &side,
                     [&] { onQtThread = QThread::currentThread() == application.thread(); });
    std::thread([watchdog = side.heartBeatTimer()] { emit watchdog->timeOut(); }).join();
    EXPECT_TRUE(runEventsUntil([&] { return side.isHeartBeatMissed(); }));
    EXPECT_TRUE(onQtThread);

    api->Release();
    factory->Release();
    server->release();
}

} // namespace
