// The panel's keyboard in drum mode, bound by the device memory API to the 73 drum keys of a
// part as the keyboard panel binds it: a click selects the drum key, a Shift drag switches the
// keys it crosses on or off at the instrument, the instrument's last played drum key becomes
// the selection, and each state has its colour.
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "memapi/TParamInfo.h"
#include "widgets/keyboards/CKeyboard.h"
#include "widgets/tests/keyboards/PanelKeyboard.h"
#include "widgets/tests/support/DeviceFormFixture.h"

#include <QDataStream>
#include <QSignalSpy>
#include <QTest>
#include <QTimerEvent>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace panel_keyboard;
using ::testing::ElementsAreArray;
namespace SX = CMA_vst_rack_qx::SX;

constexpr short kVoiceElementParam8 = 63;
constexpr short kElementAssign = 1;
constexpr short kSelectElement = 10;
const QString kElementAssignAddress = QStringLiteral("FCkVoiceElementParam8/kElementAssign");
const QString kSelectElementAddress = QStringLiteral("00kEditorState/kSelectElement");

class KeyboardDrumModeTest : public DeviceFormFixture {
protected:
    KeyboardDrumModeTest() {
        configure(*keyboard);
        keyboard->setNamedAddress(kElementAssignAddress);
        keyboard->setElementNamedAddress(kSelectElementAddress);
        keyboard->setDrumMode(true);
        keyboard->show();
    }
    // As the keyboard panel does: the panel is bound to the part, then the keyboard's keys to
    // its elements. Every element starts off.
    void bindKeys() {
        bindToPart();
        keyboard->setPart(kPart);
        for (int element = 0; element < CKeyboard::kElements; ++element)
            setElement(element, 0);
        api->written.clear();
    }
    int element(int e) const {
        return api->MAPI_getIndParam(static_cast<short>(kVoiceElementParam8 + e), kElementAssign,
                                     kPart, false, nullptr);
    }
    void setElement(int e, int v) {
        api->MAPI_setIndParam(static_cast<short>(kVoiceElementParam8 + e), kElementAssign, kPart, v,
                              ~0u, IMemAPI::kPostNotify);
    }
    int selected() const {
        return api->MAPI_getIndParam(EditorValues::kEditorState, kSelectElement, 0, false, nullptr);
    }
    // The middle of note's column below the black keys, or of a black key.
    QPoint on(int note) const { return inside(*keyboard, note); }
    static void fire(QTimer* timer) {
        ASSERT_TRUE(timer->isActive());
        QTimerEvent tick(timer->timerId());
        QCoreApplication::sendEvent(timer, &tick);
    }

    CKeyboard* keyboard = new CKeyboard(form.get());
};

TEST_F(KeyboardDrumModeTest, AClickSelectsTheDrumKeyAndPlaysIt) {
    bindKeys();
    ASSERT_TRUE(keyboard->connected);
    QSignalSpy played(keyboard, &CKeyboard::keyOn);
    QTest::mouseClick(keyboard, Qt::LeftButton, Qt::NoModifier, at(on(36)));
    EXPECT_EQ(selected(), 12);
    EXPECT_EQ(keyboard->getSelectElementValue(), 36);
    EXPECT_EQ(played.count(), 1);
    EXPECT_TRUE(api->written.empty()); // the selection is the editor's own
    // A key below the drum keys plays but selects nothing.
    QTest::mouseClick(keyboard, Qt::LeftButton, Qt::NoModifier, at(on(23)));
    EXPECT_EQ(selected(), 12);
    EXPECT_EQ(played.count(), 2);
}

TEST_F(KeyboardDrumModeTest, AShiftDragSwitchesEveryKeyItCrossesAtTheInstrument) {
    bindKeys();
    setElement(14, 1); // D2 already on: the drag switches on, so it stays
    api->written.clear();
    QSignalSpy played(keyboard, &CKeyboard::keyOn);
    QTest::mousePress(keyboard, Qt::LeftButton, Qt::ShiftModifier, at(on(36)));
    // Far below the keyboard and fast: the keys between are filled in by the column test.
    QTest::mouseMove(keyboard, at(QPoint(on(43).x(), 200)));
    QTest::mouseRelease(keyboard, Qt::LeftButton, Qt::ShiftModifier, at(QPoint(on(43).x(), 200)));
    std::vector<int> states;
    for (int e = 10; e <= 21; ++e)
        states.push_back(element(e));
    // The white keys C2 to G2 on (below the keyboard the black keys have no column); the
    // neighbours untouched.
    EXPECT_EQ(states, (std::vector<int>{0, 0, 1, 0, 1, 0, 1, 1, 0, 1, 0, 0}));
    EXPECT_EQ(played.count(), 0);
    // Every element switched reached the instrument, once.
    // Every key switched reached the instrument once, each after the part it belongs to.
    std::vector<krqx::test::Bytes> switched;
    for (const krqx::test::Bytes& message : api->written)
        if (message.size() > 5 && message[5] == SX::NML::VE_ELEMENT_ASSIGN[0])
            switched.push_back(message);
    std::vector<krqx::test::Bytes> expected;
    for (unsigned char e : {12, 16, 17, 19})
        expected.push_back(krqx::test::parameterChange(SX::NML::VE_ELEMENT_ASSIGN[0], e, 0, {1}));
    EXPECT_THAT(switched, ElementsAreArray(expected));
}

