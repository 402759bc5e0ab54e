// The filter and amplitude pages in the main window opened by the host, over the device memory
// API on the MIDI transport to the simulated instrument, bound to part 2, element 4: turns,
// graph drags, typing and clicks reach the instrument as that element's parameter changes, an
// undo sends the half-damper switch back, and the instrument's filter type and the part's voice
// pan re-lay the pages.
#include "addons/mainEditor/editors/element/ElementAmplitudeLevelPanAEG.h"
#include "addons/mainEditor/editors/element/ElementFilterTypeFEG.h"
#include "addons/mainEditor/tests/host/support/ElementPageHost.h"
#include "console/maps/EditorValues.h"
#include "console/types/Mode.h"
#include "widgets/common/PointerShift.h"

#include <QLineEdit>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

constexpr int kPart = 2;
constexpr int kElement = 4;

class FilterAmplitudeInHost : public ElementPageHost {
protected:
    void SetUp() override {
        window = openWindow();
        ASSERT_NE(window, nullptr);
        filter = new ElementFilterTypeFEG(window);
        amplitude = new ElementAmplitudeLevelPanAEG(window);
        for (CElementEditor_vst_rack_qx* page :
             {static_cast<CElementEditor_vst_rack_qx*>(filter),
              static_cast<CElementEditor_vst_rack_qx*>(amplitude)}) {
            page->initialize(api);
            page->setPartElement(kPart, kElement);
        }
        window->setEditScreenVisible(true);
        show(filter);
    }
    void TearDown() override {
        if (window)
            window->edit(nullptr);
        delete filter;
        delete amplitude;
    }
    void show(CEditor* page) {
        window->edit(page);
        QCoreApplication::processEvents();
    }
    int low(const TMemProxy_vst_rack_qx& p) const {
        return api->MAPI_getIndParamMin(p.element(), p.param(), p.channel(), nullptr);
    }
    int high(const TMemProxy_vst_rack_qx& p) const {
        return api->MAPI_getIndParamMax(p.element(), p.param(), p.channel(), nullptr);
    }
    int value(const TMemProxy_vst_rack_qx& p) const {
        return api->MAPI_getIndParam(p.element(), p.param(), p.channel(), false, nullptr);
    }
    // The instrument address of the proxy's parameter, as the memory API's own write sends it;
    // the parameter is left at value.
    Bytes addressOf(const TMemProxy_vst_rack_qx& proxy, int value) {
        int away = low(proxy);
        if (away == value)
            away = high(proxy);
        if (away != this->value(proxy))
            messagesFor(proxy, away);
        const std::vector<Bytes> sent = messagesFor(proxy, value);
        return sent.empty() ? Bytes{} : addressIn(sent.back());
    }
    Bytes addressAtMiddle(const TMemProxy_vst_rack_qx& proxy) {
        return addressOf(proxy, (low(proxy) + high(proxy)) / 2);
    }
    // The last message the instrument received at the address since it last forgot, if any.
    std::optional<Bytes> lastAt(const Bytes& address) {
        std::optional<Bytes> last;
        for (const Bytes& m : instrument.messages())
            if (addressIn(m) == address)
                last = m;
        return last;
    }
    bool arrives(const Bytes& address) {
        return runEventsUntil([&] { return lastAt(address).has_value(); }, 5000);
    }
    // A drag of the mouse on the control from its point at by the offset, in six moves.
    static void drag(QWidget* control, QPoint at, QPoint offset) {
        QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, at);
        for (int step = 1; step <= 6; ++step) {
            const QPointF to(at + offset * step / 6);
            QMouseEvent move(QEvent::MouseMove, to, control->mapToGlobal(to), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(control, &move);
        }
        QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, at + offset);
        QCoreApplication::processEvents();
    }
    static void turn(CPopupDial* dial) { drag(dial, dial->rect().center(), QPoint(0, -30)); }
    // Drags the graph's handle: pressed where the pointer's hot spot meets it.
    static void dragHandle(CGraphEdit* graph, int handle, QPoint offset) {
        ASSERT_LT(handle, int(graph->points().size()));
        const CGraphEdit::GraphPoint& p = graph->points()[std::size_t(handle)];
        drag(graph, QPoint(p.xPos, p.yPos) - kPointerShift, offset);
    }

    MainEditorIEditorExtensions_vst_rack_qx* window = nullptr;
    ElementFilterTypeFEG* filter = nullptr;
    ElementAmplitudeLevelPanAEG* amplitude = nullptr;
};

