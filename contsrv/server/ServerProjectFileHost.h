/*
 * Narrows the content server to the ProjectFileHost interface, so a container needs to know only
 * these calls and not the Server class. Each override leads to the server method of the same name,
 * and the only state is the reference to that server.
 */
#pragma once

#include "contsrv/project/ProjectFileHost.h"

namespace ContSrv_vst_rack_qx {

// The forward declaration is enough because only a reference is held, which keeps Server.h out of
// this header's users.
class Server;

// What a project container asks of its content server, answered by the server's own
// operations and porting hooks (so a derived server's hooks answer too).
class ServerProjectFileHost : public ProjectFileHost {
public:
    // Being explicit, it keeps a Server from turning into a host unnoticed in a call.
    explicit ServerProjectFileHost(Server& server) : server(server) {}

    unsigned int setEntryInformation(_ContType type, ProjectFile::EntryElement& entry) override;
    void getWorkDirectory(std::string& out, _ContType type) override;
    void sendSaveProgress(unsigned int clientIndex, unsigned int requestId, unsigned int progress,
                          _ContSrvResult result, bool lock) override;
    bool getCancelFlag(unsigned int requestId) override;
    unsigned int getSampleVoiceName(std::string& name, unsigned int waveformNumber) override;
    unsigned int getContentNumberFromFilename(_ContType type, char const* name) override;
    unsigned int exchangeWaveformNumber(Data& voice,
                                        std::map<unsigned int, unsigned int> const& map) override;
    unsigned int exchangeVoiceName(Data& voice, char const* name) override;
    bool isUserVoiceInPerformance(Data& performance) override;
    unsigned int setWaveInfoToKeybank(WaveformData& waveform,
                                      std::vector<ProjectFile::_WaveInfo> const& waves) override;
    unsigned int getWaveInfoFromKeybank(WaveformData& waveform,
                                        std::vector<ProjectFile::_WaveInfo>& waves) override;
    unsigned int sendWaveImageToMemory(void* data, unsigned int size, unsigned int waveId,
                                       unsigned int offset) override;
    unsigned int receiveWaveImageFromMemory(void* data, unsigned int size, unsigned int waveId,
                                            unsigned int offset) override;

private:
    // Not owned: the server must outlive this object and the containers that call through it.
    Server& server;
};

} // namespace ContSrv_vst_rack_qx
