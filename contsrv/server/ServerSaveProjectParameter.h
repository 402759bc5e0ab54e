#pragma once

#include "contsrv/project/ProjectFile.h"
#include "contsrv/server/Server.h"
#include "contsrv/server/ServerParameter.h"

namespace ContSrv_vst_rack_qx {

// A project save listed on the delivery thread: the container opened for writing holds the
// entries, and deleting the item on the save/load thread writes the file and reports the
// save's progress to the client.
class Server::SaveProjectParameter : public Server::DataTypeParameter<ProjectFile> {
public:
    SaveProjectParameter(unsigned int clientPortIndex, char const* clientName,
                         ProjectFile* container, bool ownsContainer)
        : DataTypeParameter(clientPortIndex, clientName, container, ownsContainer) {}
    bool isSaveProjectParameter() const override { return true; }
};

} // namespace ContSrv_vst_rack_qx
