// Controls bound by the device memory API with the instrument's whole vocabulary, as an editor
// page binds them to a part: the user's edits leave as the instrument's parameter changes, and a
// change the instrument sends reaches the controls and repaints them.
#include "cma/send/addresses/SX.h"
#include "cma/tests/support/ParameterChangeMessage.h"
#include "console/maps/EditorValues.h"
#include "console/tests/support/RecordingMemAPI.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CDial.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/tests/support/Pictures.h"

#include <QTest>
#include <QWheelEvent>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace EditorValues;
using console_test::RecordingMemAPI;
using krqx::test::Bytes;
using ::testing::ElementsAre;
namespace SX = CMA_vst_rack_qx::SX;

constexpr short kPart = 3;
constexpr short kVolume = 12;           // FEkMultiPartParam8/kVolume
constexpr short kPortamentoSwitch = 21; // FEkMultiPartParam8/kPortamentoSwitch
constexpr short kPortamentoMode = 23;   // FEkMultiPartParam8/kPortamentoMode

// Builds the message expected for a change of this part. The middle byte of the address table is
// replaced by the part, so address[1] is ignored, and the value must fit into the single byte it
// gets. Also used to play the instrument's side when a test feeds a message in.
Bytes partChange(const unsigned char* address, int value) {
    return krqx::test::makerMessage(0x10, {address[0], static_cast<unsigned char>(kPart),
                                           address[2], static_cast<unsigned char>(value)});
}

// Runs the controls against a memory API that records what it sends: user events go in at one end,
// and api->written shows the messages that leave at the other.
class DeviceRoadTest : public ::testing::Test {
protected:
    DeviceRoadTest() {
        // Comes before any control is made or bound, so the tests start with the editor already in
        // step with the instrument.
        api->MAPI_setIndParam(kEditorState, kOnline, 0, kOnlineInStep, ~0u, IMemAPI::kPostNotify);
        form.setGeometry(0, 0, 200, 80);
        dial = add<CDial>(QStringLiteral("FEkMultiPartParam8/kVolume"), QRect(10, 10, 32, 32));
        dial->setCombinedImage(strip);
        dial->setnSubImages(121);
        portamento = add<COnOffButton>(QStringLiteral("FEkMultiPartParam8/kPortamentoSwitch"),
                                       QRect(60, 10, 28, 11));
        // The loop index is the button's value as well, so modes[v] is the button that selects
        // mode v.
        for (int mode = 0; mode < 2; ++mode) {
            auto* b = add<CRadioButton>(QStringLiteral("FEkMultiPartParam8/kPortamentoMode"),
                                        QRect(100 + 25 * mode, 10, 19, 19));
            b->setOnValue(mode);
            modes.push_back(b);
        }
        form.show();
    }
    // The body of a destructor runs before the members are destroyed, so the API and the server
    // are released while the form and its controls still exist. The API goes first, the reverse of
    // the order in which the two were obtained.
    ~DeviceRoadTest() override {
        api->Release();
        server->release();
    }
    // The form is the parent and deletes the control; the returned pointer is only for use during
    // the test. The address names no part, which bindToPart() supplies later.
    template <class Control> Control* add(const QString& address, const QRect& geometry) {
        auto* control = new Control(&form);
        control->setGeometry(geometry);
        control->setNamedAddress(address);
        return control;
    }
    // Has to come before any edit. The recorded messages are emptied last, so a test sees only
    // what follows the binding. A failed assertion leaves this helper but not the test that called
    // it.
    void bindToPart() {
        ASSERT_EQ(api->MAPI_assignServerPart(&form, kPart), S_OK);
        api->written.clear();
    }
    // Reads the model and not the control, so it shows whether an edit went beyond the widget.
    int value(short param) {
        return api->MAPI_getIndParam(kMultiPartParam8, param, kPart, false, nullptr);
    }
    // Changes the parameter from the model's side, with a notice for the bound controls. Tests
    // clear api->written afterwards, so that only the user's action is judged.
    void setValue(short param, int v) {
        api->MAPI_setIndParam(kMultiPartParam8, param, kPart, v, api->MAPI_dirtyAllFlags(nullptr),
                              IMemAPI::kPostNotify);
    }
    // The order of these members matters, as they are initialised from top to bottom: Qt needs its
    // application object before any pixmap or widget is made, so this one comes before strip and
    // form. The server is likewise fetched before the memory API is created.
    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    RecordingMemAPI* api = new RecordingMemAPI;
    QPixmap strip = pictures::artwork(":/img/common/kolq_knb_l_left.png");
    CBgFrame form;
    CDial* dial = nullptr;
    COnOffButton* portamento = nullptr;
    std::vector<CRadioButton*> modes;
};

