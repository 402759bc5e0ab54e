// The equaliser response is recomputed on every repaint of an equaliser curve, once for the whole
// curve and once per highlighted band, so it must stay cheap and allocate nothing. The graphic
// equaliser redoes only the band that changed. Then a change received from the instrument until
// a bound master curve, and an LFO picture, have rebuilt and painted their pictures, at two
// widths: what a change allocates must not grow with the width.
#include "bench/AllocCounter.h"
#include "bench/BoundForm.h"
#include "bench/TimedRun.h"
#include "cma/send/addresses/SX.h"
#include "utilities/images/PixmapFunctions.h"
#include "widgets/curves/CMasterEqCurve.h"
#include "widgets/eqmath/EqResponse.h"
#include "widgets/graphs/CCommonLFO.h"
#include "widgets/tests/curves/support/EqAddresses.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void countAllocations(benchmark::State& state, std::uint64_t before) {
    const std::uint64_t allocations = krqx::bench::allocationCount() - before;
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_CalcEQGain(benchmark::State& state) {
    std::vector<std::int32_t> values(335);
    SEqCurve curve{values.data(), 335, 0, 254};
    SEqBandList list;
    list.count = 5;
    const std::uint8_t types[] = {kEqLowShelf, kEqPeaking, kEqPeaking, kEqPeaking, kEqHighShelf};
    for (int k = 0; k < 5; ++k) {
        list.bands[k].group = static_cast<std::uint8_t>(k);
        list.bands[k].type = types[k];
        list.bands[k].gain = (k % 2 ? 1 : -1) * 600;
        list.bands[k].freq = static_cast<std::uint16_t>(30 + 45 * k);
    }
    const std::uint64_t before = krqx::bench::allocationCount();
    for (auto _ : state) {
        list.bands[2].gain = list.bands[2].gain == 600 ? 650 : 600;
        benchmark::DoNotOptimize(Calc_EQGain(&curve, &list));
        benchmark::ClobberMemory();
    }
    countAllocations(state, before);
}
BENCHMARK(BM_CalcEQGain);

void BM_CalcGEQGain(benchmark::State& state) {
    std::vector<std::int32_t> values(335);
    SEqCurve curve{values.data(), 335, 0, 254};
    SGEQData previous, current;
    current.bandCount = 31;
    current.notchCount = 2;
    current.notchFreq[0] = 60;
    current.notchFreq[1] = 200;
    current.hpfFreq = 10;
    current.lpfFreq = 240;
    Calc_GEQGain(&curve, &previous, &current, 1);
    const std::uint64_t before = krqx::bench::allocationCount();
    for (auto _ : state) {
        current.bandGain[12] = current.bandGain[12] == 600 ? -450 : 600;
        benchmark::DoNotOptimize(Calc_GEQGain(&curve, &previous, &current, 0));
        benchmark::ClobberMemory();
    }
    countAllocations(state, before);
}
BENCHMARK(BM_CalcGEQGain);

namespace SX = CMA_vst_rack_qx::SX;
using krqx::bench::Change;
using krqx::bench::Form;

QPixmap image(const char* path) {
    return NS_Utilities_vst_rack_qx::loadPixmap(QString::fromLatin1(path));
}

// The master curve's five bands with a graph area of range(0) columns.
void BM_ReceivedChangeToRepaintedMasterCurve(benchmark::State& state) {
    const int columns = static_cast<int>(state.range(0));
    Form road;
    auto* curve = new CMasterEqCurve(&road.form);
    curve->setGeometry(0, 0, columns + 36, 100);
    curve->bandCount = 5;
    curve->graphArea = QRect(18, 10, columns, 79);
    curve->gainMin = -24;
    curve->gainMax = 24;
    curve->realgainMin = -12;
    curve->realgainMax = 12;
    curve->ratioValue = 4.0;
    curve->setHandleImage(image("/img/editor/kolq_mkr_eq_5.png"));
    curve->nHandleImages = 5;
    curve->setNamedAddress(eq_addresses::kMaster);
    road.showAndBind(0);
    Change change(SX::MLT::ME_EQ_GAIN2, SX::MLT::ME_EQ_GAIN2[1]);
    const long sentBefore = road.api->messages;
    const unsigned char value =
        krqx::bench::measureReceivedChanges(state, road, change, *curve, 52, 76);
    if (curve->getGainParameter(1) != value || curve->doubleBufferUpdate() ||
        road.api->messages != sentBefore)
        state.SkipWithError("a change did not reach the curve's picture, or was sent back");
}
BENCHMARK(BM_ReceivedChangeToRepaintedMasterCurve)->Arg(168)->Arg(335);

// A part's LFO picture of range(0) pixels showing a triangle, its delay changed.
void BM_ReceivedChangeToRepaintedLfoEditor(benchmark::State& state) {
    Form road;
    auto* lfo = new CCommonLFO(&road.form);
    lfo->setGeometry(0, 0, static_cast<int>(state.range(0)), 133);
    lfo->setShowHideHandle(true);
    lfo->setNamedAddress(eq_addresses::kPartLfoTimes);
    lfo->changeWave(0);
    lfo->changeInterval(8);
    // The instrument's voice changes are the edited voice's: the first part's.
    road.showAndBind(0);
    Change change(SX::NML::VC_LFO_DELAY_TIME, SX::NML::VC_LFO_DELAY_TIME[1]);
    const long sentBefore = road.api->messages;
    const unsigned char value =
        krqx::bench::measureReceivedChanges(state, road, change, *lfo, 0, 100);
    if (lfo->points().empty() || lfo->points()[0].xValue != value || lfo->doubleBufferUpdate() ||
        road.api->messages != sentBefore)
        state.SkipWithError("a change did not reach the LFO's picture, or was sent back");
}
BENCHMARK(BM_ReceivedChangeToRepaintedLfoEditor)->Arg(232)->Arg(464);

} // namespace

BENCHMARK_MAIN();
