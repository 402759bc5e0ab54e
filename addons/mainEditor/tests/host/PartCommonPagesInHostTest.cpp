// The part general page in the main window opened by the host, over the device memory API on
// the MIDI transport to the simulated instrument, bound to part 3: a dial turn, a drag of the
// low band's handle on the EQ curve, a typed voice name, a note limit typed as a note name and
// a drag of a range slider's handle each reach the instrument as part 3's parameter change,
// and a change the instrument sends moves the bound control.
#include "addons/mainEditor/editors/partcommon/PartCommonGeneral.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

using namespace main_editor_test;

namespace {

constexpr int kPart = 3;

// Most tests learn a parameter's address by letting the memory API write it once through
// addressOf, then make the gesture and look for that address among what the instrument received.
// No address is spelled out here, so the tests follow whatever the API sends.
class PartCommonPagesInHost : public PlainHost {
protected:
    void SetUp() override {
        window = openWindow();
        ASSERT_NE(window, nullptr);
        page = new PartCommonGeneral(window);
        page->initialize(api);
        page->setPart(kPart);
        page->setVoiceType(false);
        window->setEditScreenVisible(true);
        window->edit(page);
        QCoreApplication::processEvents();
        // Opening the window and binding the page may have sent messages of their own; dropping
        // them lets each test count from nothing.
        instrument.forget();
    }
    // This also runs when SetUp stopped at its assertion, hence the null check; deleting a null
    // page does nothing. The window lets go of the page first, so that it does not keep a pointer
    // to a deleted one.
    void TearDown() override {
        if (window)
            window->edit(nullptr);
        delete page;
    }
    // The three address bytes of a parameter change.
    static console_test::Bytes addressIn(const console_test::Bytes& message) {
        // The address is bytes 5 to 7, so a message needs at least eight bytes; a shorter one
        // gives an empty result.
        if (message.size() < 8)
            return {};
        return console_test::Bytes(message.begin() + 5, message.begin() + 8);
    }
    // The address the memory API itself sends the proxy's parameter to.
    console_test::Bytes addressOf(const TMemProxy_vst_rack_qx& proxy) {
        // Works by writing the parameter and reading the address out of the last message that
        // arrives. An empty result means that nothing came.
        instrument.forget();
        const int value =
            api->MAPI_getIndParam(proxy.element(), proxy.param(), proxy.channel(), false, nullptr);
        const int low =
            api->MAPI_getIndParamMin(proxy.element(), proxy.param(), proxy.channel(), nullptr);
        const int high =
            api->MAPI_getIndParamMax(proxy.element(), proxy.param(), proxy.channel(), nullptr);
        // The value written has to differ from the current one: with a range of 0 to 127, a
        // parameter at 0 goes to 127 and one at 50 goes to 0. It is not put back, so callers must
        // read any starting value or handle position after this call.
        api->MAPI_setIndParam(proxy.element(), proxy.param(), proxy.channel(),
                              value == low ? high : low, api->MAPI_dirtyAllFlags(nullptr),
                              IMemAPI::kPostNotify);
        EXPECT_TRUE(instrument.waitForMessages(1));
        const std::vector<console_test::Bytes> sent = instrument.messages();
        instrument.forget();
        return sent.empty() ? console_test::Bytes{} : addressIn(sent.back());
    }
    // The addresses of everything the instrument received until it has count messages.
    std::set<console_test::Bytes> received(std::size_t count) {
        // A non-fatal check, as ASSERT macros cannot be used in a function that returns a value.
        // The set merges repeats: a drag that sends six messages for one parameter still gives a
        // count of 1.
        EXPECT_TRUE(instrument.waitForMessages(count));
        std::set<console_test::Bytes> addresses;
        for (const console_test::Bytes& m : instrument.messages())
            addresses.insert(addressIn(m));
        return addresses;
    }
    void drag(QWidget* widget, QPoint from, QPoint to) {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
        // Six even steps, the last exactly on the target: an offset of -30 is passed as -5, -10
        // and so on to -30. The events carry the left button as held, so the widget sees a drag
        // and not a hover.
        for (int step = 1; step <= 6; ++step) {
            const QPoint at = from + (to - from) * step / 6;
            QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &move);
        }
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
    }

    MainEditorIEditorExtensions_vst_rack_qx* window = nullptr;
    PartCommonGeneral* page = nullptr;
};

TEST_F(PartCommonPagesInHost, ADialTurnIsPart3sLowGain) {
    CPopupDial* dial = page->dialLowGain;
    ASSERT_EQ(dial->channel(), kPart);
    const console_test::Bytes address = addressOf(*dial);
    const int before = dial->value();
    const QPoint centre = dial->rect().center();
    // Up 30 pixels from a value of 64 or less, down 30 from a higher one, so that a dial at one
    // end of its range is not pushed against its stop.
    drag(dial, centre, centre - QPoint(0, before > 64 ? -30 : 30));
    EXPECT_EQ(received(1).count(address), 1u);
    EXPECT_NE(dial->value(), before);
}

