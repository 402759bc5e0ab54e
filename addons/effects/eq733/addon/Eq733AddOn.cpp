// The equaliser's add-on: its class id, name and its two insertion placements.
#include "addons/effects/eq733/family/ZlmEq733Editor.h"
#include "addons/effects/toolkit/qt/ZlmEditorExtensions.h"
#include "addons/effects/toolkit/qt/ZlmEffectAddOn.h"

const ZlmAddOnTable kZlmEffectAddOnTable = {
    Y_GUID(0x6CF6426E, 0x4B07, 0x453C, 0xAF, 0x0D, 0xF3, 0x64, 0x44, 0x04, 0x9E, 0x2F),
    "ZLM_EQ733",
    2,
    {createZlmWindow<ZlmInsertionEditorIEditorExtensions<ZlmEq733Editor>>,
     createZlmWindow<ZlmAdInsertionEditorIEditorExtensions<ZlmEq733Editor>>},
};
