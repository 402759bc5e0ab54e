// The graph editors and the keyboard on the road from the instrument to the screen: the filter
// response computed over the 302 columns of the filter page's graph (it is recomputed at every
// repaint, so it must allocate nothing); one received change of the element's cutoff or attack
// level until the bound filter or envelope editor has rebuilt its picture and painted it on its
// window; a note-on, then its note-off, until the keyboard has. The editors and the keyboard are
// measured at their page's width and at twice it, since the cost must not grow with the picture.
// Reports the time and heap allocations per change.
#include "bench/AllocCounter.h"
#include "bench/QuietMemAPI.h"
#include "bench/TimedRun.h"
#include "cma/send/addresses/SX.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"
#include "widgets/graphs/CEnvelopeEdit.h"
#include "widgets/graphs/CFilterEdit.h"
#include "widgets/graphs/FilterResponse.h"
#include "widgets/keyboards/CKeyboard.h"

#include <QCoreApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

namespace NML = CMA_vst_rack_qx::SX::NML;

void BM_CalcFilterResponse(benchmark::State& state) {
    T_GAINGRAPH_AREA_J5V area;
    area.count = 302;
    area.values.assign(302, 0);
    const int type = static_cast<int>(state.range(0));
    int cutoff = 100;
    const std::uint64_t before = krqx::bench::allocationCount();
    for (auto _ : state) {
        cutoff = cutoff < 255 ? cutoff + 1 : 0;
        benchmark::DoNotOptimize(CFilterEdit::Calc_EQGain_J5V(
            &area, static_cast<EFilterType>(type), static_cast<unsigned short>(cutoff), 64, 160));
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(krqx::bench::allocationCount() - before),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CalcFilterResponse)->Arg(kLpf24D)->Arg(kBpfw)->Arg(kLpf12Bpf6);

// A window with a graph editor bound to the first element of the first part.
class ElementPage {
public:
    ElementPage() {
        api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                              EditorValues::kOnlineInStep, ~0u, IMemAPI::kPostNotify);
    }
    ~ElementPage() {
        delete window;
        api->Release();
        server->release();
    }
    void showAndBind() {
        window->show();
        while (!(window->windowHandle() && window->windowHandle()->isExposed()))
            QCoreApplication::processEvents();
        api->MAPI_assignServerPart(window, 0);
        QCoreApplication::processEvents();
        window->repaint();
    }
    // A change of element 0's parameter with two data bytes, as the instrument sends it.
    bool receive(const unsigned char* address, int value) {
        unsigned char bytes[] = {0xF0,
                                 0x43,
                                 0x10,
                                 0x7F,
                                 0x03,
                                 address[0],
                                 0,
                                 address[2],
                                 static_cast<unsigned char>(value >> 7),
                                 static_cast<unsigned char>(value & 0x7F),
                                 0xF7};
        return api->MAPI_receiveMIDI(sizeof bytes, bytes) == S_OK;
    }

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    krqx::bench::QuietMemAPI* api = new krqx::bench::QuietMemAPI;
    QWidget* window = new QWidget;
};

template <class Graph>
void measureReceivedChanges(benchmark::State& state, ElementPage& page, Graph& graph,
                            const unsigned char* address, int low, int high) {
    page.showAndBind();
    const long sentBefore = page.api->messages;
    int value = low;
    krqx::bench::measurePerChange(state, [&] {
        value = value < high ? value + 1 : low;
        const bool received = page.receive(address, value);
        QCoreApplication::processEvents();
        graph.repaint();
        return received;
    });
    if (graph.doubleBufferUpdate() || page.api->messages != sentBefore)
        state.SkipWithError("a change did not reach the graph's picture, or was sent back");
}

void BM_ReceivedCutoffToRepaintedFilterEditor(benchmark::State& state) {
    ElementPage page;
    const int width = static_cast<int>(state.range(0));
    page.window->setGeometry(0, 0, width + 20, 100);
    auto* graph = new CFilterEdit(page.window);
    graph->setGeometry(10, 10, width, 77);
    graph->graphRect = QRect(0, 0, width, 77);
    graph->setNamedAddress(QStringLiteral("FCkVoiceElementParam8/kFilterResonance;"
                                          "FCkVoiceElementParam8/kFilterCutoffFrequency;"
                                          "FCkVoiceElementParam8/kDistance"));
    graph->setType(kLpf24D);
    measureReceivedChanges(state, page, *graph, NML::VE_FILTER_CUTOFF_FREQUENCY, 0, 255);
}
BENCHMARK(BM_ReceivedCutoffToRepaintedFilterEditor)->Arg(301)->Arg(602);

void BM_ReceivedLevelToRepaintedEnvelopeEditor(benchmark::State& state) {
    ElementPage page;
    const int width = static_cast<int>(state.range(0));
    page.window->setGeometry(0, 0, width + 20, 100);
    auto* graph = new CEnvelopeEdit(page.window);
    graph->setGeometry(10, 10, width, 77);
    graph->setEnvelopeType(CEnvelopeEdit::kPitch);
    QStringList parts;
    for (const char* stage : {"Hold", "Attack", "Decay1", "Decay2", "Release"})
        parts << QStringLiteral("FCkVoiceElementParam8/kPeg%1Time").arg(QLatin1String(stage))
              << QStringLiteral("FCkVoiceElementParam8/kPeg%1Level").arg(QLatin1String(stage));
    graph->setNamedAddress(parts.join(QLatin1Char(';')));
    measureReceivedChanges(state, page, *graph, NML::VE_PEG_ATTACK_LEVEL, 0, 127);
}
BENCHMARK(BM_ReceivedLevelToRepaintedEnvelopeEditor)->Arg(301)->Arg(602);

void BM_ReceivedNoteToRepaintedKeyboard(benchmark::State& state) {
    QApplication& application = testApplication();
    (void)application;
    QWidget window;
    window.setGeometry(0, 0, static_cast<int>(state.range(0)) + 20, 80);
    auto* keyboard = new CKeyboard(&window);
    keyboard->setGeometry(0, 0, static_cast<int>(state.range(0)), 59);
    keyboard->setNoteNumMin(21);
    keyboard->setNoteNumMax(108);
    keyboard->setOctaveWidth(91);
    keyboard->setWhiteKeySize(QSize(13, 55));
    keyboard->setBlackKeySize(QSize(10, 32));
    keyboard->pushKeyColor = QColor(0, 255, 255);
    window.show();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()))
        QCoreApplication::processEvents();
    window.repaint();
    int note = 21;
    bool on = true;
    krqx::bench::measurePerChange(state, [&] {
        if (on) {
            keyboard->receiveNoteOn(0, note, 100);
        } else {
            keyboard->receiveNoteOff(0, note, 0);
            note = note < 108 ? note + 1 : 21;
        }
        on = !on;
        // The repaint the reception asked for runs here, as the event loop would run it.
        QCoreApplication::processEvents();
        keyboard->repaint();
    });
    if (keyboard->doubleBufferUpdate())
        state.SkipWithError("a note did not reach the keyboard's picture");
}
BENCHMARK(BM_ReceivedNoteToRepaintedKeyboard)->Arg(677)->Arg(1354);

} // namespace

BENCHMARK_MAIN();