TEST_F(DeviceRoadTest, EditsLeaveAsTheInstrumentsParameterChanges) {
    bindToPart();
    ASSERT_TRUE(dial->connected && portamento->connected && modes[1]->connected);
    EXPECT_EQ(dial->maximum(), 127);

    QTest::mousePress(dial, Qt::LeftButton, Qt::NoModifier, QPoint(16, 4)); // 12 o'clock
    QTest::mouseRelease(dial, Qt::LeftButton, Qt::NoModifier, QPoint(16, 4));
    // Read before the click because the switch's initial value isn't fixed here; the expectations
    // then ask for the opposite.
    const int wasOn = value(kPortamentoSwitch);
    QTest::mouseClick(portamento, Qt::LeftButton, Qt::NoModifier, QPoint(14, 5));
    // Picks the mode that isn't set, so the click is sure to change something and to send a
    // message.
    const int otherMode = value(kPortamentoMode) == 0 ? 1 : 0;
    QTest::mouseClick(modes[otherMode], Qt::LeftButton, Qt::NoModifier, QPoint(10, 12));
    // Qt counts the wheel in eighths of a degree, so 120 is one notch of 15 degrees. It moves the
    // dial one step, from the 64 of the press to 65.
    QWheelEvent notch(QPointF(16, 16), dial->mapToGlobal(QPointF(16, 16)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(dial, &notch);

    EXPECT_EQ(value(kVolume), 65);
    EXPECT_EQ(value(kPortamentoSwitch), wasOn ? 0 : 1);
    EXPECT_EQ(value(kPortamentoMode), otherMode);
    // Checks the number and order of the messages too: one for each edit, and none extra for the
    // release that follows the press on the dial.
    EXPECT_THAT(api->written, ElementsAre(partChange(SX::MLT::MP_VOLUME, 64),
                                          partChange(SX::MLT::MP_PORTAMENTO_SWITCH, wasOn ? 0 : 1),
                                          partChange(SX::MLT::MP_PORTAMENTO_MODE, otherMode),
                                          partChange(SX::MLT::MP_VOLUME, 65)));
}

TEST_F(DeviceRoadTest, TheInstrumentsChangesRepaintTheControlsWithoutAnEcho) {
    bindToPart();
    Bytes message = partChange(SX::MLT::MP_VOLUME, 127);
    ASSERT_EQ(api->MAPI_receiveMIDI(static_cast<int>(message.size()), message.data()), S_OK);
    message = partChange(SX::MLT::MP_PORTAMENTO_MODE, 1);
    ASSERT_EQ(api->MAPI_receiveMIDI(static_cast<int>(message.size()), message.data()), S_OK);
    // The controls are updated through the event loop, so the test runs events until both show the
    // new values.
    ASSERT_TRUE(runEventsUntil([&] { return dial->value() == 127 && modes[1]->isChecked(); }));
    EXPECT_FALSE(modes[0]->isChecked());
    // The strip's 31-pixel frames in the top-left corner of the 32-pixel dial.
    EXPECT_TRUE(pictures::samePixels(pictures::part(pictures::rendered(*dial), QRect(0, 0, 31, 31)),
                                     pictures::cell(strip, 1, 121, 0, 120)));
    EXPECT_TRUE(api->written.empty());
}

// Control-click resets a dial to its default (this memory API has no alternative default, so
// shift-control-click falls back to it) and buttons take it as an ordinary click. The filter
// leaves a control whose user input is disabled alone: the press reaches the dial unchanged and
// sets the value under the pointer. A dial the editor has disabled takes no click at all.
TEST_F(DeviceRoadTest, ModifierClicksResetDialsOnly) {
    bindToPart();
    const int volumeDefault =
        api->MAPI_getIndParamDefault(kMultiPartParam8, kVolume, kPart, false, nullptr);
    // Must differ from the default, or a reset would change nothing and send nothing. A default of
    // 30 gives 31, any other gives 30; neither equals the 25 an ordinary press would set.
    const int notDefault = volumeDefault == 30 ? 31 : 30;
    constexpr int kNineOClock = 25; // the value under the pointer of an ordinary press
    // Two different ways to switch a control off: kDisabledUI only turns off its user input in the
    // proxy, while kDisabled disables the Qt widget itself, which then gets no mouse events.
    enum State { kEnabled, kDisabledUI, kDisabled };
    const QPoint nineOClock(4, 16); // a quarter turn left of the centre value, not the default
    struct Case {
        const char* name;
        QWidget* control;
        QPoint at;
        Qt::KeyboardModifiers modifiers;
        State state;
        const unsigned char* address;
        short param;
        // The parameter's value before and after the click. Equal values mean that the click must
        // have no effect and send nothing.
        int before;
        int after;
    } cases[] = {
        {"control-click on the dial", dial, nineOClock, Qt::ControlModifier, kEnabled,
         SX::MLT::MP_VOLUME, kVolume, notDefault, volumeDefault},
        {"shift-control-click on the dial", dial, nineOClock,
         Qt::ControlModifier | Qt::ShiftModifier, kEnabled, SX::MLT::MP_VOLUME, kVolume, notDefault,
         volumeDefault},
        {"control-click on a dial with disabled user input", dial, nineOClock, Qt::ControlModifier,
         kDisabledUI, SX::MLT::MP_VOLUME, kVolume, notDefault, kNineOClock},
        {"control-click on a disabled dial", dial, nineOClock, Qt::ControlModifier, kDisabled,
         SX::MLT::MP_VOLUME, kVolume, notDefault, notDefault},
        {"control-click on the on/off button", portamento, QPoint(14, 5), Qt::ControlModifier,
         kEnabled, SX::MLT::MP_PORTAMENTO_SWITCH, kPortamentoSwitch, 0, 1},
        {"shift-control-click on the on/off button", portamento, QPoint(14, 5),
         Qt::ControlModifier | Qt::ShiftModifier, kEnabled, SX::MLT::MP_PORTAMENTO_SWITCH,
         kPortamentoSwitch, 1, 0},
        {"control-click on a radio button", modes[1], QPoint(10, 12), Qt::ControlModifier, kEnabled,
         SX::MLT::MP_PORTAMENTO_MODE, kPortamentoMode, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setValue(c.param, c.before);
        ASSERT_EQ(value(c.param), c.before);
        // The table holds plain widgets, and the user input switch belongs to the proxy that these
        // controls also derive from. The cast crosses from one base to the other at run time and
        // gives null for a widget without it, hence the check.
        auto* proxy = dynamic_cast<TMemProxy_vst_rack_qx*>(c.control);
        ASSERT_NE(proxy, nullptr);
        proxy->setDisabledUI(c.state == kDisabledUI);
        c.control->setEnabled(c.state != kDisabled);
        // Emptied after the starting value is set, so only messages caused by the click are
        // counted.
        api->written.clear();

        QTest::mouseClick(c.control, Qt::LeftButton, c.modifiers, c.at);
        // Put back at once, before the expectations: the cases share the same controls, and the
        // next one must find them enabled.
        proxy->setDisabledUI(false);
        c.control->setEnabled(true);

        EXPECT_EQ(value(c.param), c.after);
        // A click with an effect must send exactly one message with the final value. A reset that
        // first sent the value under the pointer would fail here.
        if (c.after == c.before)
            EXPECT_TRUE(api->written.empty());
        else
            EXPECT_THAT(api->written, ElementsAre(partChange(c.address, c.after)));
    }
}

// A drag on a dial is one undo step: undoing it sends the value from before the drag.
TEST_F(DeviceRoadTest, UndoingADialDragSendsTheEarlierValue) {
    bindToPart();
    // The value to come back to. It differs from the 64 set by the press, so undoing only the last
    // move would be noticed.
    setValue(kVolume, 30);
    api->written.clear();

    QTest::mousePress(dial, Qt::LeftButton, Qt::NoModifier, QPoint(16, 4)); // 12 o'clock: 64
    QTest::mouseMove(dial, QPoint(28, 16));
    QTest::mouseRelease(dial, Qt::LeftButton, Qt::NoModifier, QPoint(28, 16));
    // Without a real change there would be nothing to undo, and the expectations below would hold
    // for the wrong reason.
    ASSERT_NE(value(kVolume), 30);
    // Drops the messages of the drag, so the single one expected at the end can only come from the
    // undo.
    api->written.clear();

    ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
    EXPECT_EQ(value(kVolume), 30);
    EXPECT_THAT(api->written, ElementsAre(partChange(SX::MLT::MP_VOLUME, 30)));
}

} // namespace
