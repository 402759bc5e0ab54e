// A host hands back whatever it stored as the main editor window's state, or something else.
// Any bytes must leave the window with a selection its views can show (a part 0 to 15, an
// audio-input part 0 or 1, a tab 1 or 2), and a block that is refused must change nothing.
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/shell/MainEditorUIState.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/tests/support/SettingsPrefs.h"
#include "fuzz/FuzzDeviceMemApi.h"

#include <QByteArray>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct Instance {
    Instance() {
        api = makeFuzzDeviceMemApi(this, &prefs);
        window = new MainEditorIEditorExtensions_vst_rack_qx;
        window->EX_postInitialize(api);
        window->ppd_save(&start);
    }
    QByteArray saved() {
        QVariant state;
        window->ppd_save(&state);
        return state.toByteArray();
    }

    console_test::SettingsPrefs prefs;
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    MainEditorIEditorExtensions_vst_rack_qx* window = nullptr;
    QVariant start;
};

Instance* instance = nullptr;

void releaseInstance() {
    delete instance->window;
    instance->api->MAPI_associate(nullptr, nullptr, 0, nullptr);
    instance->api->Release();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const bool first = !instance;
    if (first)
        instance = new Instance;
    if (size > 1 << 16)
        return 0;
    MainEditorIEditorExtensions_vst_rack_qx* window = instance->window;
    const QByteArray before = instance->saved();
    // A copy of exactly the bytes given, so that a read past them shows.
    const QVariant state(
        QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size)));
    window->ppd_load(&state);
    const QByteArray after = instance->saved();
    if (after.size() != MainEditorIEditorExtensions_vst_rack_qx::kStateSize)
        std::abort();
    if (window->selectedPart() < 0 || window->selectedPart() > 15 ||
        window->selectedADhBusPart() < 0 || window->selectedADhBusPart() > 1 ||
        (window->shownTab() != 1 && window->shownTab() != 2))
        std::abort();
    // Only a block that passes the checks may change anything.
    if (after != before && !MainEditorUIState::fromBytes(state.toByteArray()))
        std::abort();
    // The next input starts from the same window.
    if (after != before)
        window->ppd_load(&instance->start);
    if (first)
        std::atexit(releaseInstance);
    return 0;
}
