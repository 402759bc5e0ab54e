#pragma once

#include "appcs/project/KoralProjectFile.h"
#include "contsrv/project/ProjectFile.h"

namespace ContSrv_vst_rack_qx {
class Server;
}

// Reads one voice out of a project file of the current series, held whole in a buffer: the
// voice's data item is already in the current voice format and is copied unchanged. One object
// serves one request.
class CImportProjectFile : public ContSrv_vst_rack_qx::ProjectFile {
public:
    // result: 1 when the container's header and directory were read.
    CImportProjectFile(ContSrv_vst_rack_qx::Data* file, ContSrv_vst_rack_qx::Server* server,
                       unsigned int requestId, ContSrv_vst_rack_qx::_ContSrvResult& result);

    // Appends the voice's data item to out: 1, also with nothing written when the file does not
    // hold exactly one voice of that number; the container's result when it fails; 42 for a
    // short read, 44 for a short write.
    using ProjectFile::loadVoiceData;
    unsigned int loadVoiceData(ContSrv_vst_rack_qx::Data& out, unsigned int contentNumber);
};

// Reads one voice out of a project file of the older series and converts it into the current
// voice format through the content server's older-series hook.
class CImportKoralProjectFile : public ContSrv_vst_rack_qx::KoralProjectFile {
public:
    // server must be the content server whose hook converts; result as the older reader sets it.
    CImportKoralProjectFile(ContSrv_vst_rack_qx::Data* file, ContSrv_vst_rack_qx::Server* server,
                            unsigned int requestId, ContSrv_vst_rack_qx::_ContSrvResult& result);

    // The converted voice into out: 1, also with nothing written when the file does not hold
    // exactly one voice of that number (the older voice kinds included); the reader's or the
    // hook's failure otherwise.
    using KoralProjectFile::loadVoiceData;
    unsigned int loadVoiceData(ContSrv_vst_rack_qx::Data& out, unsigned int contentNumber);

private:
    ContSrv_vst_rack_qx::Server* server;
};
