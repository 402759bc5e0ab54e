// The audio-input tree in the main window the host opens: selecting the input strip shows the
// tree and hands its effect page, bound to the network input (audio-input part 1), to the edit
// area, and a send dragged there reaches the instrument as that input's parameter.
#include "addons/mainEditor/editors/partcommon/ADhBusEffect.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "addons/mainEditor/trees/TreeAndInfo.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "widgets/popups/CPopupDial.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

using AudioInputTreeInHost = FullMenuHost;

TEST_F(AudioInputTreeInHost, TheInputStripShowsItsEffectPageWhoseSendReachesTheInstrument) {
    auto* window = openWindow();
    ASSERT_NE(window, nullptr);
    window->setEditScreenVisible(true);
    TreeAndInfo* pane = window->treeAndInfo();
    window->selectADhBusTab();
    window->selectADhBus(0);
    EXPECT_FALSE(pane->adhBusTree()->isHidden());
    EXPECT_TRUE(pane->partTree()->isHidden());
    // The window comes from the add-on's own copy of the page classes: no qobject_cast.
    auto* page = dynamic_cast<ADhBusEffect*>(window->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->metaObject()->className(), "ADhBusEffect");
    EXPECT_EQ(page->part(), 1);
    EXPECT_EQ(page, pane->adhBusTree()->effect());

    // The sends show on the main output only.
    QObject owner;
    CSimpleNotifier* output = CSimpleNotifier::Create(
        *api, &owner, QStringLiteral("01kMultiAudioInputPartParam8/kOutputSelect"), 0, nullptr);
    api->MAPI_setIndParam(output->element(), output->param(), output->channel(), 0,
                          api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
    QCoreApplication::processEvents();
    CPopupDial* send = page->dialChorusSend;
    ASSERT_TRUE(send->isVisible());
    instrument.forget();
    const QPoint centre = send->rect().center();
    QTest::mousePress(send, Qt::LeftButton, Qt::NoModifier, centre);
    for (int dy = 4; dy <= 40; dy += 4)
        QTest::mouseMove(send, centre - QPoint(0, dy));
    QTest::mouseRelease(send, Qt::LeftButton, Qt::NoModifier, centre - QPoint(0, 40));
    // The multi's audio-input chorus send, 39 4n 04, with n the input part: 1, the network
    // input, the one part of the block's two that has a strip.
    const std::vector<console_test::Bytes> got = instrumentGot(1);
    ASSERT_FALSE(got.empty());
    const console_test::Bytes& last = got.back();
    ASSERT_EQ(last.size(), 10u);
    EXPECT_EQ(console_test::Bytes(last.begin(), last.begin() + 8),
              (console_test::Bytes{0xF0, 0x43, 0x10, 0x7F, 0x03, 0x39, 0x41, 0x04}));
    EXPECT_EQ(last[8], send->value());
    EXPECT_GT(send->value(), 0);

    // No strip stands for an index 1 (it would bind a part 2 the block does not have): the
    // selection, the tree and the page stay as they are.
    window->selectADhBus(1);
    EXPECT_EQ(window->selectedADhBusPart(), 0);
    EXPECT_EQ(page->part(), 1);
    EXPECT_EQ(window->currentPage(), page);
}

} // namespace
