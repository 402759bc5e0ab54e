// The small and the large part mixer bound to the device memory API on the offscreen platform,
// as the main window keeps them: the changes of a whole mixing's part levels and pans (32
// messages) received from the instrument until both mixers have repainted, and a part
// selection switched on both as the window's selection does it. Reports the time and the heap
// allocations per mixing or per switch; and one tick of the window's slide to the edit screen.
#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/mixers/part/MixerPartL.h"
#include "addons/mainEditor/mixers/part/MixerPartS.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "bench/BoundForm.h"
#include "bench/TimedRun.h"
#include "cma/send/addresses/SX.h"
#include "widgets/sliders/CFader.h"

#include <QTimerEvent>

#include <benchmark/benchmark.h>

namespace {

using krqx::bench::Change;
namespace SX = CMA_vst_rack_qx::SX;

class Mixers {
public:
    Mixers() {
        api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                              EditorValues::kOnlineInStep, ~0u, IMemAPI::kPostNotify);
        window.resize(1014, 1100);
        small->move(0, 21);
        large->move(0, 560);
        small->initialize(api);
        large->initialize(api);
        small->show();
        window.show();
        while (!(window.windowHandle() && window.windowHandle()->isExposed()))
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    ~Mixers() {
        delete small;
        delete large;
        api->Release();
        server->release();
    }
    void repaint() {
        small->repaint();
        large->repaint();
    }

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    krqx::bench::QuietMemAPI* api = new krqx::bench::QuietMemAPI;
    MainEditorIEditorExtensions_vst_rack_qx window;
    MixerPartS* small = new MixerPartS(&window, &window);
    MixerPartL* large = new MixerPartL(&window, &window);
};

void BM_ReceivedMixingToRepaintedMixers(benchmark::State& state) {
    Mixers mixers;
    Change volume(SX::MLT::MP_VOLUME, 0);
    Change pan(SX::MLT::MP_PAN, 0);
    const long sentBefore = mixers.api->messages;
    unsigned char value = 0;
    krqx::bench::measurePerChange(state, [&] {
        value = static_cast<unsigned char>(value < 100 ? value + 1 : 0);
        for (unsigned char part = 0; part < 16; ++part) {
            volume.bytes[6] = pan.bytes[6] = part;
            volume.bytes[8] = static_cast<unsigned char>(value + part);
            pan.bytes[8] = static_cast<unsigned char>(value + part);
            mixers.api->MAPI_receiveMIDI(sizeof volume.bytes, volume.bytes);
            mixers.api->MAPI_receiveMIDI(sizeof pan.bytes, pan.bytes);
        }
        mixers.repaint();
    });
    if (mixers.small->strip(15)->sliderLevel->value() != value + 15 ||
        mixers.large->strip(15)->sliderLevel->value() != value + 15 ||
        mixers.api->messages != sentBefore)
        state.SkipWithError("the mixing did not reach both mixers, or was sent back");
}
BENCHMARK(BM_ReceivedMixingToRepaintedMixers);

void BM_PartSelectionSwitch(benchmark::State& state) {
    Mixers mixers;
    int part = 3;
    krqx::bench::measurePerChange(state, [&] {
        part = part == 3 ? 9 : 3;
        mixers.small->setPart(part);
        mixers.large->setPart(part);
    });
    if (!mixers.large->strip(part)->isSelected() || !mixers.small->strip(part)->isSelected() ||
        mixers.large->strip(part == 3 ? 9 : 3)->isSelected())
        state.SkipWithError("the selection did not switch on both mixers");
}
BENCHMARK(BM_PartSelectionSwitch);

// One tick of the edit screen's slide in the bound window: the edit frame moved, the large
// mixer resized behind it, and the paint that follows. The stepped clock keeps the slide
// between its ends, so it never finishes.
void BM_SlideTick(benchmark::State& state) {
    QApplication& application = testApplication();
    (void)application;
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(&application);
    auto* api = new krqx::bench::QuietMemAPI;
    {
        MainEditorIEditorExtensions_vst_rack_qx window(false, nullptr, nullptr);
        window.EX_postInitialize(api);
        window.show();
        while (!(window.windowHandle() && window.windowHandle()->isExposed()))
            QCoreApplication::processEvents();
        qint64 now = 0;
        window.setSlideClock([&now] { return now; });
        window.editMode();
        krqx::bench::measurePerChange(state, [&] {
            now = now >= 250 ? 1 : now + 1;
            QTimerEvent tick(window.slideTimerId());
            QCoreApplication::sendEvent(&window, &tick);
            QCoreApplication::sendPostedEvents();
        });
        if (!window.isSliding() || window.editFrame()->x() != 811 - 2 * static_cast<int>(now))
            state.SkipWithError("the tick did not move the edit frame");
    }
    api->Release();
    server->release();
}
BENCHMARK(BM_SlideTick);

} // namespace

BENCHMARK_MAIN();
