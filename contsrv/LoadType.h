#pragma once

namespace ContSrv_vst_rack_qx {

// What a load request selects from a project container (the u32 of the load requests). 2, 12
// and 13 are never project loads; every value outside 1 to 17 is refused.
enum _LoadType : unsigned int {
    LoadType_MultiTemplate = 1,
    LoadType_Master = 2,
    LoadType_Performance = 3,
    LoadType_Voice = 4,
    LoadType_Waveform = 5,
    LoadType_Arpeggio = 6,
    LoadType_Pattern = 7,
    LoadType_Song = 8,
    LoadType_All = 9,
    LoadType_AllButSystem = 10,
    LoadType_SingleVoice = 11,
    LoadType_WavFile = 12,
    LoadType_AiffFile = 13,
    LoadType_SampleVoice = 14,
    LoadType_Sequencer = 15,
    LoadType_SongUnchecked = 16,
    LoadType_PatternUnchecked = 17,
};

// Where a load comes from; passed on in the post-load notifications.
enum _LoadSystemType : unsigned int {
    LoadSystemType_Factory = 0,
    LoadSystemType_Project = 1,
};

} // namespace ContSrv_vst_rack_qx
