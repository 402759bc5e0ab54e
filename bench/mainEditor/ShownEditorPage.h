#pragma once

#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/support/EditorSession.h"
#include "bench/TimedRun.h"
#include "memapi/TMemProxy_vst_rack_qx.h"

#include <QCoreApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

// Shows the main editor window and waits until the window system has exposed it.
inline void showWindow(MainEditorIEditorExtensions_vst_rack_qx& window) {
    window.show();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()))
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// A page of the main editor window, initialised, bound by bind and shown on the edit screen.
template <class Page> class ShownEditorPage {
public:
    template <class Bind>
    ShownEditorPage(EditorSession& session, Bind bind) : page(new Page(&window)) {
        window.setEditScreenVisible(true);
        page->initialize(session.api);
        bind(*page);
        showWindow(window);
        window.edit(page);
        QCoreApplication::processEvents();
    }
    ~ShownEditorPage() {
        window.edit(nullptr);
        delete page;
    }
    ShownEditorPage(const ShownEditorPage&) = delete;
    ShownEditorPage& operator=(const ShownEditorPage&) = delete;

    MainEditorIEditorExtensions_vst_rack_qx window;
    Page* page;
};

// Writes every proxy's parameter to its highest value on odd rounds and to its lowest on even
// ones, each with notification, as a received block brings them.
inline void writeExtremes(IMemAPI& api, const std::vector<const TMemProxy_vst_rack_qx*>& proxies,
                          int round) {
    for (const TMemProxy_vst_rack_qx* p : proxies) {
        const int low = api.MAPI_getIndParamMin(p->element(), p->param(), p->channel(), nullptr);
        const int high = api.MAPI_getIndParamMax(p->element(), p->param(), p->channel(), nullptr);
        api.MAPI_setIndParam(p->element(), p->param(), p->channel(), (round & 1) ? high : low, ~0u,
                             IMemAPI::kPostNotify);
    }
}

// Times rounds of writeExtremes over proxies, each until the page has repainted, and reports
// the time and allocations per round as ms_per_<unit> and allocs_per_<unit>.
inline void timeWholeWrites(benchmark::State& state, IMemAPI& api,
                            const std::vector<const TMemProxy_vst_rack_qx*>& proxies,
                            const std::string& unit) {
    int round = 0;
    const krqx::bench::RunCost cost = krqx::bench::timedRun(state, [&] {
        writeExtremes(api, proxies, ++round);
        QCoreApplication::processEvents();
        return true;
    });
    const double rounds = static_cast<double>(state.iterations());
    state.counters["ms_per_" + unit] = cost.seconds / rounds * 1e3;
    state.counters["allocs_per_" + unit] = static_cast<double>(cost.allocations) / rounds;
    state.counters["parameters"] = static_cast<double>(proxies.size());
}

using EditorMessages = std::vector<console_test::RecordingMemAPI::Bytes>;

// What the instrument sends to bring every proxy's parameter to its lowest value (first) and to
// its highest (second): the editor's own messages for those writes, the part named before each
// element's change as the editor names it. Every parameter is first set to its highest, so that
// each write of the lowest is a change that leaves as a message; the model is left at the
// highest.
inline std::array<EditorMessages, 2>
extremeMessages(console_test::RecordingMemAPI& api,
                const std::vector<const TMemProxy_vst_rack_qx*>& proxies) {
    std::array<EditorMessages, 2> versions;
    writeExtremes(api, proxies, 1);
    for (int version = 0; version < 2; ++version) {
        api.written.clear();
        writeExtremes(api, proxies, version);
        versions[std::size_t(version)].swap(api.written);
    }
    return versions;
}

// Hands every message to the model as received from the instrument; the number it refused.
inline int receiveAll(J5VIMemAPI_vst_rack_qx& api, const EditorMessages& messages) {
    int refused = 0;
    for (const console_test::RecordingMemAPI::Bytes& m : messages)
        if (api.MAPI_receiveMIDI(static_cast<int>(m.size()), m.data()) != S_OK)
            ++refused;
    return refused;
}
