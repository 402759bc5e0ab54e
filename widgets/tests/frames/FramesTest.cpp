// The background frame paints its picture through the double buffer and keeps the style's
// polishing away; the focus frame reports focus that enters it at any depth.
#include "testsupport/QtTestApplication.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CFocusFrame.h"
#include "widgets/tests/support/Pictures.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CountingFrame : public CBgFrame {
public:
    using CBgFrame::CBgFrame;
    void polish() override { ++polished; }
    int polished = 0;
};

TEST(BgFrameTest, PaintsItsBackgroundAndIsPolishedByItsOwnHookOnly) {
    testApplication();
    const QPixmap background = pictures::artwork(":/img/sync/kolq_bak_mode_sync.png");
    ASSERT_FALSE(background.isNull());
    CountingFrame frame(nullptr, "bgMode");
    frame.resize(background.size());
    frame.setBackgroundPixmap(background);
    EXPECT_EQ(frame.objectName(), QStringLiteral("bgMode"));
    EXPECT_TRUE(pictures::samePixels(pictures::rendered(frame), background.toImage()));
    EXPECT_EQ(frame.polished, 1);
    EXPECT_FALSE(frame.testAttribute(Qt::WA_WState_Polished)); // the style never saw it
    EXPECT_FALSE(frame.doubleBufferUpdate());
    EXPECT_EQ(frame.doubleBufferPixmap().size(), background.size());
    EXPECT_EQ(frame.sizeHint(), QSize(100, 100));
}

// A frame and a field beside it in a window that is shown active.
class FocusFrameTest : public ::testing::Test {
protected:
    FocusFrameTest() {
        outside->move(0, 150);
        window.resize(200, 200);
    }
    void showActive() {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QApplication& application = testApplication();
    QWidget window;
    CFocusFrame* frame = new CFocusFrame(&window, "group");
    QLineEdit* outside = new QLineEdit(&window);
};

TEST_F(FocusFrameTest, ReportsFocusInsideItAtAnyDepthAndNowhereElse) {
    auto* inner = new QWidget(frame);
    auto* nested = new QLineEdit(inner);
    ASSERT_NO_FATAL_FAILURE(showActive());
    QSignalSpy spy(frame, qOverload<bool>(&CFocusFrame::hadFocus));

    outside->setFocus();
    EXPECT_EQ(spy.count(), 0);
    nested->setFocus();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    outside->setFocus();
    frame->setFocusPolicy(Qt::StrongFocus);
    frame->setFocus();
    EXPECT_EQ(spy.count(), 2);
}

// Deleting a frame whose child holds the focus moves the focus while the frame is half
// destroyed: the frame must no longer hear of it.
TEST_F(FocusFrameTest, AFrameDeletedWhileItHoldsTheFocusHearsNothingMore) {
    auto* inside = new QLineEdit(frame);
    ASSERT_NO_FATAL_FAILURE(showActive());
    inside->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), inside);
    delete frame;
    EXPECT_NE(QApplication::focusWidget(), inside);
    outside->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), outside);
}

} // namespace
