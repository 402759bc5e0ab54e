#pragma once

// Exported name constants of the content service: folder and file names of the work, storage
// and preset areas, project extensions, and the names of the service's port and model.
namespace ContSrv_vst_rack_qx {

extern char const* const SubdirName_MultiTemplate;
extern char const* const SubdirName_Master;
extern char const* const SubdirName_Performance;
extern char const* const SubdirName_Voice;
extern char const* const SubdirName_Waveform;
extern char const* const SubdirName_Arpeggio;
extern char const* const SubdirName_Pattern;
extern char const* const SubdirName_Song;
extern char const* const SubdirName_Backup;
extern char const* const SubdirName_InitMultiTemplate;

extern char const* const ConfigName_MultiTemplate;
extern char const* const ConfigName_Master;
extern char const* const ConfigName_Performance;
extern char const* const ConfigName_Voice;
extern char const* const ConfigName_Waveform;
extern char const* const ConfigName_Arpeggio;
extern char const* const ConfigName_Pattern;
extern char const* const ConfigName_Song;
extern char const* const ConfigName_InitMultiTemplate;

extern char const* const DataFileName_System;
extern char const* const DataFileName_Favorite;
extern char const* const DataFileName_SongChain;

extern char const* const DataFileExtension_Multi;
extern char const* const DataFileExtension_Master;
extern char const* const DataFileExtension_Performance;
extern char const* const DataFileExtension_Voice;
extern char const* const DataFileExtension_Waveform;
extern char const* const DataFileExtension_WaveImage;
extern char const* const DataFileExtension_Arpeggio;
extern char const* const DataFileExtension_Pattern;
extern char const* const DataFileExtension_PatternChain;
extern char const* const DataFileExtension_PatternMulti;
extern char const* const DataFileExtension_Song;
extern char const* const DataFileExtension_SongMulti;

extern char const* const ProjectExtension_All;
extern char const* const ProjectExtension_Voice;
extern char const* const ProjectExtension_Waveform;
extern char const* const ProjectExtension_Arpeggio;
extern char const* const ProjectExtension_Pattern;
extern char const* const ProjectExtension_Song;
extern char const* const ProjectExtension_VoiceEditor;
extern char const* const ProjectExtension_Wave;
extern char const* const ProjectExtension_Aiff;
extern char const* const ProjectExtension_Smf;
extern char const* const ProjectExtension_KoralLxAll;
extern char const* const ProjectExtension_KoralVtAll;
extern char const* const ProjectExtension_KoralVtVoice;
extern char const* const ProjectExtension_KoralVtWaveform;
extern char const* const ProjectExtension_KoralVtArpeggio;
extern char const* const ProjectExtension_KoralVtPattern;
extern char const* const ProjectExtension_KoralVtSong;
extern char const* const ProjectExtension_KoralVtVoiceEditor;
extern char const* const ProjectExtension_KoralVtRackVoiceEditor;

extern char const* const ProjectName_FactoryData;
extern char const* const ProjectName_DemoData;

// Port and model of the content service, and the client names the server recognises.
extern char const* const PortName;
extern char const* const ModelName;
extern char const* const mmsName;
extern char const* const cmsName;

} // namespace ContSrv_vst_rack_qx

// Content names of the single files; these stand outside the namespace.
extern char const* const ContentName_System;
extern char const* const ContentName_Favorite;
extern char const* const ContentName_SongChain;
