// The information line while the window the host shows goes away: the notifiers that follow a
// hovered control's value belong to the window, and going away walks the window's children.
#include "addons/mainEditor/mixers/part/MixerPartL.h"
#include "addons/mainEditor/mixers/part/MixerPartLBar.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "addons/mainEditor/tests/support/HoverEvents.h"
#include "widgets/text/CLabelDisplay.h"

#include <QCursor>
#include <QTest>

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

class InfoLineHide : public PlainHost {
protected:
    void SetUp() override {
        window = openWindow();
        ASSERT_NE(window, nullptr);
        QCoreApplication::processEvents();
    }
    // The pointer is the application's: the next test's window must not find it on a control.
    void TearDown() override { QCursor::setPos(pointerBefore); }

    const QPoint pointerBefore = QCursor::pos();

    MainEditorIEditorExtensions_vst_rack_qx* window = nullptr;
};

// Hiding a hovered control drops its entry on the line; the window was in the middle of
// hiding its children then, and a notifier deleted at once left it a dangling child.
TEST_F(InfoLineHide, TheWindowHidesAndShowsAgainWhileAControlIsHovered) {
    auto* channel =
        window->largePartMixer()->strip(0)->findChild<QWidget*>(QStringLiteral("rcvChannel"));
    ASSERT_NE(channel, nullptr);
    // The pointer rests on the control, as the window system knows it.
    QCursor::setPos(channel->mapToGlobal(channel->rect().center()));
    QTest::mouseMove(channel, channel->rect().center());
    hoverEnter(channel);
    auto* info = window->treeAndInfo()->findChild<CLabelDisplay*>(QStringLiteral("info"));
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->text().contains(QStringLiteral("\n  "))) << info->text().toStdString();
    window->hide();
    EXPECT_FALSE(window->isVisible());
    window->show();
    hoverEnter(channel);
    EXPECT_TRUE(info->text().contains(QStringLiteral("\n  ")));
}

} // namespace