TEST_F(KeyboardDrumModeTest, AShiftPressOnAnOnKeySwitchesOffAndTheCompareFlagStopsIt) {
    bindKeys();
    setElement(12, 1);
    keyboard->compareFlag = true;
    QTest::mouseClick(keyboard, Qt::LeftButton, Qt::ShiftModifier, at(on(36)));
    EXPECT_EQ(element(12), 1);
    EXPECT_EQ(selected(), 12); // a compare leaves a plain click
    keyboard->compareFlag = false;
    QTest::mouseClick(keyboard, Qt::LeftButton, Qt::ShiftModifier, at(on(36)));
    EXPECT_EQ(element(12), 0);
}

TEST_F(KeyboardDrumModeTest, TheInstrumentsLastDrumKeySelectsItself) {
    bindKeys();
    keyboard->receiveNoteOn(0, 40, 100);
    keyboard->receiveNoteOn(0, 41, 100);
    QCoreApplication::processEvents();
    QTimer* timer = keyboard->selectionTimer();
    EXPECT_EQ(timer->interval(), CKeyboard::kSelectDelayMs);
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(selected(), 0);
    fire(timer);
    EXPECT_EQ(selected(), 41 - 24);
}

TEST_F(KeyboardDrumModeTest, EveryKeyStateHasItsColour) {
    bindKeys();
    setElement(0, 1); // C1 on
    setElement(2, 1); // D1 on and selected
    api->MAPI_setIndParam(EditorValues::kEditorState, kSelectElement, 0, 2, ~0u,
                          IMemAPI::kPostNotify);
    QCoreApplication::processEvents();
    QImage shown = picture(*keyboard);
    QColor on(kElementOn);
    on.setAlpha(127);
    QColor disabled(kDisabled);
    disabled.setAlpha(179);
    EXPECT_TRUE(near(shown.pixelColor(inside(*keyboard, 24)), on));
    EXPECT_EQ(shown.pixelColor(inside(*keyboard, 26)), kSelectOn);
    EXPECT_EQ(shown.pixelColor(inside(*keyboard, 25)).alpha(), 0);        // an element that is off
    EXPECT_TRUE(near(shown.pixelColor(inside(*keyboard, 23)), disabled)); // below the drum keys
    EXPECT_TRUE(near(shown.pixelColor(inside(*keyboard, 97)), disabled)); // above them
    EXPECT_EQ(shown.pixelColor(inside(*keyboard, 96)).alpha(), 0);

    // The instrument switches the selected key off.
    setElement(2, 0);
    QCoreApplication::processEvents();
    shown = picture(*keyboard);
    EXPECT_EQ(shown.pixelColor(inside(*keyboard, 26)), kSelect);
    // A sounding note is drawn over them all.
    keyboard->receiveNoteOn(0, 24, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(picture(*keyboard).pixelColor(inside(*keyboard, 24)), kPush);
}

TEST_F(KeyboardDrumModeTest, ReplacedNotifiersAreDeletedAndTheNewOnesBound) {
    keyboard->setNamedAddress(kElementAssignAddress);
    keyboard->setElementNamedAddress(kSelectElementAddress);
    EXPECT_EQ(keyboard->findChildren<CSimpleNotifier_vst_rack_qx*>().size(),
              CKeyboard::kElements + 1);
    bindKeys();
    QSignalSpy changed(keyboard, &CKeyboard::elementOnOffChanged);
    setElement(5, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    keyboard->setNamedAddress(QString());
    EXPECT_EQ(keyboard->findChildren<CSimpleNotifier_vst_rack_qx*>().size(), 1);
    EXPECT_EQ(keyboard->namedAddress(), kElementAssignAddress);
    setElement(6, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(keyboard->getElementOnOffStateValue(30), -1);
}

TEST_F(KeyboardDrumModeTest, CopyWritesOneRecordPerDrumKey) {
    bindKeys();
    setElement(3, 1);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        keyboard->process(reinterpret_cast<const quint8*>(&out), TMemProxy_vst_rack_qx::kCopy, 0);
    }
    QDataStream in(bytes);
    int records = 0;
    std::vector<int> values;
    while (!in.atEnd()) {
        TParamInfoReader record(&in);
        ASSERT_EQ(record.param, kElementAssign);
        EXPECT_EQ(record.element, kVoiceElementParam8 + records);
        values.push_back(static_cast<int>(record.value));
        ++records;
    }
    EXPECT_EQ(records, CKeyboard::kElements);
    EXPECT_EQ(values[3], 1);
    EXPECT_EQ(values[4], 0);
}

} // namespace
