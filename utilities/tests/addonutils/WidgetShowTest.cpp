// Showing a widget through the Qt thread: never at once, from another thread too, and never a
// widget destroyed before the event loop came round.
#include "utilities/addonutils/J5V_Utils.h"

#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Holds the server instance that each test takes under its own address and releases at the end.
class WidgetShow : public ::testing::Test {
protected:
    void SetUp() override {
        testApplication();
        server = CAppServervst_rack_qx::Instance(this);
    }
    void TearDown() override {
        // Delivers whatever is still queued while the server is held, so no request is carried
        // into the next test.
        QCoreApplication::processEvents();
        server->release();
    }
    CAppServervst_rack_qx* server = nullptr;
};

TEST_F(WidgetShow, TheWidgetShowsAtTheNextEventLoopRunNotBefore) {
    QWidget widget;
    J5V_Utils::widgetShow(widget);
    // Even on the Qt thread the call only queues the request.
    EXPECT_FALSE(widget.isVisible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(widget.isVisible());
}

TEST_F(WidgetShow, FromAnotherThreadTheWidgetShowsOnTheQtThread) {
    QWidget widget;
    std::thread poster([&] { J5V_Utils::widgetShow(widget); });
    // Joining first ensures that the request is queued before the event loop runs below.
    poster.join();
    EXPECT_FALSE(widget.isVisible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(widget.isVisible());
}

TEST_F(WidgetShow, AWidgetDestroyedMeanwhileIsLeftAlone) {
    QWidget parent;
    auto* child = new QWidget(&parent);
    child->hide();
    J5V_Utils::widgetShow(*child);
    // The request is still queued here, so its delivery must cope with a widget that no longer
    // exists.
    delete child;
    QCoreApplication::processEvents();
    EXPECT_TRUE(parent.children().isEmpty());
}

} // namespace
