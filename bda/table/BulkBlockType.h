#pragma once

#include <cstdint>

namespace BDA_vst_rack_qx {

// The kind of a bulk block. A footer's type is its header's type plus BulkBlockType_FooterOffset.
// The values between the families (12, 24, 36, 45, 56, 66, 76, 79, 81, 88) name no block.
enum BulkBlockType : std::uint32_t {
    BulkBlockType_None = 0,

    // Headers (address high byte 0x0E), by target.
    BulkBlockType_HeaderPresetVoice = 1,  // a voice of the preset banks 3F/00-3F/07
    BulkBlockType_HeaderGmVoice = 2,      // a voice of bank 00/00
    BulkBlockType_HeaderUserVoice = 3,    // a voice of the user banks 3F/08-3F/0A
    BulkBlockType_HeaderEditVoice = 4,    // the normal voice being edited
    BulkBlockType_HeaderPresetDrum = 5,   // a drum voice of bank 3F/20
    BulkBlockType_HeaderUserDrum = 6,     // a drum voice of bank 3F/28
    BulkBlockType_HeaderGmDrum = 7,       // the drum voice of bank 7F/00
    BulkBlockType_HeaderEditDrum = 8,     // the drum voice being edited
    BulkBlockType_HeaderPartVoice = 9,    // the voice of a multi part
    BulkBlockType_HeaderMixingVoice = 10, // a mixing voice
    BulkBlockType_HeaderMulti = 11,       // the current multi
    // Footers (0x0F): 13 to 23.
    BulkBlockType_FooterOffset = 12,
    BulkBlockType_FooterFirst = 13,
    BulkBlockType_FooterPartVoice = 21,
    BulkBlockType_FooterLast = 23,

    // File dumps (0x0C, 0x11).
    BulkBlockType_FileDumpPresetVoice = 25,
    BulkBlockType_FileDumpGmVoice = 26,
    BulkBlockType_FileDumpUserVoice = 27,
    BulkBlockType_FileDumpPresetDrum = 28,
    BulkBlockType_FileDumpUserDrum = 29,
    BulkBlockType_FileDumpGmDrum = 30,
    BulkBlockType_FileDumpMixingVoice = 31,
    BulkBlockType_FileDumpMultiMixingVoice = 32,
    BulkBlockType_FileDumpMulti = 33,
    BulkBlockType_FileDumpSystem = 34,
    BulkBlockType_FileDumpControl = 35,

    // System blocks (0x00).
    BulkBlockType_SystemCommon = 37,
    BulkBlockType_SystemCommonMeq = 38,
    BulkBlockType_SystemCommonMef = 39,
    BulkBlockType_SystemMicroTuning = 40,
    BulkBlockType_SystemMicroTuningName = 41,
    BulkBlockType_SystemUserQuickSetup = 42,
    BulkBlockType_SystemSeq = 43,
    BulkBlockType_SystemPartAd = 44,

    // Normal-voice blocks (0x40-0x42).
    BulkBlockType_NormalVoiceCommon = 46,
    BulkBlockType_NormalVoiceRev = 47,
    BulkBlockType_NormalVoiceCho = 48,
    BulkBlockType_NormalVoiceInsA = 49,
    BulkBlockType_NormalVoiceInsB = 50,
    BulkBlockType_NormalVoiceCtrl = 51,
    BulkBlockType_NormalVoiceArp = 52,
    BulkBlockType_NormalVoiceAudition = 53,
    BulkBlockType_NormalVoiceElmOsc = 54,
    BulkBlockType_NormalVoiceElmFilter = 55,

    // Drum-voice blocks (0x46-0x47).
    BulkBlockType_DrumVoiceCommon = 57,
    BulkBlockType_DrumVoiceRev = 58,
    BulkBlockType_DrumVoiceCho = 59,
    BulkBlockType_DrumVoiceInsA = 60,
    BulkBlockType_DrumVoiceInsB = 61,
    BulkBlockType_DrumVoiceCtrl = 62,
    BulkBlockType_DrumVoiceArp = 63,
    BulkBlockType_DrumVoiceAudition = 64,
    BulkBlockType_DrumVoiceKey = 65,

    // Multi blocks (0x36-0x39).
    BulkBlockType_MultiCommon = 67,
    BulkBlockType_MultiRev = 68,
    BulkBlockType_MultiCho = 69,
    BulkBlockType_MultiCommonMeq = 70,
    BulkBlockType_MultiCommonMef = 71,
    BulkBlockType_MultiCommonArp = 72,
    BulkBlockType_MultiPart = 73,
    BulkBlockType_MultiPartArp = 74,
    BulkBlockType_MultiPartAd = 75,

    // Editor names (0x70), screen capture (0x51), favourites (0x71).
    BulkBlockType_EditorWaveName = 77,
    BulkBlockType_EditorArpName = 78,
    BulkBlockType_ScreenCap = 80,
    BulkBlockType_FavoritePresetVoice = 82,
    BulkBlockType_FavoriteUserVoice = 83,
    BulkBlockType_FavoriteGmVoice = 84,
    BulkBlockType_FavoritePresetDrum = 85,
    BulkBlockType_FavoriteUserDrum = 86,
    BulkBlockType_FavoriteGmDrum = 87,

    BulkBlockType_Dummy = 89,
};

// The kind of voice bank a part of the live multi plays from.
enum MixPartBankType : std::uint32_t {
    MixPartBankType_None = 0, // a bank that is not in the list
    MixPartBankType_Normal = 1,
    MixPartBankType_Drum = 2,
    MixPartBankType_Mixing = 3, // the bank with bank select 3F/3C
};

constexpr bool isHeaderType(std::uint32_t type) {
    return type >= BulkBlockType_HeaderPresetVoice && type <= BulkBlockType_HeaderMulti;
}
constexpr bool isFileDumpType(std::uint32_t type) {
    return type >= BulkBlockType_FileDumpPresetVoice && type <= BulkBlockType_FileDumpControl;
}
constexpr bool isSystemType(std::uint32_t type) {
    return type >= BulkBlockType_SystemCommon && type <= BulkBlockType_SystemPartAd;
}
constexpr bool isFavoriteType(std::uint32_t type) {
    return type >= BulkBlockType_FavoritePresetVoice && type <= BulkBlockType_FavoriteGmDrum;
}

} // namespace BDA_vst_rack_qx
