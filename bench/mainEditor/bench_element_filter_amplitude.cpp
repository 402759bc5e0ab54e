// The filter and amplitude pages in the main editor window, bound to part 0, element 1, with
// changes arriving as the instrument sends them: the element's filter type switched between a
// single and a dual type until the filter page is laid out again and repainted; the amplitude
// page switched between a normal and a drum voice, which moves its envelope graph to another
// parent; and every parameter both pages show received once, as a voice arrives, until both
// have repainted. Reports the time and heap allocations of one change, switch or voice.
#include "addons/mainEditor/editors/element/ElementAmplitudeLevelPanAEG.h"
#include "addons/mainEditor/editors/element/ElementFilterTypeFEG.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "bench/TimedRun.h"
#include "bench/mainEditor/ShownEditorPage.h"

#include <QCoreApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

using Bytes = console_test::RecordingMemAPI::Bytes;

constexpr int kPart = 0;
constexpr int kElement = 1;

// Both pages bound and shown in the window, the filter page in the edit area and the amplitude
// page beside it, so that each paints.
class ShownPages {
public:
    explicit ShownPages(EditorSession& session)
        : session(session), filter(new ElementFilterTypeFEG(&window)),
          amplitude(new ElementAmplitudeLevelPanAEG(&window)) {
        window.resize(1014, 679);
        window.setEditScreenVisible(true);
        for (CElementEditor_vst_rack_qx* page :
             {static_cast<CElementEditor_vst_rack_qx*>(filter),
              static_cast<CElementEditor_vst_rack_qx*>(amplitude)}) {
            page->initialize(session.api);
            page->setPartElement(kPart, kElement);
        }
        window.show();
        while (!(window.windowHandle() && window.windowHandle()->isExposed()))
            QCoreApplication::processEvents();
        window.edit(filter);
        amplitude->setParent(&window);
        amplitude->move(0, 0);
        amplitude->show();
        QCoreApplication::processEvents();
    }
    ~ShownPages() {
        window.edit(nullptr);
        delete filter;
        delete amplitude;
    }
    // What the instrument sends to set the proxy's parameter to value: the editor's own
    // messages for that change.
    std::vector<Bytes> messagesFor(const TMemProxy_vst_rack_qx& proxy, int value) {
        session.api->written.clear();
        session.api->MAPI_setIndParam(proxy.element(), proxy.param(), proxy.channel(), value, ~0u,
                                      IMemAPI::kPostNotify);
        std::vector<Bytes> sent;
        sent.swap(session.api->written);
        return sent;
    }
    // Hands the messages to the model as received; false when it refused one.
    bool receive(const std::vector<Bytes>& messages) {
        return receiveAll(*session.api, messages) == 0;
    }

    EditorSession& session;
    MainEditorIEditorExtensions_vst_rack_qx window;
    ElementFilterTypeFEG* filter;
    ElementAmplitudeLevelPanAEG* amplitude;
};

void BM_FilterTypeReceivedUntilLaidOut(benchmark::State& state) {
    EditorSession session;
    ShownPages pages(session);
    const std::vector<Bytes> types[] = {pages.messagesFor(*pages.filter->filterType, 13),
                                        pages.messagesFor(*pages.filter->filterType, 0)};
    int which = 0;
    krqx::bench::measurePerChange(state, [&] {
        const bool taken = pages.receive(types[which]);
        QCoreApplication::processEvents();
        // Only the dual type shows the distance.
        const bool laidOut = taken && pages.filter->filterDistance->isHidden() == (which == 1);
        which ^= 1;
        return laidOut;
    });
}
BENCHMARK(BM_FilterTypeReceivedUntilLaidOut)->Unit(benchmark::kMicrosecond);

void BM_AmplitudePageVoiceTypeSwitch(benchmark::State& state) {
    EditorSession session;
    ShownPages pages(session);
    bool drum = false;
    krqx::bench::measurePerChange(state, [&] {
        drum = !drum;
        pages.amplitude->setVoiceType(drum);
        QCoreApplication::processEvents();
        return pages.amplitude->voiceAmplitude->isVisible() &&
               (pages.amplitude->voiceAmplitude->parentWidget() == pages.amplitude) == drum;
    });
}
BENCHMARK(BM_AmplitudePageVoiceTypeSwitch)->Unit(benchmark::kMicrosecond);

void BM_VoiceReceivedUntilBothPagesRepainted(benchmark::State& state) {
    EditorSession session;
    ShownPages pages(session);
    // Every single-address element parameter the pages show.
    std::vector<const TMemProxy_vst_rack_qx*> proxies;
    for (CElementEditor_vst_rack_qx* page :
         {static_cast<CElementEditor_vst_rack_qx*>(pages.filter),
          static_cast<CElementEditor_vst_rack_qx*>(pages.amplitude)})
        for (QObject* o : page->findChildren<QObject*>())
            if (auto* proxy = dynamic_cast<const TMemProxy_vst_rack_qx*>(o);
                proxy && proxy->namedAddress().startsWith(QLatin1String("FC")) &&
                !proxy->namedAddress().contains(u';'))
                proxies.push_back(proxy);
    // All lowest, all highest; the model holds the highest.
    const std::array<EditorMessages, 2> voices = extremeMessages(*session.api, proxies);
    const CPopupDial* probe = pages.amplitude->ampElementLevel;
    int which = 0;
    krqx::bench::measurePerChange(state, [&] {
        const bool taken = pages.receive(voices[which]);
        QCoreApplication::processEvents();
        const int expected = which ? probe->maximum() : probe->minimum();
        which ^= 1;
        return taken && probe->value() == expected;
    });
    state.counters["messages"] = static_cast<double>(voices[0].size());
}
BENCHMARK(BM_VoiceReceivedUntilBothPagesRepainted)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
