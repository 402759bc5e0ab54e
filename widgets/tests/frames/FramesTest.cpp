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

TEST(FocusFrameTest, ReportsFocusInsideItAtAnyDepthAndNowhereElse) {
    testApplication();
    QWidget window;
    auto* frame = new CFocusFrame(&window, "group");
    auto* inner = new QWidget(frame);
    auto* nested = new QLineEdit(inner);
    auto* outside = new QLineEdit(&window);
    outside->move(0, 150);
    window.resize(200, 200);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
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
TEST(FocusFrameTest, AFrameDeletedWhileItHoldsTheFocusHearsNothingMore) {
    testApplication();
    QWidget window;
    auto* frame = new CFocusFrame(&window, "group");
    auto* inside = new QLineEdit(frame);
    auto* outside = new QLineEdit(&window);
    outside->move(0, 150);
    window.resize(200, 200);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    inside->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), inside);
    delete frame;
    EXPECT_NE(QApplication::focusWidget(), inside);
    outside->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), outside);
}

} // namespace
