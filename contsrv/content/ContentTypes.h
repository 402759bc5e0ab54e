#pragma once

namespace ContSrv_vst_rack_qx {

// Content types. 1 to 8 have a user table in the content model, 9 to 12, 21 and 22 are preset
// types, 13 to 20 are single files or companion files of a content, 23 to 37 occur only as
// entry types of the project container.
enum _ContType : unsigned int {
    ContType_Void = 0,
    ContType_MultiTemplate = 1,
    ContType_Master = 2,
    ContType_Performance = 3,
    ContType_Voice = 4,
    ContType_Waveform = 5,
    ContType_Arpeggio = 6,
    ContType_Pattern = 7,
    ContType_Song = 8,
    ContType_PresetWaveform = 9,
    ContType_PresetArpeggio = 10,
    ContType_PresetSong = 11,
    ContType_PresetPattern = 12,
    ContType_System = 13,
    ContType_Favorite = 14,
    ContType_SongChain = 15,
    ContType_PatternChain = 16,
    ContType_PatternMulti = 17,
    ContType_SongMulti = 18,
    ContType_WaveImage = 19,
    ContType_PresetSongMulti = 20,
    ContType_PresetMultiTemplate = 21,
    ContType_InitialMultiTemplate = 22,
    ContType_MultiModel = 23,
    ContType_ArpeggioModel = 24,
    ContType_VoiceModel = 25,
    ContType_SystemModel = 26,
    ContType_EditorData = 27,
    ContType_MicroTuningModel = 28,
    ContType_VoiceModeMultiModel = 29,
    ContType_VoiceModeArpeggioModel = 30,
    ContType_VoiceModeVoiceModel = 31,
    ContType_MasterModel = 32,
    ContType_AudioInputModel = 33,
    ContType_AssignableSwitchModel = 34,
    ContType_EffectBypassModel = 35,
    ContType_AdditionalMultiModel = 36,
    ContType_FavoriteData = 37,
    // Second use of 23 to 26 by the station server: voice kinds, named as voices.
    ContType_DrumVoice = 23,
    ContType_MixingVoice = 24,
    ContType_PatternSampleVoice = 25,
    ContType_SongSampleVoice = 26,
};

// Favourite flag of a content, 0 (cleared) to 3.
using _ContFavoriteFlag = unsigned int;

// Special content numbers. For every type but voices a content number is a slot index.
inline constexpr unsigned int ContentNumber_Void = 0xFFFFFFFFu;
inline constexpr unsigned int ContentNumber_All = 0xFFFFFFFEu;
inline constexpr unsigned int ContentNumber_Unused = 0xFFFFFFFDu;
inline constexpr unsigned int ContentNumber_Bank1 = 0xFFFFFFFCu;
inline constexpr unsigned int ContentNumber_Bank2 = 0xFFFFFFFBu;
inline constexpr unsigned int ContentNumber_Bank3 = 0xFFFFFFFAu;
inline constexpr unsigned int ContentNumber_BankDrum = 0xFFFFFFF9u;
inline constexpr unsigned int ContentNumber_DummyWaveform = 0;
inline constexpr unsigned int ContentNumber_Temporary = 0x00FFFFFFu;

// Other "no such thing" values of the service's vocabulary.
inline constexpr unsigned int ProjectId_Void = 0xFFFFFFFFu;
inline constexpr unsigned int WaveId_Void = 0xFFFFFFFFu;
inline constexpr unsigned int WaveAddress_Void = 0xFFFFFFFFu;

// The fifteen sizes shared by the server and its clients: slots of the seven user tables
// (multi templates, masters, performances, waveforms with slot 0, arpeggios, patterns, songs),
// then the entry counts of the preset tables (click voices, voices, waveforms, arpeggios,
// patterns, songs, multi templates, initial multi templates).
struct _ContentsSizeTable {
    static constexpr unsigned int count = 15;
    unsigned int entries[count] = {};

    unsigned int& operator[](unsigned int index) { return entries[index]; }
    const unsigned int& operator[](unsigned int index) const { return entries[index]; }
};

// Indices of _ContentsSizeTable.
enum _ContentsSizeIndex : unsigned int {
    SizeIndex_UserMultiTemplates = 0,
    SizeIndex_UserMasters = 1,
    SizeIndex_UserPerformances = 2,
    SizeIndex_UserWaveforms = 3,
    SizeIndex_UserArpeggios = 4,
    SizeIndex_UserPatterns = 5,
    SizeIndex_UserSongs = 6,
    SizeIndex_ClickVoices = 7,
    SizeIndex_PresetVoices = 8,
    SizeIndex_PresetWaveforms = 9,
    SizeIndex_PresetArpeggios = 10,
    SizeIndex_PresetPatterns = 11,
    SizeIndex_PresetSongs = 12,
    SizeIndex_PresetMultiTemplates = 13,
    SizeIndex_InitialMultiTemplates = 14,
};

} // namespace ContSrv_vst_rack_qx
