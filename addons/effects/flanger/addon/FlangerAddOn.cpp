// The flanger's add-on: its class id, name and its three placements, part insertion, chorus and
// A/D insertion.
#include "addons/effects/flanger/family/ZlmFlangerEditor.h"
#include "addons/effects/toolkit/qt/ZlmEditorExtensions.h"
#include "addons/effects/toolkit/qt/ZlmEffectAddOn.h"

const ZlmAddOnTable kZlmEffectAddOnTable = {
    Y_GUID(0x0642D776, 0xAA2E, 0x4A3A, 0x95, 0xD3, 0x9F, 0x61, 0x9A, 0x81, 0x18, 0x6E),
    "ZLM_Flanger",
    3,
    {createZlmWindow<ZlmInsertionEditorIEditorExtensions<ZlmFlangerEditor>>,
     createZlmWindow<ZlmChorusEditorIEditorExtensions<ZlmFlangerEditor>>,
     createZlmWindow<ZlmAdInsertionEditorIEditorExtensions<ZlmFlangerEditor>>},
};
