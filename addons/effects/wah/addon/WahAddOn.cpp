// The add-on of one wah, chosen when the module is built (KRQX_WAH_TOUCH, _AUTO or _PEDAL): its
// class id, name and the two insertion placements of its widget.
#include "addons/effects/toolkit/qt/ZlmEditorExtensions.h"
#include "addons/effects/toolkit/qt/ZlmEffectAddOn.h"
#include "addons/effects/wah/family/ZlmWahEditor.h"

namespace {

#if defined(KRQX_WAH_TOUCH)
using Widget = ZlmWahTouchEditor;
constexpr Y_GUID kGuid(0x6FF672DD, 0x60B1, 0x4C8C, 0x90, 0xDB, 0xBB, 0x79, 0xC1, 0xA3, 0x37, 0x38);
constexpr const char* kName = "ZLM_Wah_Touch";
#elif defined(KRQX_WAH_AUTO)
using Widget = ZlmWahAutoEditor;
constexpr Y_GUID kGuid(0x92CFD0B7, 0x155C, 0x4524, 0x8E, 0xBC, 0x03, 0x84, 0xBC, 0xA4, 0x41, 0xA8);
constexpr const char* kName = "ZLM_Wah_Auto";
#elif defined(KRQX_WAH_PEDAL)
using Widget = ZlmWahPedalEditor;
constexpr Y_GUID kGuid(0x6F3D7A35, 0x134B, 0x4086, 0x93, 0xBA, 0x5F, 0xB9, 0xE9, 0xC0, 0xB6, 0x58);
constexpr const char* kName = "ZLM_Wah_Pedal";
#else
#error "the wah add-on is built for one wah"
#endif

} // namespace

const ZlmAddOnTable kZlmEffectAddOnTable = {
    kGuid,
    kName,
    2,
    {createZlmWindow<ZlmInsertionEditorIEditorExtensionsWithMeter<Widget>>,
     createZlmWindow<ZlmAdInsertionEditorIEditorExtensionsWithMeter<Widget>>},
};
