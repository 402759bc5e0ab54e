// The information line while the window the host shows goes away: the notifiers that follow a
// hovered control's value belong to the window, and going away walks the window's children.
#include "addons/mainEditor/editors/multicommon/MultiCommonControllerAssign.h"
#include "addons/mainEditor/editors/multicommon/MultiCommonMultiName.h"
#include "addons/mainEditor/mixers/part/MixerPartL.h"
#include "addons/mainEditor/mixers/part/MixerPartLBar.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "addons/mainEditor/tests/support/HoverEvents.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CTextSlider.h"

#include <QCursor>
#include <QPointer>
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

// A page that leaves the edit frame takes its hovered control's entry off the line with it.
TEST_F(InfoLineHide, APageGoingTakesItsHoveredControlOffTheLine) {
    QPointer<MultiCommonControllerAssign> assign = new MultiCommonControllerAssign(window);
    assign->initialize(api);
    QPointer<MultiCommonMultiName> name = new MultiCommonMultiName(window);
    name->initialize(api);
    const CTextSlider* control = assign->textFC1;
    const short element = control->element();
    const short param = control->param();
    const short channel = control->channel();
    window->setEditScreenVisible(true);
    window->edit(assign);
    hoverEnter(assign->textFC1);
    auto* info = window->treeAndInfo()->findChild<CLabelDisplay*>(QStringLiteral("info"));
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->text().contains(QStringLiteral("\n  "))) << info->text().toStdString();
    window->edit(name);
    EXPECT_EQ(info->text(), QString());
    // The line follows no value of the page that went.
    api->MAPI_setIndParam(element, param, channel, 9, ~0u, IMemAPI::kPostNotify);
    QCoreApplication::processEvents();
    EXPECT_EQ(info->text(), QString());
    window->edit(nullptr);
    delete assign.data();
    delete name.data();
}

} // namespace
