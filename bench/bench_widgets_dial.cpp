// One change of a part's volume in the served models, as a message from the instrument makes
// it, until the dial bound to that volume has taken the value, rebuilt its picture from the knob
// strip and painted it on its window (the offscreen platform's). Reports the time and the heap
// allocations per change.
#include "bench/PartVolumeService.h"
#include "bench/TimedRun.h"
#include "utilities/images/PixmapFunctions.h"
#include "widgets/dials/CDial.h"

#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

using namespace CMA_vst_rack_qx;
using krqx::bench::PartVolumeService;

constexpr int kBoundPart = 3;

// The dial in a window of its own, bound to the part's volume.
class DialRoad : public PartVolumeService {
public:
    DialRoad() {
        dial.setGeometry(0, 0, 31, 31);
        dial.setCombinedImage(NS_Utilities_vst_rack_qx::loadPixmap(
            QStringLiteral("/img/common/kolq_knb_l_left.png")));
        dial.setnSubImages(121);
        dial.setNamedAddress(QStringLiteral("FEkMultiPartParam8/kVolume"));
        api->MAPI_assignServer(&dial, kBoundPart);
        QObject::connect(&dial, &CDial::memoryAPIValueChange, [this](int) { ++shown; });
        dial.show();
        runEventsUntil([this] { return dial.windowHandle() && dial.windowHandle()->isExposed(); });
        dial.repaint();
    }

    CDial dial;
    long shown = 0;
};

void BM_ModelChangeToRepaintedDial(benchmark::State& state) {
    DialRoad road;
    ModelParams<unsigned char>& block = road.part(kBoundPart);
    // Changed as a message from the instrument changes it: nothing is sent back.
    road.assistant.getGroupIdTool()->setup(GroupId_FromInstrument);
    const long shownBefore = road.shown;
    const std::uint64_t bytesBefore = road.bridge.bytes;
    unsigned char value = 0;
    krqx::bench::measurePerChange(state, [&] {
        value = static_cast<unsigned char>(value < 127 ? value + 1 : 0);
        block.set(value, PartVolumeService::kVolume, false);
        road.dial.repaint();
    });
    road.assistant.getGroupIdTool()->returns();
    if (road.shown - shownBefore != static_cast<long>(state.iterations()) ||
        road.dial.value() != value || road.dial.doubleBufferUpdate() ||
        road.bridge.bytes != bytesBefore)
        state.SkipWithError("a change did not reach the dial's picture, or was sent back");
}
BENCHMARK(BM_ModelChangeToRepaintedDial);

} // namespace

BENCHMARK_MAIN();
