// Changes received from the instrument through the device memory API until the bound controls
// have taken them, rebuilt their pictures and painted them on their windows (the offscreen
// platform's): one part volume to a fader drawn from its knob image, and the sixteen step values
// of the user LFO to one step editor, which gathers them into a single update. Reports the time
// and the heap allocations per change (per sixteen for the step editor).
#include "bench/QuietMemAPI.h"
#include "bench/TimedRun.h"
#include "cma/send/addresses/SX.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"
#include "utilities/images/PixmapFunctions.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/plural/CPluralSliders.h"
#include "widgets/sliders/CFader.h"

#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

using namespace EditorValues;
namespace SX = CMA_vst_rack_qx::SX;

// A parameter change as the instrument sends it.
struct Change {
    unsigned char bytes[10] = {0xF0, 0x43, 0x10, 0x7F, 0x03, 0, 0, 0, 0, 0xF7};
    Change(const unsigned char* address, unsigned char mid) {
        bytes[5] = address[0];
        bytes[6] = mid;
        bytes[7] = address[2];
    }
};

class Form {
public:
    Form() {
        api->MAPI_setIndParam(kEditorState, kOnline, 0, kOnlineInStep, ~0u, IMemAPI::kPostNotify);
        form.setGeometry(0, 0, 480, 160);
    }
    ~Form() {
        delete formWindow;
        api->Release();
        server->release();
    }
    void showAndBind(short part) {
        form.show();
        while (!(form.windowHandle() && form.windowHandle()->isExposed()))
            QCoreApplication::processEvents();
        api->MAPI_assignServerPart(&form, part);
        form.repaint();
    }

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    krqx::bench::QuietMemAPI* api = new krqx::bench::QuietMemAPI;
    CBgFrame* formWindow = new CBgFrame;
    CBgFrame& form = *formWindow;
};

void BM_ReceivedChangeToRepaintedFader(benchmark::State& state) {
    Form road;
    auto* fader = new CFader(&road.form);
    fader->setGeometry(10, 10, 11, 133);
    fader->setThumbImage(
        NS_Utilities_vst_rack_qx::loadPixmap(QStringLiteral("/img/common/kolq_fkb_s.png")));
    fader->setFlipValues(true);
    fader->setNamedAddress(QStringLiteral("FEkMultiPartParam8/kVolume"));
    road.showAndBind(3);
    Change change(SX::MLT::MP_VOLUME, 3);
    const long sentBefore = road.api->messages;
    unsigned char value = 0;
    krqx::bench::measurePerChange(state, [&] {
        value = static_cast<unsigned char>(value < 127 ? value + 1 : 0);
        change.bytes[8] = value;
        road.api->MAPI_receiveMIDI(sizeof change.bytes, change.bytes);
        fader->repaint();
    });
    if (fader->value() != value || fader->doubleBufferUpdate() || road.api->messages != sentBefore)
        state.SkipWithError("a change did not reach the fader's picture, or was sent back");
}
BENCHMARK(BM_ReceivedChangeToRepaintedFader);

void BM_SixteenReceivedStepsToOneRepaintedStepEditor(benchmark::State& state) {
    Form road;
    auto* editor = new CPluralSliders(&road.form);
    editor->setGeometry(0, 0, 465, 133);
    editor->setSliderBackImage(
        NS_Utilities_vst_rack_qx::loadPixmap(QStringLiteral("/img/editor/kolq_bak_lfo_graph.png")));
    editor->setSliderImage(
        NS_Utilities_vst_rack_qx::loadPixmap(QStringLiteral("/img/common/kolq_fkb_s.png")));
    editor->setMinValue(0);
    editor->setMaxValue(127);
    editor->sliderCount = 16;
    editor->sliderInterval = 18;
    editor->startSliderPoint = QPoint(9, 0);
    editor->sliderRect = QRect(0, 0, 11, 133);
    editor->sliderRange = QRect(0, 0, 11, 127);
    editor->knobSlider = QRect(0, 0, 11, 7);
    editor->sliderSlope = CPluralSliders::kUpandDown;
    QStringList steps;
    for (int k = 1; k <= 16; ++k)
        steps << QStringLiteral("FEkVoiceCommonParam8/kUserWaveStepValue%1").arg(k);
    editor->setNamedAddress(steps.join(QLatin1Char(';')));
    long updates = 0;
    QObject::connect(editor, &CPluralSliders::sliderValueChanged, [&](QList<int>&) { ++updates; });
    // The instrument's voice changes are the edited voice's: the first part's.
    road.showAndBind(0);
    Change change(SX::NML::VC_USER_WAVE_STEP_VALUE1, SX::NML::VC_USER_WAVE_STEP_VALUE1[1]);
    const unsigned char first = SX::NML::VC_USER_WAVE_STEP_VALUE1[2];
    const long sentBefore = road.api->messages;
    const long updatesBefore = updates;
    unsigned char value = 0;
    krqx::bench::measurePerChange(state, [&] {
        value = static_cast<unsigned char>(value < 100 ? value + 1 : 0);
        for (unsigned char k = 0; k < 16; ++k) {
            change.bytes[7] = static_cast<unsigned char>(first + k);
            change.bytes[8] = static_cast<unsigned char>(value + k);
            road.api->MAPI_receiveMIDI(sizeof change.bytes, change.bytes);
        }
        // What the gathering timer calls 10 ms after the first change; the wait is not counted.
        editor->sliderUpdate();
        editor->repaint();
    });
    if (updates - updatesBefore != static_cast<long>(state.iterations()) ||
        editor->values()[15] != value + 15 || road.api->messages != sentBefore)
        state.SkipWithError(
            "the steps did not reach the editor once per sixteen, or were sent back");
}
BENCHMARK(BM_SixteenReceivedStepsToOneRepaintedStepEditor);

} // namespace

BENCHMARK_MAIN();
