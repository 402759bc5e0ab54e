#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"
#include "testsupport/PaintCountingWidget.h"
#include "testsupport/QtTestApplication.h"

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(BusyAction, PendingRepaintsAreDoneBeforeTheWorkOnTheQtThreadOnly) {
    testApplication();
    PaintCountingWidget widget;
    widget.resize(40, 30);
    widget.show();
    ASSERT_TRUE(runEventsUntil([&] { return widget.paints > 0; }));
    const int before = widget.paints;
    widget.update();
    std::thread([] { CAppServervst_rack_qx::PrepareForBusyAction(); }).join();
    EXPECT_EQ(widget.paints, before);
    CAppServervst_rack_qx::PrepareForBusyAction();
    EXPECT_EQ(widget.paints, before + 1);
}

CAppServervst_rack_qx* s_server = nullptr;

void endServer(QObject*) {
    s_server->release();
}

// A marshalled call may end the server (the editor host's teardown does): its dispatcher goes
// once the call has returned, not under it.
TEST(BusyAction, ACallThatEndsTheServerRunsToItsEnd) {
    testApplication();
    s_server = CAppServervst_rack_qx::Instance(nullptr);
    QPointer<QObject> dispatcher = CAppServervst_rack_qx::s_marshallDispatcher;
    QCoreApplication::postEvent(dispatcher, new TMarshallEvent_vst_rack_qx(nullptr, &endServer));
    QCoreApplication::sendPostedEvents(dispatcher);
    EXPECT_EQ(CAppServervst_rack_qx::s_marshallDispatcher, nullptr);
    EXPECT_FALSE(dispatcher.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dispatcher.isNull());
}

} // namespace
