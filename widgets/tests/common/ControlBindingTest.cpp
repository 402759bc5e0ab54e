// The binding contract every control follows, shown on the dial, the on/off button and the radio
// button bound to a part's volume in the served models: hiding and showing by the bound
// channel, copies with the undo list, pastes, resets and change notices from other threads.
#include "memapi/TParamInfo.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CDial.h"
#include "widgets/tests/support/WidgetFixture.h"

#include <QBuffer>
#include <QDataStream>
#include <QEnterEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Parts count from 0, so 15 is the last one an address can reach and 20 is clearly past it.
constexpr int kUncoveredPart = 20; // part addresses cover the sixteen parts

class ControlBindingTest : public WidgetFixture {
protected:
    // Changes the model and then empties the message list, so whatever a test finds there later
    // came after this call.
    void setVolume(int part, int v) {
        api->MAPI_setIndParam(Words::kMultiPart, Words::kVolume, static_cast<short>(part), v,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        bridge.clear();
    }
    // Asked from the model and not written as a number, so the tests hold whatever the default is.
    int volumeDefault() {
        return api->MAPI_getIndParamDefault(Words::kMultiPart, Words::kVolume, kPart, false,
                                            nullptr);
    }
    // Takes its own copy of the bytes: the stream keeps a pointer to the array, which has to live
    // until the loop ends. Each reader takes one record off the stream, and the loop stops when
    // nothing is left.
    static std::vector<TParamInfoReader> records(QByteArray bytes) {
        QDataStream in(&bytes, QIODevice::ReadOnly);
        std::vector<TParamInfoReader> read;
        while (!in.atEnd())
            read.emplace_back(&in);
        return read;
    }
};

TEST_F(ControlBindingTest, ControlsAreHiddenWhereTheirAddressDoesNotReachAndShownAgain) {
    // Without an address there is nothing to connect and nothing out of reach, so this dial stays
    // visible and unconnected whichever part is bound.
    auto& unnamed = add<CDial>(QString(), QRect(0, 0, 23, 23));
    auto& dial = add<CDial>(kVolumeAddress, QRect(30, 0, 23, 23));
    auto& kept = add<COnOffButton>(kVolumeAddress, QRect(60, 0, 28, 11));
    // Opts out of the hiding, so on the uncovered part it stays visible where the dial with the
    // same address disappears.
    kept.setDisableAutoHide(true);

    bind(kUncoveredPart);
    EXPECT_TRUE(unnamed.isVisible());
    EXPECT_FALSE(unnamed.connected);
    EXPECT_FALSE(dial.isVisible());
    EXPECT_FALSE(dial.connected);
    EXPECT_TRUE(kept.isVisible());

    // The same controls are bound a second time, to a part within reach; what the first binding
    // hid must come back.
    bind(kPart);
    EXPECT_TRUE(dial.isVisible());
    EXPECT_TRUE(dial.connected);
    EXPECT_TRUE(kept.isVisible());
    EXPECT_TRUE(kept.connected);
    EXPECT_TRUE(unnamed.isVisible());
}

TEST_F(ControlBindingTest, ABindingShowsTheModelsValueWithoutWritingIt) {
    // Set before the controls exist, so they can't learn 33 from a change notice but only from the
    // binding itself.
    setVolume(kPart, 33);
    auto& dial = add<CDial>(kVolumeAddress, QRect(0, 0, 23, 23));
    auto& radio = add<CRadioButton>(kVolumeAddress, QRect(30, 0, 20, 20));
    radio.setOnValue(33);
    bind();
    EXPECT_EQ(dial.value(), 33);
    EXPECT_TRUE(radio.isChecked());
    EXPECT_TRUE(bridge.messages().empty());
}

TEST_F(ControlBindingTest, ResetsWriteTheDefaultWhereTheControlHandlesThem) {
    const int initial = volumeDefault();
    auto& dial = add<CDial>(kVolumeAddress, QRect(0, 0, 23, 23));
    auto& onOff = add<COnOffButton>(kVolumeAddress, QRect(30, 0, 28, 11));
    // The on value is the clip value less one, so this button stands for the default itself, as
    // the radio button below does. A default of 100, for example, would need clip value 101.
    onOff.setBoolClipValue(initial + 1);
    auto& radio = add<CRadioButton>(kVolumeAddress, QRect(60, 0, 20, 20));
    radio.setOnValue(initial);
    bind();
    EXPECT_EQ(dial.numDefaultKind(), 1);
    EXPECT_EQ(onOff.numDefaultKind(), 0);
    EXPECT_EQ(radio.numDefaultKind(), 0);

    struct Case {
        const char* name;
        TMemProxy_vst_rack_qx* control;
        // Chooses between the two resets: the alternative default if true, the ordinary one if
        // false.
        bool alternative;
        // Whether the reset is expected to reach the model. Only the dial handles both kinds; the
        // buttons ignore the alternative one.
        bool writes;
    } cases[] = {
        {"dial default", &dial, false, true},
        {"dial alternative default", &dial, true, true}, // none here: the default
        {"on/off default", &onOff, false, true},
        {"on/off alternative default", &onOff, true, false},
        {"radio default", &radio, false, true},
        {"radio alternative default", &radio, true, false},
    };
    for (const Case& c : cases) {
        // Each case starts again from 5 with no messages, so a reset that does nothing can be told
        // from one that writes.
        setVolume(kPart, 5);
        if (c.alternative)
            c.control->reset2AltDefaults(0);
        else
            c.control->reset2defaults(0);
        EXPECT_EQ(modelValue(kPart, Words::kVolume), c.writes ? initial : 5) << c.name;
        EXPECT_EQ(bridge.messages().empty(), !c.writes) << c.name;
    }
}

TEST_F(ControlBindingTest, ACopyCarriesTheUndoListAndAPasteIsNotAccepted) {
    auto& dial = add<CDial>(kVolumeAddress, QRect(0, 0, 23, 23));
    dial.setUndoNamedAddressList(QStringLiteral("FEkMultiPartParam8/kNoteShift"));
    dial.setUndoNamedAddressList(
        QStringLiteral("FEkMultiPartParam8/kPan;;FEkMultiPartParam8/kDetune"));
    // Three children from the second list: kPan, the empty entry between the semicolons, and
    // kDetune. A fourth would be the kNoteShift left over from the first list.
    EXPECT_EQ(dial.findChildren<CSimpleNotifier*>().size(), 3); // the first list's is gone
    bind();
    setVolume(kPart, 40);

    QByteArray bytes;
    {
        // The stream lives in a block of its own, so writing is over before the bytes are read.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        dial.copyParameters(out, 0);
    }
    const std::vector<TParamInfoReader> read = records(bytes);
    // The dial's own parameter comes first, then the list's in their order. This has to be an
    // assertion because the loop uses the record index on params, which has three entries.
    ASSERT_EQ(read.size(), 3u); // the empty entry never binds
    const short params[] = {Words::kVolume, Words::kPan, Words::kDetune};
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].element, Words::kMultiPart);
        EXPECT_EQ(read[i].channel, kPart);
        EXPECT_EQ(read[i].param, params[i]);
        EXPECT_EQ(read[i].value,
                  static_cast<unsigned int>(modelValue(kPart, static_cast<short>(params[i]))));
    }

    // Differs from the 40 in the copied record, so a paste that was accepted would show as 40.
    setVolume(kPart, 90);
    QDataStream in(&bytes, QIODevice::ReadOnly);
    dial.pasteParameters(in, 0);
    EXPECT_EQ(modelValue(kPart, Words::kVolume), 90);
    EXPECT_EQ(dial.value(), 90);
}

