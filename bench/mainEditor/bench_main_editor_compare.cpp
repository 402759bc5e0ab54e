// The main window bound to the device memory API on the offscreen platform: the mixing compare
// switched on and then off again with the window and every view in it repainted, and a change
// of the parameter under the mouse carried to a new information line. Reports the time and the
// heap allocations per switch pair or per change.
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "bench/QuietMemAPI.h"
#include "bench/TimedRun.h"
#include "console/maps/EditorValues.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"
#include "widgets/text/CLabelDisplay.h"

#include <QWindow>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

class BoundWindow {
public:
    BoundWindow() {
        api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                              EditorValues::kOnlineInStep, ~0u, IMemAPI::kPostNotify);
        window.EX_postInitialize(api);
        window.show();
        while (!(window.windowHandle() && window.windowHandle()->isExposed()))
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        info = window.treeAndInfo()->findChild<CLabelDisplay*>(QStringLiteral("info"));
    }
    ~BoundWindow() {
        // The window's views leave the memory API while it is still there.
        owned.reset();
        api->Release();
        server->release();
    }

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(&application);
    krqx::bench::QuietMemAPI* api = new krqx::bench::QuietMemAPI;
    std::unique_ptr<MainEditorIEditorExtensions_vst_rack_qx> owned =
        std::make_unique<MainEditorIEditorExtensions_vst_rack_qx>();
    MainEditorIEditorExtensions_vst_rack_qx& window = *owned;
    CLabelDisplay* info = nullptr;
};

void BM_MixingCompareOnAndOff(benchmark::State& state) {
    BoundWindow bound;
    // Something edited, so that the compare has stored data to show.
    bound.api->MAPI_setIndParam(215, 1, 0, 1, ~0u, IMemAPI::kPostNotify);
    bool masked = true;
    krqx::bench::measurePerChange(state, [&] {
        bound.window.doMultiCompare();
        masked = masked && bound.window.isMultiCompareOn();
        bound.window.repaint();
        bound.window.doMultiCompare();
        masked = masked && !bound.window.isMultiCompareOn();
        bound.window.repaint();
    });
    if (!masked)
        state.SkipWithError("the compare did not switch on and off");
}
BENCHMARK(BM_MixingCompareOnAndOff);

void BM_HoveredParameterToInformationLine(benchmark::State& state) {
    BoundWindow bound;
    CSimpleNotifier* fader = CSimpleNotifier::Create(
        *bound.api, &bound.window, QStringLiteral("FEkMultiPartParam8/kVolume"), 0, nullptr);
    const IMemAPI::TSingleAddress address = *fader->getAddressList().first();
    bound.window.showInfoParam(fader);
    int value = 0;
    QString before;
    bool followed = true;
    krqx::bench::measurePerChange(state, [&] {
        value = value < 100 ? value + 1 : 0;
        before = bound.info->text();
        bound.api->MAPI_setIndParam(address.element, address.param, address.channel, value, ~0u,
                                    IMemAPI::kPostNotify);
        followed = followed && bound.info->text() != before;
    });
    if (!followed)
        state.SkipWithError("the information line did not follow the parameter");
}
BENCHMARK(BM_HoveredParameterToInformationLine);

} // namespace

BENCHMARK_MAIN();
