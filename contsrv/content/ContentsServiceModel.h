#pragma once

#include "contsrv/content/Content.h"
#include "contsrv/content/ContentTypes.h"
#include "contsrv/content/PresetContentsTable.h"
#include "contsrv/content/UserContentsTable.h"
#include "syssrv/modelsrv/ModelInstances.h"
#include "syssrv/modelsrv/ModelRoot.h"

namespace ContSrv_vst_rack_qx {

// The list of every content the service knows, served as "Model_ContentsService" and mirrored
// by every client. The children below are members in child order; that order fixes the child
// ids and the memory image shared with the clients, so it never changes. Table sizes come from
// the size table given at construction (a size of 0 gives an empty table).
class ContentsServiceModel : public ModelSrv_vst_rack_qx::ModelRoot {
public:
    // Builds the root and its 25 children; the caller starts it and releases it with
    // ModelRoot::releaseModel.
    ContentsServiceModel(EvtSrv_vst_rack_qx::EventPortManager* manager,
                         const _ContentsSizeTable& sizes);
    ~ContentsServiceModel() override;

    PresetContentsTable clickVoices;
    PresetContentsTable presetVoices;
    PresetContentsTable presetWaveforms;
    PresetContentsTable presetArpeggios;
    PresetContentsTable presetPatterns;
    PresetContentsTable presetSongs;
    PresetContentsTable presetMultiTemplates;
    PresetContentsTable initialMultiTemplates;
    UserContentsTable userMultiTemplates;
    UserContentsTable userMasters;
    UserContentsTable userPerformances;
    UserContentsTable userWaveforms;
    UserContentsTable userArpeggios;
    UserContentsTable userPatterns;
    UserContentsTable userSongs;
    ModelSrv_vst_rack_qx::ModelNodeVector<Content> userVoices{this, "UserVoices"};
    // Element 0: offset of the current mixing voices; element 1: of the current sample voices.
    ModelSrv_vst_rack_qx::ModelLeaves<unsigned int, 2u> voiceOffset{this, "VoiceOffset"};
    ModelSrv_vst_rack_qx::ModelLeafString<256> workDirectoryName{this, "WorkDirectoryName"};
    ModelSrv_vst_rack_qx::ModelLeafString<256> presetDirectoryName{this, "PresetDirectoryName"};
    ModelSrv_vst_rack_qx::ModelLeafString<256> storageDirectoryName{this, "StorageDirectoryName"};
    ModelSrv_vst_rack_qx::ModelLeafString<64> firmwareVersion{this, "FirmwareVersion"};
    ModelSrv_vst_rack_qx::ModelLeafString<64> kernelVersion{this, "KernelVersion"};
    ModelSrv_vst_rack_qx::ModelLeafString<64> contentsVersion{this, "ContentsVersion"};
    ModelSrv_vst_rack_qx::ModelLeaf<unsigned char> identifyVersion{this, "IdentifyVersion"};
    ModelSrv_vst_rack_qx::ModelLeaf<unsigned short> messageId{this, "MessageID"};

    // The user table of content types 1, 2, 3, 5, 6, 7 and 8; null for any other type.
    UserContentsTable* userTableOf(_ContType type);
};

} // namespace ContSrv_vst_rack_qx
