/*
 * Passes each request of a project container on to the Server behind the reference, with arguments
 * and results unchanged. Nothing is stored, checked or locked here, so the rules for errors and
 * threads are those of the server method called. Each call runs to its end on the caller's thread.
 */
#include "contsrv/server/ServerProjectFileHost.h"

#include "contsrv/server/Server.h"

namespace ContSrv_vst_rack_qx {

unsigned int ServerProjectFileHost::setEntryInformation(_ContType type,
                                                        ProjectFile::EntryElement& entry) {
    return server.setEntryInformation(type, entry);
}
void ServerProjectFileHost::getWorkDirectory(std::string& out, _ContType type) {
    server.getWorkDirectory(out, type);
}
// The lock flag goes through untouched, so the choice stays with the container that reports the
// progress.
void ServerProjectFileHost::sendSaveProgress(unsigned int clientIndex, unsigned int requestId,
                                             unsigned int progress, _ContSrvResult result,
                                             bool lock) {
    server.sendSaveProgress(clientIndex, requestId, progress, result, lock);
}
// The id is a server request id; Server::createProjectFile hands one to the container it makes.
bool ServerProjectFileHost::getCancelFlag(unsigned int requestId) {
    return server.getCancelFlag(requestId);
}
unsigned int ServerProjectFileHost::getSampleVoiceName(std::string& name,
                                                       unsigned int waveformNumber) {
    return server.getSampleVoiceName(name, waveformNumber);
}
unsigned int ServerProjectFileHost::getContentNumberFromFilename(_ContType type, char const* name) {
    return server.getContentNumberFromFilename(type, name);
}
// The map goes on by const reference, so no copy is made even for a large project.
unsigned int
ServerProjectFileHost::exchangeWaveformNumber(Data& voice,
                                              std::map<unsigned int, unsigned int> const& map) {
    return server.exchangeWaveformNumber(voice, map);
}
unsigned int ServerProjectFileHost::exchangeVoiceName(Data& voice, char const* name) {
    return server.exchangeVoiceName(voice, name);
}
bool ServerProjectFileHost::isUserVoiceInPerformance(Data& performance) {
    return server.isUserVoiceInPerformance(performance);
}
// The keybank calls form a pair: this one takes the wave list as read-only, the next one takes it
// as a list it may change.
unsigned int
ServerProjectFileHost::setWaveInfoToKeybank(WaveformData& waveform,
                                            std::vector<ProjectFile::_WaveInfo> const& waves) {
    return server.setWaveInfoToKeybank(waveform, waves);
}
unsigned int
ServerProjectFileHost::getWaveInfoFromKeybank(WaveformData& waveform,
                                              std::vector<ProjectFile::_WaveInfo>& waves) {
    return server.getWaveInfoFromKeybank(waveform, waves);
}
// The buffer is neither copied nor measured here. The caller keeps it valid, with room for size
// bytes, until the call returns; the same holds for the receiving call below.
unsigned int ServerProjectFileHost::sendWaveImageToMemory(void* data, unsigned int size,
                                                          unsigned int waveId,
                                                          unsigned int offset) {
    return server.sendWaveImageToMemory(data, size, waveId, offset);
}
unsigned int ServerProjectFileHost::receiveWaveImageFromMemory(void* data, unsigned int size,
                                                               unsigned int waveId,
                                                               unsigned int offset) {
    return server.receiveWaveImageFromMemory(data, size, waveId, offset);
}

} // namespace ContSrv_vst_rack_qx
