// The part mixers inside the real window, clicked as a user does, over the MIDI transport to the
// simulated instrument: the window's selection answers them and the instrument follows.
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "console/maps/EditorValues.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "widgets/sliders/CFader.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

using Window = MainEditorIEditorExtensions_vst_rack_qx;
using console_test::Bytes;

// Fixture for clicking the part mixers in the open editor window and checking three things: the
// window's selection, the stored parameter values and the messages the instrument receives. Part
// numbers count from 0, so the instrument's part 7 is strip 6 here. Every test starts with part 0
// selected.
class MainWindowMixers : public PlainHost {
protected:
    void SetUp() override {
        window = openWindow();
        ASSERT_NE(window, nullptr);
        window->selectMultiPart(0);
        // Opening the window and selecting a part may send messages of their own. Forgetting them
        // here keeps a later waitForMessages(1) from being satisfied by the setup.
        instrument.forget();
    }
    // Clicks the topmost widget of mixer under p (mixer coordinates).
    static void clickAt(QWidget* mixer, QPoint p) {
        // QTest::mouseClick hands the event straight to the widget it is given, so the lookup by
        // position is what makes overlapping widgets count. A failed assert leaves only this
        // helper; the calling test runs on.
        QWidget* target = mixer->childAt(p);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(mixer, p));
    }
    // The numbers come out in ascending order, so comparing with {4} also shows that the other
    // fifteen strips are not highlighted.
    template <class Mixer> static std::vector<int> highlighted(const Mixer* mixer) {
        std::vector<int> parts;
        for (int i = 0; i < 16; ++i)
            if (mixer->strip(i)->isSelected())
                parts.push_back(i);
        return parts;
    }
    // The notifier only turns the name into an element, parameter and channel; the value itself is
    // read from the API. The two leading digits are the part, so "02k..." belongs to strip 2.
    int valueOf(const QString& name) {
        QObject owner;
        CSimpleNotifier* at = CSimpleNotifier::Create(*api, &owner, name, 0, nullptr);
        return api->MAPI_getIndParam(at->element(), at->param(), at->channel(), false, nullptr);
    }

    Window* window = nullptr;
};

TEST_F(MainWindowMixers, ASelectClickTellsTheInstrumentAndHighlightsOneStripOnBothMixers) {
    MixerPartL* large = window->largePartMixer();
    QTest::mouseClick(large->partSelectButton(4), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_TRUE(instrument.waitForMessages(1));
    // The byte before the closing 0xF7 is the selected part, 0x04 for button 4.
    EXPECT_EQ(instrument.messages().back(),
              (Bytes{0xF0, 0x43, 0x10, 0x7F, 0x03, 0x64, 0x03, 0x00, 0x04, 0xF7}));
    EXPECT_EQ(window->selectedPart(), 4);
    EXPECT_EQ(highlighted(large), std::vector<int>{4});
    EXPECT_EQ(highlighted(window->smallPartMixer()), std::vector<int>{4});

    QTest::mouseClick(large->commonSelect(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(editorValue(EditorValues::kEditorState, 6), 0);
    EXPECT_EQ(window->selectedKind(), Window::SelectMultiCommon);
    EXPECT_TRUE(highlighted(large).empty());
}

TEST_F(MainWindowMixers, BesideAMuteButtonAClickSelectsOnItTheMuteReachesTheInstrument) {
    struct Case {
        const char* screen;
        bool edit;
        int rowsBelow;
    };
    for (const Case& c : {Case{"mixer screen", false, 3}, Case{"edit screen", true, 2}}) {
        SCOPED_TRACE(c.screen);
        window->screenShift(c.edit);
        QWidget* mixer =
            c.edit ? static_cast<QWidget*>(window->smallPartMixer()) : window->largePartMixer();
        ASSERT_TRUE(mixer->isVisible());
        const QWidget* mutes = c.edit ? static_cast<QWidget*>(window->smallPartMixer()->buttonsMute)
                                      : window->largePartMixer()->buttonsMute;
        const int select = c.edit ? window->smallPartMixer()->partSelectButton(2)->y()
                                  : window->largePartMixer()->partSelectButton(2)->y();
        // With select at y, the rows are y, y+1, y+17, y+18 and, on the mixer screen, y+19. They
        // frame the mute button, which is hit at y+9 below.
        std::vector<int> rows = {select, select + 1};
        for (int r = 0; r < c.rowsBelow; ++r)
            rows.push_back(select + 17 + r);
        for (int row : rows) {
            // Without going back to part 0, every row after the first would find part 2 already
            // selected and pass whatever its click did.
            window->selectMultiPart(0);
            clickAt(mixer, QPoint(mutes->x() + 7, row));
            EXPECT_EQ(window->selectedPart(), 2) << row;
            EXPECT_EQ(valueOf(QStringLiteral("02kPartMuteParam8/kMuteSwitch")), 0) << row;
        }
        // The selecting clicks above have sent messages too; they must be gone before the mute's
        // message is awaited.
        instrument.forget();
        clickAt(mixer, QPoint(mutes->x() + 7, select + 9));
        ASSERT_TRUE(instrument.waitForMessages(1));
        EXPECT_EQ(instrument.messages().back().at(5), 0x64);
        const int mute = valueOf(QStringLiteral("02kPartMuteParam8/kMuteSwitch"));
        EXPECT_EQ(mute, 1);
        // The second click also restores mute 0, which the edit screen's rows expect when their
        // turn comes.
        clickAt(mixer, QPoint(mutes->x() + 7, select + 9));
        EXPECT_EQ(valueOf(QStringLiteral("02kPartMuteParam8/kMuteSwitch")), 0);
    }
}

TEST_F(MainWindowMixers, APartVolumeFromTheInstrumentMovesItsFaderOnBothMixers) {
    // The message part 7's volume sends, learnt from the editor's own change.
    QObject owner;
    CSimpleNotifier* at = CSimpleNotifier::Create(
        *api, &owner, QStringLiteral("06kMultiPartParam8/kVolume"), 0, nullptr);
    // This change has two uses: it yields a real volume message to copy, and it puts the fader at
    // 40, so that the later 90 is a visible move.
    api->MAPI_setIndParam(at->element(), at->param(), at->channel(), 40,
                          api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
    ASSERT_TRUE(instrument.waitForMessages(1));
    Bytes message = instrument.messages().back();
    instrument.forget();
    // The value is the last byte before 0xF7, so only 40 becomes 90 and the address stays that of
    // part 7.
    message[message.size() - 2] = 90;

    CSlider* large = window->largePartMixer()->strip(6)->sliderLevel;
    CSlider* small = window->smallPartMixer()->strip(6)->sliderLevel;
    ASSERT_EQ(large->value(), 40);
    // The spy has to exist before the message is transmitted, or the move could be missed.
    QSignalSpy moved(large, &CSlider::valueChanged);
    instrument.transmit(message);
    ASSERT_TRUE(moved.wait(10000));
    EXPECT_EQ(large->value(), 90);
    // Only the large fader is waited for, so the small one must have moved by the time that wait
    // returns.
    EXPECT_EQ(small->value(), 90);
    EXPECT_EQ(window->largePartMixer()->strip(5)->sliderLevel->value(),
              valueOf(QStringLiteral("05kMultiPartParam8/kVolume")));
    // What the instrument said is not sent back to it.
    EXPECT_TRUE(instrument.messages().empty());
}

} // namespace
