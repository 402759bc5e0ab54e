// The add-on of one reverb, chosen when the module is built (KRQX_REVERB_ROOM or _HALL): its
// class id, name and its one placement, the reverb block.
#include "addons/effects/reverb/family/ZlmReverbEditor.h"
#include "addons/effects/toolkit/qt/ZlmEditorExtensions.h"
#include "addons/effects/toolkit/qt/ZlmEffectAddOn.h"

namespace {

#if defined(KRQX_REVERB_ROOM)
using Widget = ZlmReverbRoomEditor;
constexpr Y_GUID kGuid(0xFE6DE772, 0x986C, 0x4181, 0xAE, 0xC5, 0x97, 0x73, 0xAA, 0x39, 0xEA, 0x08);
constexpr const char* kName = "ZLM_Reverb_Room";
#elif defined(KRQX_REVERB_HALL)
using Widget = ZlmReverbHallEditor;
constexpr Y_GUID kGuid(0xB0C4803F, 0xA6D3, 0x4503, 0xB7, 0xED, 0x5E, 0xA1, 0x8B, 0x21, 0xEA, 0x4A);
constexpr const char* kName = "ZLM_Reverb_Hall";
#else
#error "the reverb add-on is built for one reverb"
#endif

} // namespace

const ZlmAddOnTable kZlmEffectAddOnTable = {
    kGuid,
    kName,
    1,
    {createZlmWindow<ZlmReverbEditorIEditorExtensions<Widget>>},
};
