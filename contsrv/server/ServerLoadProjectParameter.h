#pragma once

#include "contsrv/project/LoadType.h"
#include "contsrv/project/ProjectFile.h"
#include "contsrv/server/Server.h"
#include "contsrv/server/ServerParameter.h"

#include <map>
#include <vector>

namespace ContSrv_vst_rack_qx {

// A project load prepared on the delivery thread and run by the save/load thread: the entries
// to extract per type (extracted in ascending type order) with their final numbers, and the
// waveform renumbering the loaded voices follow. The container is deleted with the item when
// the item owns it (factory data); an opened project stays with its request.
class Server::LoadProjectParameter : public Server::DataTypeParameter<ProjectFile> {
public:
    LoadProjectParameter(unsigned int clientPortIndex, char const* clientName,
                         ProjectFile* container, bool ownsContainer, _LoadSystemType loadSystemType)
        : DataTypeParameter(clientPortIndex, clientName, container, ownsContainer),
          loadSystemType(loadSystemType) {}
    bool isLoadProjectParameter() const override { return true; }

    std::map<_ContType, std::vector<ProjectFile::EntryElement>> loadMap;
    // Stored waveform number → new waveform number.
    std::map<unsigned int, unsigned int> waveformNumberMap;
    // The number a single loaded content receives; reported in the final progress.
    unsigned int destinationNumber = ContentNumber_Void;
    _LoadSystemType loadSystemType;
    bool sequencerSizeCheck = false;
    bool performanceOnly = false;
};

} // namespace ContSrv_vst_rack_qx
