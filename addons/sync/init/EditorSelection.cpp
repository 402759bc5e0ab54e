/*
 * Builds a snapshot of the main editor's selection from four separate editor-state reads; nothing
 * is cached, so each call returns what the memory API holds at that moment.
 */
#include "addons/sync/init/EditorSelection.h"

#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

EditorSelection EditorSelection::read(J5VIMemAPI_vst_rack_qx& api) {
    using namespace EditorValues;
    const auto value = [&](short param) {
        return api.MAPI_getIndParam(kEditorState, param, 0, false, nullptr);
    };
    EditorSelection selection;
    selection.voiceMode = value(kMode) == 0;
    selection.audioInputMixer = value(kSelectTab) != 0;
    selection.partStrip = value(kSelectPartBar) == 1;
    selection.part = value(kSelectPart);
    return selection;
}
