// A host hands back whatever it stored as the main editor window's state, or something else.
// Any bytes must leave the window with a selection its views can show (a part 0 to 15, an
// audio-input part 0 or 1, a tab 1 or 2), and a block that is refused must change nothing.
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/shell/MainEditorUIState.h"
#include "addons/mainEditor/trees/TreeAndInfo.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/tests/support/SettingsPrefs.h"
#include "fuzz/FuzzDeviceMemApi.h"
#include "fuzz/SharedFuzzInstance.h"

#include <QByteArray>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using Trees = TreeAndInfo::KeepStateInts;

Trees treesOf(const QByteArray& state) {
    Trees trees;
    std::memcpy(&trees, state.constData() + MainEditorUIState::kTreeOffset, sizeof trees);
    return trees;
}

// The state with its trees' part changed.
template <typename Change> QByteArray withTrees(const QByteArray& state, Change change) {
    Trees trees = treesOf(state);
    change(trees);
    QByteArray changed = state;
    std::memcpy(changed.data() + MainEditorUIState::kTreeOffset, &trees, sizeof trees);
    return changed;
}

// A tree keeps the page last opened in each of its groups and records a page only while its
// group is shown: a tree never opened saves "no page", and a page that a load checks in a group
// not shown stays unrecorded. So the start names a page in every group, and the way back opens
// the group of each page that loading the start alone left as the input made it, each tree's
// start group last. The start's pages are those a block of zeros names (multi mode opens the
// controller assignments for the global Master FX/EQ), the most common in the corpus: putting
// such an input's window back then changes no page of a tree it showed.
struct WayBack {
    void (*opens)(Trees&);
    bool (*needed)(const Trees& now, const Trees& start);
};

const WayBack kWaysBack[] = {
    {[](Trees& trees) {
         trees.selectedTree = TreeAndInfo::MultiCommonTree;
         trees.multiCommon.editorGroup = TreeMultiCommon::MultiCommonGroup;
     },
     [](const Trees& now, const Trees& start) {
         return now.multiCommon.multiCommonPage != start.multiCommon.multiCommonPage;
     }},
    {[](Trees& trees) { trees.selectedTree = TreeAndInfo::MultiCommonTree; },
     [](const Trees& now, const Trees& start) {
         return now.multiCommon.editorGroup != start.multiCommon.editorGroup ||
                now.multiCommon.globalSettingsPage != start.multiCommon.globalSettingsPage;
     }},
    {[](Trees& trees) {
         trees.part.editorGroup = TreePart::ElementGroup;
         trees.part.elementPage = TreePart::Filter;
     },
     [](const Trees& now, const Trees& start) {
         return now.part.filterPage != start.part.filterPage;
     }},
    {[](Trees& trees) {
         trees.part.editorGroup = TreePart::ElementGroup;
         trees.part.elementPage = TreePart::Amplitude;
     },
     [](const Trees& now, const Trees& start) {
         return now.part.amplitudePage != start.part.amplitudePage;
     }},
    {[](Trees& trees) { trees.part.editorGroup = TreePart::ElementGroup; },
     [](const Trees& now, const Trees& start) {
         return now.part.elementPage != start.part.elementPage ||
                now.part.currentElement != start.part.currentElement;
     }},
};

struct Instance {
    Instance() {
        api = makeFuzzDeviceMemApi(this, &prefs);
        window = new MainEditorIEditorExtensions_vst_rack_qx;
        window->EX_postInitialize(api);
        start = withTrees(saved(), [](Trees& trees) {
            trees.selectedTree = TreeAndInfo::PartTree;
            trees.multiCommon.editorGroup = TreeMultiCommon::GlobalSettingsGroup;
            trees.multiCommon.globalSettingsPage = TreeMultiCommon::ControllerAssign;
            trees.multiCommon.multiCommonPage = TreeMultiCommon::Effect;
            trees.part.editorGroup = TreePart::PartCommonGroup;
            trees.part.partCommonPage = TreePart::General;
            trees.part.elementPage = TreePart::OscillatorPitch;
            trees.part.filterPage = TreePart::FilterTypeFEG;
            trees.part.amplitudePage = TreePart::AmplitudeLevelPanAEG;
            trees.part.currentElement = 0;
        });
        goBack(true);
    }
    QByteArray saved() {
        QVariant state;
        window->ppd_save(&state);
        return state.toByteArray();
    }
    void load(const QByteArray& bytes) {
        const QVariant state(bytes);
        window->ppd_load(&state);
    }
    // A load compares each page with the one its tree last opened, while a tree not shown only
    // checks buttons: loading a state again once it shows its tree applies what is left.
    void show(const QByteArray& state) {
        for (int round = 0; round < 3 && saved() != state; ++round)
            load(state);
    }
    void goBack(bool everyGroup) {
        for (const WayBack& way : kWaysBack)
            if (everyGroup || way.needed(treesOf(saved()), treesOf(start)))
                show(withTrees(start, way.opens));
        show(start);
        if (saved() != start)
            std::abort();
    }
    void putBack() {
        load(start);
        if (saved() != start)
            goBack(false);
    }
    ~Instance() {
        delete window;
        releaseFuzzDeviceMemApi(api);
    }

    console_test::SettingsPrefs prefs;
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    MainEditorIEditorExtensions_vst_rack_qx* window = nullptr;
    QByteArray start;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const SharedFuzzInstance<Instance> instance;
    if (size > 1 << 16)
        return 0;
    MainEditorIEditorExtensions_vst_rack_qx* window = instance->window;
    // Every input starts from the start state: the last one was put back and checked.
    const QByteArray& before = instance->start;
    // A copy of exactly the bytes given, so that a read past them shows.
    const QByteArray state(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    instance->load(state);
    const QByteArray after = instance->saved();
    if (after.size() != MainEditorIEditorExtensions_vst_rack_qx::kStateSize)
        std::abort();
    if (window->selectedPart() < 0 || window->selectedPart() > 15 ||
        window->selectedADhBusPart() < 0 || window->selectedADhBusPart() > 1 ||
        (window->shownTab() != 1 && window->shownTab() != 2))
        std::abort();
    // Only a block that passes the checks may change anything.
    if (after != before && !MainEditorUIState::fromBytes(state))
        std::abort();
    if (after != before)
        instance->putBack();
    return 0;
}
