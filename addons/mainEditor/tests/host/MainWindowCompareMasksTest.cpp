// A mixing compare as a musician meets it on the mixer screen: an edit, then Edit > Mixing
// Compare; the translucent mask lies over the strips, a click under it reaches nothing while the
// select twins still select, and the compare's end takes the mask away. The clicks go through
// the host's window, so the widget under the pointer is the one that gets them.
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "testsupport/QtTestApplication.h"
#include "widgets/plural/CPluralButtons.h"
#include "widgets/sliders/CFader.h"

#include <QLabel>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

class MainWindowCompareMasks : public FullMenuHost {
protected:
    void SetUp() override {
        window = openWindow();
        ASSERT_NE(window, nullptr);
        window->selectMultiPart(0);
        large = window->largePartMixer();
        ASSERT_TRUE(large->isVisible());
        compare = menuAction(QStringLiteral("&Edit"), QStringLiteral("&Mixing Compare"));
        ASSERT_NE(compare, nullptr);
    }
    // A click where a musician points: p in the large mixer's coordinates, delivered to the
    // host's window, which hands it to the topmost widget there.
    void clickOnMixer(QPoint p) {
        QWindow* host = top->windowHandle();
        ASSERT_NE(host, nullptr);
        QTest::mouseClick(host, Qt::LeftButton, Qt::NoModifier, large->mapTo(top, p));
        QCoreApplication::processEvents();
    }
    // A press, a move by `by` and a release, as a hand drags.
    void dragOnMixer(QPoint p, QPoint by) {
        QWindow* host = top->windowHandle();
        ASSERT_NE(host, nullptr);
        const QPoint at = large->mapTo(top, p);
        QTest::mousePress(host, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseMove(host, at + by / 2);
        QTest::mouseMove(host, at + by);
        QTest::mouseRelease(host, Qt::LeftButton, Qt::NoModifier, at + by);
        QCoreApplication::processEvents();
    }
    int valueOf(const char* name) {
        QObject owner;
        CSimpleNotifier* at =
            CSimpleNotifier::Create(*api, &owner, QLatin1String(name), 0, nullptr);
        return api->MAPI_getIndParam(at->element(), at->param(), at->channel(), false, nullptr);
    }
    // Where mute button part sits, in the large mixer's coordinates.
    QPoint muteOf(int part) const {
        return QPoint(large->buttonsMute->x() + 7, large->partSelectButton(part)->y() + 9);
    }
    // What the instrument heard since it last forgot, parameter changes only (device byte
    // 0x10); the compare's bulk dumps are left out.
    std::vector<console_test::Bytes> parameterChanges() {
        std::vector<console_test::Bytes> changes;
        for (const console_test::Bytes& m : instrument.messages())
            if (m.size() > 2 && m[2] == 0x10)
                changes.push_back(m);
        return changes;
    }
    QPoint faderOf(int part) const {
        return large->strip(part)->sliderLevel->geometry().center() + large->strip(part)->pos();
    }
    QImage shownMixer() const {
        return top->grab().toImage().copy(QRect(large->mapTo(top, QPoint(0, 0)), large->size()));
    }

    MainEditorIEditorExtensions_vst_rack_qx* window = nullptr;
    MixerPartL* large = nullptr;
    QAction* compare = nullptr;
};

TEST_F(MainWindowCompareMasks, TheMaskCoversTheStripsSwallowsClicksAndGoesWithTheCompare) {
    // The musician's edit: mute 4 on, which is what makes a compare possible.
    clickOnMixer(muteOf(3));
    ASSERT_EQ(valueOf("03kPartMuteParam8/kMuteSwitch"), 1);
    ASSERT_TRUE(runEventsUntil([&] { return compare->isEnabled(); }));
    const QImage before = shownMixer();

    compare->trigger();
    ASSERT_TRUE(window->isMultiCompareOn());
    // The switch goes out as one batch under the please-wait cover; the musician waits for it.
    ASSERT_TRUE(runEventsUntil([&] { return !window->overlayOn(BlockingOverlay::PleaseWait); }));
    QLabel* mask = large->compareMask();
    ASSERT_TRUE(mask->isVisible());
    EXPECT_EQ(mask->geometry(), QRect(0, 0, 805, 507));
    EXPECT_FALSE(window->smallPartMixer()->compareMask()->isHidden());

    // On the screen every strip is whitened by half.
    const QImage masked = shownMixer();
    const auto whitened = [](int c) { return c + (255 - c) * 128 / 255; };
    for (int part : {0, 7, 15}) {
        const QPoint at(600, large->strip(part)->y() + 4);
        const QColor was = before.pixelColor(at);
        const QColor now = masked.pixelColor(at);
        SCOPED_TRACE(part);
        EXPECT_NEAR(now.red(), whitened(was.red()), 2);
        EXPECT_NEAR(now.green(), whitened(was.green()), 2);
        EXPECT_NEAR(now.blue(), whitened(was.blue()), 2);
    }

    // Clicks and drags under the mask reach nothing. The twin's selection that follows is
    // then the first parameter change the instrument hears.
    instrument.forget();
    const int level = valueOf("06kMultiPartParam8/kVolume");
    clickOnMixer(muteOf(5));
    dragOnMixer(faderOf(6), QPoint(20, 0));
    EXPECT_EQ(valueOf("05kPartMuteParam8/kMuteSwitch"), 0);
    EXPECT_EQ(valueOf("06kMultiPartParam8/kVolume"), level);
    // The select twins lie above the mask and still choose the part.
    clickOnMixer(large->partSelectButton(2)->geometry().center());
    EXPECT_EQ(window->selectedPart(), 2);
    EXPECT_TRUE(large->strip(2)->isSelected());
    const console_test::Bytes selected{0xF0, 0x43, 0x10, 0x7F, 0x03, 0x64, 0x03, 0x00, 0x02, 0xF7};
    ASSERT_TRUE(runEventsUntil([&] { return !parameterChanges().empty(); }));
    EXPECT_EQ(parameterChanges().front(), selected);

    compare->trigger();
    EXPECT_FALSE(window->isMultiCompareOn());
    EXPECT_FALSE(mask->isVisible());
    // With the mask gone the pointer finds the mute column and the fader again.
    EXPECT_EQ(large->childAt(muteOf(5)), large->buttonsMute);
    EXPECT_EQ(large->childAt(faderOf(6)), large->strip(6)->sliderLevel);
}

// After a compare has come and gone, the mixer takes clicks again; the editor then closes as
// the musician leaves it (the fixture's teardown closes it).
TEST_F(MainWindowCompareMasks, AfterTheCompareAMuteClickLandsAndTheEditorCloses) {
    clickOnMixer(muteOf(3));
    ASSERT_TRUE(runEventsUntil([&] { return compare->isEnabled(); }));
    compare->trigger();
    ASSERT_TRUE(runEventsUntil([&] { return !window->overlayOn(BlockingOverlay::PleaseWait); }));
    compare->trigger();
    ASSERT_FALSE(window->isMultiCompareOn());
    ASSERT_TRUE(runEventsUntil([&] { return !window->overlayOn(BlockingOverlay::PleaseWait); }));

    clickOnMixer(muteOf(5));
    EXPECT_EQ(valueOf("05kPartMuteParam8/kMuteSwitch"), 1);
}

// A fader dragged by hand (the slider moves the pointer back as it goes) and then the editor
// closed.
TEST_F(MainWindowCompareMasks, APartFaderDraggedByHandThenTheEditorCloses) {
    const int level = valueOf("06kMultiPartParam8/kVolume");
    dragOnMixer(faderOf(6), QPoint(0, -20));
    EXPECT_NE(valueOf("06kMultiPartParam8/kVolume"), level);
}

} // namespace