TEST_F(ControlBindingTest, TheInformationPanelFollowsThePointer) {
    auto& dial = add<CDial>(kVolumeAddress, QRect(0, 0, 23, 23));
    auto& onOff = add<COnOffButton>(kVolumeAddress, QRect(30, 0, 28, 11));
    bind();
    // The events live on the stack and sendEvent() doesn't take them over, so one object can serve
    // several controls.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QEvent leave(QEvent::Leave);
    for (QWidget* control : {static_cast<QWidget*>(&dial), static_cast<QWidget*>(&onOff)})
        QApplication::sendEvent(control, &enter);
    EXPECT_TRUE(dial.informationShown);
    EXPECT_TRUE(onOff.informationShown);

    QApplication::sendEvent(&onOff, &leave);
    EXPECT_FALSE(onOff.informationShown);
    QApplication::sendEvent(&dial, &leave); // the dial keeps it until a release outside
    EXPECT_TRUE(dial.informationShown);
    // A complete click inside the 23 by 23 dial keeps the panel. Only the second release, at (60,
    // 60), takes it away.
    QTest::mousePress(&dial, Qt::LeftButton, Qt::NoModifier, QPoint(11, 2));
    QTest::mouseRelease(&dial, Qt::LeftButton, Qt::NoModifier, QPoint(11, 2));
    EXPECT_TRUE(dial.informationShown);
    QTest::mousePress(&dial, Qt::LeftButton, Qt::NoModifier, QPoint(11, 2));
    QTest::mouseRelease(&dial, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    EXPECT_FALSE(dial.informationShown);
}

TEST_F(ControlBindingTest, NoticesFromAnotherThreadArriveAsOneRefreshOnTheQtThread) {
    auto& dial = add<CDial>(kVolumeAddress, QRect(0, 0, 23, 23));
    bind();
    int shown = 0;
    QObject::connect(&dial, &CDial::memoryAPIValueChange, [&](int) { ++shown; });
    setVolume(kPart, 70);
    // The volume change above may already have been counted, so counting starts again just before
    // the thread.
    shown = 0;
    std::thread other([&] {
        for (int i = 0; i < 10; ++i)
            dial.process(nullptr, TMemProxy_vst_rack_qx::kChanged, 0);
    });
    // After the join all ten notices have been given. That the count is still 0 shows that none
    // was handled on the other thread; they wait for the event loop here.
    other.join();
    EXPECT_EQ(shown, 0);
    ASSERT_TRUE(runEventsUntil([&] { return shown > 0; }));
    // One more round gives a second refresh the chance to arrive. The count staying at 1 proves
    // that the ten notices were merged.
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(dial.value(), 70);
}

} // namespace
