/*
 * Names and sizes the children of the shared content model and finds the user table that belongs
 * to a content type. The fifteen tables take their sizes from the caller's size table, so a server
 * and its clients must pass equal sizes to get the same memory image.
 */
#include "contsrv/content/ContentsServiceModel.h"

namespace ContSrv_vst_rack_qx {

// Members are built in the order the header declares them, not in the order of this list, so child
// ids follow the header. The ten children after userSongs get their names there too.
ContentsServiceModel::ContentsServiceModel(EvtSrv_vst_rack_qx::EventPortManager* manager,
                                           const _ContentsSizeTable& sizes)
    : ModelRoot(manager), clickVoices(this, "ClickVoices", sizes[SizeIndex_ClickVoices]),
      presetVoices(this, "PresetVoices", sizes[SizeIndex_PresetVoices]),
      // The name is part of the protocol as the clients know it.
      presetWaveforms(this, "PresetWavefoms", sizes[SizeIndex_PresetWaveforms]),
      presetArpeggios(this, "PresetArpeggios", sizes[SizeIndex_PresetArpeggios]),
      presetPatterns(this, "PresetPatterns", sizes[SizeIndex_PresetPatterns]),
      presetSongs(this, "PresetSongs", sizes[SizeIndex_PresetSongs]),
      presetMultiTemplates(this, "PresetMultiTemplates", sizes[SizeIndex_PresetMultiTemplates]),
      initialMultiTemplates(this, "InitialMultiTemplates", sizes[SizeIndex_InitialMultiTemplates]),
      userMultiTemplates(this, "UserMultiTemplates", sizes[SizeIndex_UserMultiTemplates]),
      userMasters(this, "UserMasters", sizes[SizeIndex_UserMasters]),
      userPerformances(this, "UserPerformances", sizes[SizeIndex_UserPerformances]),
      userWaveforms(this, "UserWaveforms", sizes[SizeIndex_UserWaveforms]),
      userArpeggios(this, "UserArpeggios", sizes[SizeIndex_UserArpeggios]),
      userPatterns(this, "UserPatterns", sizes[SizeIndex_UserPatterns]),
      userSongs(this, "UserSongs", sizes[SizeIndex_UserSongs]) {}

ContentsServiceModel::~ContentsServiceModel() = default;

// The pointer leads into this model and dies with it. addContentInformation and removeContent use
// it unchecked once they have dealt with voices, so each other type they let through needs a case
// here.
UserContentsTable* ContentsServiceModel::userTableOf(_ContType type) {
    switch (type) {
    case ContType_MultiTemplate:
        return &userMultiTemplates;
    case ContType_Master:
        return &userMasters;
    case ContType_Performance:
        return &userPerformances;
    case ContType_Waveform:
        return &userWaveforms;
    case ContType_Arpeggio:
        return &userArpeggios;
    case ContType_Pattern:
        return &userPatterns;
    case ContType_Song:
        return &userSongs;
    default:
        return nullptr;
    }
}

} // namespace ContSrv_vst_rack_qx
