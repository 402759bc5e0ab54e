// The add-on of one phaser, chosen when the module is built (KRQX_PHASER_STEREO or _MONO): its
// class id, name and its three placements, part insertion, chorus and A/D insertion.
#include "addons/effects/phaser/family/ZlmPhaserEditor.h"
#include "addons/effects/toolkit/qt/ZlmEditorExtensions.h"
#include "addons/effects/toolkit/qt/ZlmEffectAddOn.h"

namespace {

#if defined(KRQX_PHASER_STEREO)
using Widget = ZlmPhaserStereoEditor;
constexpr Y_GUID kGuid(0xD577377B, 0x3003, 0x49BB, 0xB0, 0xEC, 0x5C, 0x01, 0x69, 0x4F, 0xBD, 0xA7);
constexpr const char* kName = "ZLM_Phaser_Stereo";
#elif defined(KRQX_PHASER_MONO)
using Widget = ZlmPhaserMonoEditor;
constexpr Y_GUID kGuid(0x0B6364F7, 0x5001, 0x444B, 0xA9, 0xDD, 0x8C, 0xC0, 0x20, 0xE1, 0x2A, 0x3B);
constexpr const char* kName = "ZLM_Phaser_Mono";
#else
#error "the phaser add-on is built for one phaser"
#endif

} // namespace

const ZlmAddOnTable kZlmEffectAddOnTable = {
    kGuid,
    kName,
    3,
    {createZlmWindow<ZlmInsertionEditorIEditorExtensions<Widget>>,
     createZlmWindow<ZlmChorusEditorIEditorExtensions<Widget>>,
     createZlmWindow<ZlmAdInsertionEditorIEditorExtensions<Widget>>},
};
