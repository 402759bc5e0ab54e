#include "contsrv/content/ContentNames.h"

namespace ContSrv_vst_rack_qx {

char const* const SubdirName_MultiTemplate = "template/";
char const* const SubdirName_Master = "master/";
char const* const SubdirName_Performance = "performance/";
char const* const SubdirName_Voice = "voice/";
char const* const SubdirName_Waveform = "waveform/";
char const* const SubdirName_Arpeggio = "arpeggio/";
char const* const SubdirName_Pattern = "pattern/";
char const* const SubdirName_Song = "song/";
char const* const SubdirName_Backup = "backup/";
char const* const SubdirName_InitMultiTemplate = "inittemplate/";

char const* const ConfigName_MultiTemplate = "template.cfg";
char const* const ConfigName_Master = "master.cfg";
char const* const ConfigName_Performance = "performance.cfg";
char const* const ConfigName_Voice = "voice.cfg";
char const* const ConfigName_Waveform = "waveform.cfg";
char const* const ConfigName_Arpeggio = "arpeggio.cfg";
char const* const ConfigName_Pattern = "pattern.cfg";
char const* const ConfigName_Song = "song.cfg";
char const* const ConfigName_InitMultiTemplate = "inittemplate.cfg";

char const* const DataFileName_System = "system.sys";
char const* const DataFileName_Favorite = "favorite.fvt";
char const* const DataFileName_SongChain = "songchain.sch";

char const* const DataFileExtension_Multi = ".mlt";
char const* const DataFileExtension_Master = ".mst";
char const* const DataFileExtension_Performance = ".pfm";
char const* const DataFileExtension_Voice = ".vce";
char const* const DataFileExtension_Waveform = ".wfm";
char const* const DataFileExtension_WaveImage = ".wim";
char const* const DataFileExtension_Arpeggio = ".arp";
char const* const DataFileExtension_Pattern = ".ptn";
char const* const DataFileExtension_PatternChain = ".pch";
char const* const DataFileExtension_PatternMulti = ".pmt";
char const* const DataFileExtension_Song = ".sng";
char const* const DataFileExtension_SongMulti = ".smt";

char const* const ProjectExtension_All = ".H4A";
char const* const ProjectExtension_Voice = ".H4V";
char const* const ProjectExtension_Waveform = ".H4W";
char const* const ProjectExtension_Arpeggio = ".H4G";
char const* const ProjectExtension_Pattern = ".H4P";
char const* const ProjectExtension_Song = ".H4S";
char const* const ProjectExtension_VoiceEditor = ".H4E";
char const* const ProjectExtension_Wave = ".wav";
char const* const ProjectExtension_Aiff = ".aif";
char const* const ProjectExtension_Smf = ".mid";
char const* const ProjectExtension_KoralLxAll = ".B7A";
char const* const ProjectExtension_KoralVtAll = ".D2A";
char const* const ProjectExtension_KoralVtVoice = ".D2V";
char const* const ProjectExtension_KoralVtWaveform = ".D2W";
char const* const ProjectExtension_KoralVtArpeggio = ".D2G";
char const* const ProjectExtension_KoralVtPattern = ".D2P";
char const* const ProjectExtension_KoralVtSong = ".D2S";
char const* const ProjectExtension_KoralVtVoiceEditor = ".D2E";
char const* const ProjectExtension_KoralVtRackVoiceEditor = ".D6E";

char const* const ProjectName_FactoryData = "Factory.H4A";
char const* const ProjectName_DemoData = "Demo.H4A";

char const* const PortName = "Port_ContentsService";
char const* const ModelName = "Model_ContentsService";
char const* const mmsName = "Port_MmsWork";
char const* const cmsName = "Port_CmsWork";

} // namespace ContSrv_vst_rack_qx

char const* const ContentName_System = "System";
char const* const ContentName_Favorite = "Favorite";
char const* const ContentName_SongChain = "SongChain";
