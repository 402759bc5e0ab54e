// What an effect window shows of the instrument: a bound parameter's text as the instrument
// names the value, and the information panel of the bound control under the pointer.
#include "addons/effects/toolkit/dials/YAnimDial.h"
#include "addons/effects/toolkit/tests/support/EffectHostFixture.h"
#include "addons/effects/toolkit/texts/YTextEdit.h"
#include "modelservice/ModelServiceQObject_vst_rack_qx.h"

#include <QCursor>
#include <QEnterEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>

using namespace effect_test;
using namespace test_effect;
using console_test::SimulatedInstrument;

namespace {

class EffectTexts : public EffectHostFixture {
protected:
    EffectTexts() {
        window = open(3);
        EXPECT_NE(window, nullptr);
        if (window)
            layout = layoutOf(window);
    }
    std::string instrumentText(int value) const {
        std::string text;
        EXPECT_EQ(api->MAPI_getRawStringForValue(44, 6, 0, value, &text), S_OK);
        return text;
    }
    ZlmEditor* window = nullptr;
    TestEffectLayout* layout = nullptr;
};

TEST_F(EffectTexts, ABoundParameterShowsTheInstrumentsTextCutToTheField) {
    instrument.transmit(SimulatedInstrument::parameterChange(0x36, 0x11, 0x03, {0x00, 100}));
    ASSERT_TRUE(runEventsUntil([&] { return window->storage()->GetZKitValue(kDrive) == 100.0f; }));
    tick(window);
    window->repaint(); // the field takes its text as it draws
    const std::string expected = instrumentText(100);
    ASSERT_GE(expected.size(), 2u);
    char shown[YTextEdit::kTextLength + 1] = {};
    layout->field->GetText(shown, YTextEdit::kTextLength);
    EXPECT_EQ(std::string(shown), expected);

    // A field shorter than the text gets its first characters, terminated.
    char cut[4] = {'x', 'x', 'x', 'x'};
    window->storage()->ZKitToDisplay(kDrive, 100.0f, cut, 1);
    EXPECT_EQ(std::string(cut), expected.substr(0, 1));
    // The effect's own parameter keeps the effect's own names.
    char own[16] = {};
    window->storage()->ZKitToDisplay(kMode, 1.0f, own, 15);
    EXPECT_STREQ(own, "Hard");
}

TEST_F(EffectTexts, HoveringABoundControlShowsItsInformationAndLeavingHidesIt) {
    ModelServiceQObject* panel = api->qself();
    QSignalSpy shown(panel, qOverload<TMemProxy*>(&ModelServiceQObject::showInformation));
    QSignalSpy hidden(panel, qOverload<TMemProxy*>(&ModelServiceQObject::hideInformation));
    QCursor::setPos(window->mapToGlobal(centreOf(kDialRect)));
    QEnterEvent enter(QPointF(centreOf(kDialRect)), QPointF(centreOf(kDialRect)),
                      window->mapToGlobal(QPointF(centreOf(kDialRect))));
    QCoreApplication::sendEvent(window, &enter);
    tick(window);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).value<TMemProxy*>(), window->notifier(0));
    tick(window);
    EXPECT_EQ(shown.count(), 1) << "shown once while the pointer stays";

    // Over the effect's own switch nothing is shown.
    QCursor::setPos(window->mapToGlobal(centreOf(kSwitchRect)));
    tick(window);
    ASSERT_EQ(hidden.count(), 1);
    EXPECT_EQ(hidden.at(0).at(0).value<TMemProxy*>(), window->notifier(0));

    QCursor::setPos(window->mapToGlobal(centreOf(kSliderRect)));
    tick(window);
    ASSERT_EQ(shown.count(), 2);
    EXPECT_EQ(shown.at(1).at(0).value<TMemProxy*>(), window->notifier(2));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window, &leave);
    ASSERT_EQ(hidden.count(), 2);
    EXPECT_EQ(hidden.at(1).at(0).value<TMemProxy*>(), window->notifier(2));
    tick(window);
    EXPECT_EQ(shown.count(), 2);
}

} // namespace
