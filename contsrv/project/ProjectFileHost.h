#pragma once

#include "contsrv/content/ContSrvResult.h"
#include "contsrv/content/ContentTypes.h"
#include "contsrv/project/ProjectFile.h"

#include <map>
#include <string>
#include <vector>

namespace ContSrv_vst_rack_qx {

class Data;
class WaveformData;

// What a project container asks of the content server that owns it. The server implements it
// with the functions of the same names and signatures, so its own versions (and a derived
// server's hooks) answer the container.
class ProjectFileHost {
public:
    virtual ~ProjectFileHost() = default;

    // Registers a content read from a container in the content model; gives the entry its work-
    // area data file name and may renumber it. 1 on success.
    virtual unsigned int setEntryInformation(_ContType type, ProjectFile::EntryElement& entry) = 0;
    // out := the work-area folder of the type (with its trailing '/').
    virtual void getWorkDirectory(std::string& out, _ContType type) = 0;
    // Progress of a save to the client that asked for it; lock: take the event-port manager's
    // mutex for the send.
    virtual void sendSaveProgress(unsigned int clientIndex, unsigned int requestId,
                                  unsigned int progress, _ContSrvResult result, bool lock) = 0;
    virtual bool getCancelFlag(unsigned int requestId) = 0;
    // The name given to a sample voice built on the waveform.
    virtual unsigned int getSampleVoiceName(std::string& name, unsigned int waveformNumber) = 0;

    // Porting hooks.
    virtual unsigned int getContentNumberFromFilename(_ContType type, char const* name) = 0;
    virtual unsigned int
    exchangeWaveformNumber(Data& voice, std::map<unsigned int, unsigned int> const& map) = 0;
    virtual unsigned int exchangeVoiceName(Data& voice, char const* name) = 0;
    virtual bool isUserVoiceInPerformance(Data& performance) = 0;
    virtual unsigned int setWaveInfoToKeybank(WaveformData& waveform,
                                              std::vector<ProjectFile::_WaveInfo> const& waves) = 0;
    virtual unsigned int getWaveInfoFromKeybank(WaveformData& waveform,
                                                std::vector<ProjectFile::_WaveInfo>& waves) = 0;
    virtual unsigned int sendWaveImageToMemory(void* data, unsigned int size, unsigned int waveId,
                                               unsigned int offset) = 0;
    virtual unsigned int receiveWaveImageFromMemory(void* data, unsigned int size,
                                                    unsigned int waveId, unsigned int offset) = 0;
};

} // namespace ContSrv_vst_rack_qx