TEST_F(PartCommonPagesInHost, TheLowHandleDragMovesFrequencyAndGain) {
    C3BandEqCurve* curve = page->c3BandEqCurve;
    const console_test::Bytes frequency = addressOf(*page->dialLowFreq);
    const console_test::Bytes gain = addressOf(*page->dialLowGain);
    // The two addressOf calls have just changed both parameters; the curve has to catch up before
    // its handle rectangles are read, or the press could miss the handle.
    QCoreApplication::processEvents();
    curve->repaint();
    ASSERT_FALSE(curve->handleRects().isEmpty());
    const QPoint handle = curve->handleRects().at(0).center();
    // The move is diagonal, so that both parameters change, and it heads away from the nearer
    // edges: a handle at (30, 70) goes to (70, 50).
    const QPoint to = handle + QPoint(handle.x() < 100 ? 40 : -40, handle.y() < 50 ? 20 : -20);
    drag(curve, handle, to);
    QCoreApplication::processEvents();
    const std::set<console_test::Bytes> sent = received(2);
    EXPECT_EQ(sent.count(frequency), 1u);
    EXPECT_EQ(sent.count(gain), 1u);
}

TEST_F(PartCommonPagesInHost, ATypedNoteNameIsPart3sNoteLimit) {
    CTextSlider* text = page->textNoteLimitLower;
    const console_test::Bytes address = addressOf(*text);
    QCoreApplication::processEvents();
    // The double click brings up the line edit that is then looked up as the slider's child.
    QTest::mouseDClick(text, Qt::LeftButton, Qt::NoModifier, text->rect().center());
    QLineEdit* editor = text->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("C 3"));
    QTest::keyClick(editor, Qt::Key_Return);
    const std::set<console_test::Bytes> sent = received(1);
    EXPECT_EQ(sent.count(address), 1u);
    // Spaces are removed before comparing, so the padding of the displayed name does not matter.
    EXPECT_EQ(text->currentText().remove(QLatin1Char(' ')), QStringLiteral("C3"));
}

TEST_F(PartCommonPagesInHost, ATypedVoiceNameReachesTheInstrument) {
    CNameEditor* name = page->voiceNameEdit;
    ASSERT_EQ(name->channel(), kPart);
    QTest::mouseClick(name, Qt::LeftButton);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Bright Keys"));
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_TRUE(instrument.waitForMessages(1));
    QString stored;
    api->MAPI_getStringParam(name->element(), name->param(), name->channel(), stored);
    // Only the start is compared, so anything stored after the typed characters, such as padding,
    // is accepted.
    EXPECT_TRUE(stored.startsWith(QLatin1String("Bright Keys")));
}

TEST_F(PartCommonPagesInHost, ARangeSliderDragIsPart3sVelocityLimit) {
    CTwinSlider* limit = page->velocityLimit;
    const console_test::Bytes high = addressOf(*page->textVelocityLimitLow);
    QCoreApplication::processEvents();
    // The high handle sits at the right end of a full range.
    const QPoint from(limit->width() - 8, limit->height() / 2);
    drag(limit, from, from - QPoint(40, 0));
    const std::set<console_test::Bytes> sent = received(1);
    EXPECT_EQ(sent.count(high), 1u);
}

TEST_F(PartCommonPagesInHost, TheInstrumentsChangeMovesTheBoundDial) {
    CPopupDial* dial = page->dialMidGain;
    const int low =
        api->MAPI_getIndParamMin(dial->element(), dial->param(), dial->channel(), nullptr);
    const int high =
        api->MAPI_getIndParamMax(dial->element(), dial->param(), dial->channel(), nullptr);
    // Writing the lowest value makes the API produce the very message for it, which is kept to be
    // played back later as the instrument's own change.
    api->MAPI_setIndParam(dial->element(), dial->param(), dial->channel(), low,
                          api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
    ASSERT_TRUE(instrument.waitForMessages(1));
    std::vector<console_test::Bytes> lowest = instrument.messages();
    instrument.forget();
    api->MAPI_setIndParam(dial->element(), dial->param(), dial->channel(), high,
                          api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
    // The dial must be seen at the highest value first; otherwise the last check could pass on the
    // earlier write, without the transmitted message having done anything.
    ASSERT_TRUE(runEventsUntil([&] { return dial->value() == high; }, 5000));
    for (const console_test::Bytes& message : lowest)
        instrument.transmit(message);
    EXPECT_TRUE(runEventsUntil([&] { return dial->value() == low; }, 5000));
}

} // namespace
