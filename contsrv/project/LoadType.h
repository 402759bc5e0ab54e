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

// What a save request writes (the u32 of the save requests): 1 to 6 list parts of the work area
// into a project container, 7 to 10 are the single-content formats of the generic save (a song
// or pattern as a standard MIDI file, a keybank as a WAV or AIFF file). A project save of any
// other value writes an empty container; a generic save refuses it.
enum _SaveType : unsigned int {
    SaveType_All = 1,
    SaveType_BankVoices = 2,
    SaveType_Arpeggios = 3,
    SaveType_Patterns = 4,
    SaveType_Songs = 5,
    SaveType_Waveforms = 6,
    SaveType_SongSmf = 7,
    SaveType_PatternSmf = 8,
    SaveType_Wav = 9,
    SaveType_Aiff = 10,
};

// Where a load comes from; passed on in the post-load notifications.
enum _LoadSystemType : unsigned int {
    LoadSystemType_Factory = 0,
    LoadSystemType_Project = 1,
};

} // namespace ContSrv_vst_rack_qx