TEST_F(FilterAmplitudeInHost, FilterEditsReachTheInstrumentAsTheElementsParameters) {
    const Bytes type = addressOf(*filter->filterType, 0);
    const Bytes cutoff = addressAtMiddle(*filter->filterCutoff);
    const Bytes resonance = addressAtMiddle(*filter->filterResonance);
    const Bytes distance = addressAtMiddle(*filter->filterDistance);
    const Bytes attackLevel = addressAtMiddle(*filter->fegAttackLevel);
    const Bytes decay1Level = addressAtMiddle(*filter->fegDecay1Level);
    for (const Bytes& a : {type, cutoff, resonance, distance, attackLevel, decay1Level})
        ASSERT_EQ(a.size(), 3u);
    // The element's own addresses: the same parameter of element 0 lies elsewhere.
    ElementFilterTypeFEG first(window);
    first.initialize(api);
    first.setPartElement(kPart, 0);
    EXPECT_NE(addressAtMiddle(*first.filterCutoff), cutoff);

    turn(filter->filterCutoff);
    EXPECT_TRUE(arrives(cutoff));
    instrument.forget();
    dragHandle(filter->filterGraph, 0, QPoint(-20, -15));
    EXPECT_TRUE(arrives(cutoff));
    EXPECT_TRUE(arrives(resonance));

    messagesFor(*filter->filterType, 13); // a dual type: the distance handle appears
    ASSERT_EQ(filter->filterGraph->points().size(), 2u);
    instrument.forget();
    dragHandle(filter->filterGraph, 1, QPoint(25, 0));
    EXPECT_TRUE(arrives(distance));

    instrument.forget();
    turn(filter->fegAttackLevel);
    EXPECT_TRUE(arrives(attackLevel));
    instrument.forget();
    dragHandle(filter->filterEG, 2, QPoint(0, -20));
    EXPECT_TRUE(arrives(decay1Level));
}

TEST_F(FilterAmplitudeInHost, AmplitudeEditsReachTheInstrumentAndUndoSendsTheSwitchBack) {
    show(amplitude);
    const Bytes pan = addressAtMiddle(*amplitude->textAmpPan);
    const Bytes halfDamper = addressOf(*amplitude->halfDamper, 0);
    const Bytes sustain = addressAtMiddle(*amplitude->aegSustainTime);
    ASSERT_FALSE(amplitude->halfDamper->isChecked());

    QTest::mouseDClick(amplitude->textAmpPan, Qt::LeftButton, Qt::NoModifier, QPoint(14, 5));
    auto* box = amplitude->textAmpPan->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("-10"));
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_TRUE(arrives(pan));
    EXPECT_EQ(lastAt(pan)->at(8), 54);
    EXPECT_EQ(value(*amplitude->textAmpPan), 54);

    instrument.forget();
    QTest::mouseClick(amplitude->halfDamper, Qt::LeftButton);
    ASSERT_TRUE(arrives(halfDamper));
    EXPECT_EQ(lastAt(halfDamper)->at(8), 1);
    EXPECT_FALSE(amplitude->aegSustainTime->isHidden());

    instrument.forget();
    window->doUndo();
    ASSERT_TRUE(arrives(halfDamper));
    EXPECT_EQ(lastAt(halfDamper)->at(8), 0);
    EXPECT_TRUE(runEventsUntil([&] { return !amplitude->halfDamper->isChecked(); }, 5000));
    EXPECT_TRUE(amplitude->aegSustainTime->isHidden());

    QTest::mouseClick(amplitude->halfDamper, Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return amplitude->voiceAmplitude->points().size() == 6; }));
    instrument.forget();
    dragHandle(amplitude->voiceAmplitude, 5, QPoint(-12, 0));
    EXPECT_TRUE(arrives(sustain));
}

TEST_F(FilterAmplitudeInHost, TheInstrumentsFilterTypeAndThePartsVoicePanReLayThePages) {
    const std::vector<Bytes> width = messagesFor(*filter->filterType, 9);
    ASSERT_FALSE(width.empty());
    messagesFor(*filter->filterType, 0);
    ASSERT_EQ(filter->resonanseWidth->text(), QLatin1String("Resonance"));
    for (const Bytes& m : width)
        instrument.transmit(m);
    EXPECT_TRUE(runEventsUntil(
        [&] { return filter->resonanseWidth->text() == QLatin1String("Width"); }, 5000));
    EXPECT_EQ(filter->filterGraph->filterType(), 9);

    // The part's voice-pan switch as the instrument sends it in multi mode (part 2's multi
    // part block, 37 02 23): off hides the pans, on shows them again.
    show(amplitude);
    ASSERT_EQ(
        api->MAPI_getIndParam(EditorValues::kEditorState, EditorValues::kMode, 0, false, nullptr),
        Mode::Multi);
    for (unsigned char on : {0, 1}) {
        ASSERT_TRUE(instrumentSends(
            console_test::SimulatedInstrument::parameterChange(0x37, kPart, 0x23, {on})));
        EXPECT_TRUE(runEventsUntil([&] { return amplitude->ampPan->isHidden() == !on; }, 5000))
            << "voice pan " << int(on);
        EXPECT_EQ(amplitude->ampScallingPan->isHidden(), !on);
        EXPECT_EQ(amplitude->ampAlternatePan->isHidden(), !on);
    }
}

} // namespace
