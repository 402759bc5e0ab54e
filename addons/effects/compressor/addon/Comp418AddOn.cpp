// The compressor's add-on: its class id, name and its three placements, insertion and master.
#include "addons/effects/compressor/family/ZlmComp418Editor.h"
#include "addons/effects/toolkit/qt/ZlmEditorExtensions.h"
#include "addons/effects/toolkit/qt/ZlmEffectAddOn.h"

const ZlmAddOnTable kZlmEffectAddOnTable = {
    Y_GUID(0x571AC43B, 0xF1E4, 0x483F, 0xB5, 0x16, 0x3D, 0xBB, 0x61, 0x9A, 0x46, 0x7F),
    "ZLM_Comp418",
    3,
    {createZlmWindow<ZlmInsertionEditorIEditorExtensionsWithMeter<ZlmComp418Editor>>,
     createZlmWindow<ZlmAdInsertionEditorIEditorExtensionsWithMeter<ZlmComp418Editor>>,
     createZlmWindow<ZlmMasterEditorIEditorExtensionsWithMeter<ZlmComp418Editor>>},
};
