// The element LFO and EQ page in the main window opened by the host, bound to part 1, element
// 6, over the device memory API on the MIDI transport to the simulated instrument: turns, clicks
// and a drag on the curve reach the instrument as element 6's parameter changes, and the
// instrument's equaliser type and LFO wave re-lay the page and redraw its graph.
#include "addons/mainEditor/editors/element/ElementLFOEQ.h"
#include "addons/mainEditor/tests/host/support/ElementPageHost.h"
#include "widgets/common/PointerShift.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace main_editor_test;
using console_test::Bytes;

namespace {

constexpr int kPart = 1;
constexpr int kElement = 6;

class ElementLfoEqInHost : public ElementPageHost {
protected:
    void SetUp() override {
        page = openPage<ElementLFOEQ>([](ElementLFOEQ& p) { p.setPartElement(kPart, kElement); });
        ASSERT_NE(page, nullptr);
    }
    // Sends the messages as the instrument and waits until the page shows what they set.
    template <class Shown> void fromInstrument(const std::vector<Bytes>& messages, Shown shown) {
        for (const Bytes& m : messages)
            instrument.transmit(m);
        EXPECT_TRUE(runEventsUntil(shown, 5000));
    }

    ElementLFOEQ* page = nullptr;
};

TEST_F(ElementLfoEqInHost, TurnsClicksAndTheCurveReachTheInstrumentAsTheElementsChanges) {
    messagesFor(*page->eqType, 0);
    messagesFor(*page->lfoWave, 0);
    ASSERT_TRUE(runEventsUntil([&] { return !page->highGain->isHidden(); }));
    struct Edit {
        const char* what;
        std::vector<const TMemProxy_vst_rack_qx*> parameters;
        std::function<void()> act;
    };
    CPopupDial* lowGain = page->lowGain;
    CPopupDial* delay = page->lfoDelay;
    C2BandEqCurve* curve = page->c2BandEqCurve;
    const Edit edits[] = {
        {"lowGain turn",
         {lowGain},
         [&] {
             drag(lowGain, lowGain->rect().center(), {0, -30});
         }},
        {"band 1 handle drag",
         {page->highFreq, page->highGain},
         [&] {
             curve->grab(); // the curve places its handles as it paints
             const QRect handle = curve->handleRects().value(1);
             ASSERT_FALSE(handle.isEmpty());
             drag(curve, handle.center() - kPointerShift, {-30, -15});
         }},
        {"lfoButton3",
         {page->lfoWave},
         [&] {
             QTest::mouseClick(page->lfoButton3, Qt::LeftButton, Qt::NoModifier,
                               page->lfoButton3->rect().center());
         }},
        {"lfoSync",
         {page->lfoSync},
         [&] {
             QTest::mouseClick(page->lfoSync, Qt::LeftButton, Qt::NoModifier,
                               page->lfoSync->rect().center());
         }},
        {"lfoDelay turn",
         {delay},
         [&] {
             drag(delay, delay->rect().center(), {0, -30});
         }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        std::vector<Bytes> addresses;
        for (const TMemProxy_vst_rack_qx* p : edit.parameters)
            addresses.push_back(addressOf(*p));
        instrument.forget();
        edit.act();
        for (const Bytes& address : addresses)
            EXPECT_TRUE(runEventsUntil([&] { return received(address); }, 5000));
    }
    EXPECT_EQ(api->MAPI_getIndParam(page->lfoWave->element(), page->lfoWave->param(), kPart, false,
                                    nullptr),
              2);
}

TEST_F(ElementLfoEqInHost, TheInstrumentsTypeAndWaveReLayThePage) {
    const std::vector<Bytes> peaking = messagesFor(*page->eqType, 1);
    messagesFor(*page->eqType, 0);
    ASSERT_TRUE(runEventsUntil([&] { return page->resonance->isHidden(); }));
    fromInstrument(peaking,
                   [&] { return !page->resonance->isHidden() && page->highFreq->isHidden(); });
    EXPECT_EQ(page->c2BandEqCurve->getFreqMaxParameter(0), 251);

    std::vector<Bytes> waves[3];
    for (int wave = 0; wave < 3; ++wave)
        waves[wave] = messagesFor(*page->lfoWave, wave);
    const int kinds[] = {13, 14, 6};
    ASSERT_TRUE(runEventsUntil([&] { return page->lfoGraph->waveKind() == kinds[2]; }));
    for (int wave = 0; wave < 3; ++wave) {
        SCOPED_TRACE(wave);
        fromInstrument(waves[wave], [&] { return page->lfoGraph->waveKind() == kinds[wave]; });
    }
}

// The peaking type narrows the low band's frequency: a drag of its handle past either end stops
// at 83 or 251, and that value is what the instrument receives.
TEST_F(ElementLfoEqInHost, APeakingBandsDragStopsAtItsRange) {
    messagesFor(*page->eqType, 1);
    ASSERT_TRUE(runEventsUntil([&] { return !page->resonance->isHidden(); }));
    C2BandEqCurve* curve = page->c2BandEqCurve;
    const TMemProxy_vst_rack_qx& frequency = *page->lowFreq;
    for (const std::pair<int, int>& stop : {std::pair{83, -400}, std::pair{251, 400}}) {
        const int end = stop.first;
        const int towards = stop.second;
        SCOPED_TRACE(end);
        const std::vector<Bytes> expected = messagesFor(frequency, end);
        ASSERT_FALSE(expected.empty());
        messagesFor(frequency, 150);
        curve->grab(); // the curve places its handles as it paints
        const QRect handle = curve->handleRects().value(0);
        ASSERT_FALSE(handle.isEmpty());
        instrument.forget();
        drag(curve, handle.center() - kPointerShift, {towards, 0});
        EXPECT_TRUE(runEventsUntil(
            [&] {
                return api->MAPI_getIndParam(frequency.element(), frequency.param(), kPart, false,
                                             nullptr) == end;
            },
            5000));
        ASSERT_TRUE(runEventsUntil([&] { return received(addressIn(expected.back())); }, 5000));
        Bytes last;
        for (const Bytes& m : instrument.messages())
            if (addressIn(m) == addressIn(expected.back()))
                last = m;
        EXPECT_EQ(last, expected.back());
    }
}

} // namespace
