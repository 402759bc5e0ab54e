#pragma once

#include <cstdint>

namespace BDA_vst_rack_qx {

// The executer instances of a creator, in the order they are made. The bulk table names the
// instance that serves each of its blocks by its slot.
enum ExecuterSlot : std::uint8_t {
    ExecuterSlot_Header,
    ExecuterSlot_Footer,
    ExecuterSlot_SystemCommon,
    ExecuterSlot_SystemPartAd,
    ExecuterSlot_SystemCommonMeq,
    ExecuterSlot_SystemCommonMef,
    ExecuterSlot_SystemMicroTuning,
    ExecuterSlot_SystemMicroTuningName,
    ExecuterSlot_SystemUserQuickSetup,
    ExecuterSlot_SystemSeq,
    ExecuterSlot_NormalVoiceCommon,
    ExecuterSlot_NormalVoiceRev,
    ExecuterSlot_NormalVoiceCho,
    ExecuterSlot_NormalVoiceInsA,
    ExecuterSlot_NormalVoiceInsB,
    ExecuterSlot_NormalVoiceCtrl,
    ExecuterSlot_NormalVoiceArp,
    ExecuterSlot_NormalVoiceAudition,
    ExecuterSlot_NormalVoiceElmOsc,
    ExecuterSlot_NormalVoiceElmFilter,
    ExecuterSlot_DrumVoiceCommon,
    ExecuterSlot_DrumVoiceRev,
    ExecuterSlot_DrumVoiceCho,
    ExecuterSlot_DrumVoiceInsA,
    ExecuterSlot_DrumVoiceInsB,
    ExecuterSlot_DrumVoiceCtrl,
    ExecuterSlot_DrumVoiceArp,
    ExecuterSlot_DrumVoiceAudition,
    ExecuterSlot_DrumVoiceKey,
    ExecuterSlot_MultiCommon,
    ExecuterSlot_MultiRev,
    ExecuterSlot_MultiCho,
    ExecuterSlot_MultiCommonMeq,
    ExecuterSlot_MultiCommonMef,
    ExecuterSlot_MultiCommonArp,
    ExecuterSlot_MultiPart,
    ExecuterSlot_MultiPartArp,
    ExecuterSlot_MultiPartAd,
    ExecuterSlot_EditorWaveName,
    ExecuterSlot_EditorArpName,
    ExecuterSlot_FileDump,
    ExecuterSlot_ScreenCap,
    // One favourite executer per voice bank, for the bank indexes 0 to 11, 13, 14 and 12.
    ExecuterSlot_FavoriteFirst,
    ExecuterSlot_FavoriteLast = ExecuterSlot_FavoriteFirst + 14,
    ExecuterSlot_Count,
};

} // namespace BDA_vst_rack_qx
