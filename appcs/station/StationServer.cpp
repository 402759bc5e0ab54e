/*
 * Fills the server's hooks for a computer: it maps older voice kinds to one kind for file names,
 * copies wave ids and addresses between keybanks and a flat record list, and answers for a wave
 * memory that stores nothing. The two keybank walks have to agree on one order, left wave and then
 * the right one of a stereo keybank, because a record does not say which keybank it belongs to.
 * The sizes and addresses put in those records come from the wave memory hooks at the end.
 */
#include "appcs/station/StationServer.h"

#include "appcs/converter/ContentConverter.h"
#include "appcs/network/SambaBrowser.h"
#include "appcs/wave/GenericWaveSaveLoader.h"
#include "contsrv/waveform/WaveformData.h"

namespace ContSrv_vst_rack_qx {

namespace {

// The system settings the converter's private model has room for: one audio-input part, one
// micro tuning and three quick setups.
constexpr CMA_vst_rack_qx::SystemModelSpec converterSystemSpec{1, 1, 1, 3};
constexpr unsigned int waveMemorySize = 0x40000000u;

} // namespace

StationServer::StationServer(EvtSrv_vst_rack_qx::EventPortManager* manager,
                             unsigned int multiTemplates, unsigned int masters,
                             unsigned int performances, unsigned int waveforms,
                             unsigned int arpeggios, unsigned int patterns, unsigned int songs,
                             const char* presetDir, const char* userDir, bool local, bool)
    : Server(manager, multiTemplates, masters, performances, waveforms, arpeggios, patterns, songs,
             presetDir, userDir, local),
      converter_(std::make_unique<ContentConverter_vst_rack_qx>(manager, converterSystemSpec)),
      waveSaveLoader_(std::make_unique<GenericWaveSaveLoader>(*this)),
      // The tools' output and logins pass through the server's own work folder.
      browser_(std::make_unique<SambaBrowser>(getWorkDirectoryPath())) {}

// The thread is stopped in this body because the overrides and members still exist here. By the
// time the base destructor runs, the converter is gone and virtual calls no longer reach this
// class.
StationServer::~StationServer() {
    stopSaveLoadThread();
}

unsigned int StationServer::createDataFilename(_ContType type, unsigned int number,
                                               std::string& name) {
    // The reverse lookup below maps the kinds the same way, so a name made for a drum voice is
    // read back under the same rules.
    return Server::createDataFilename(isOlderVoiceKind(type) ? ContType_Voice : type, number, name);
}

unsigned int StationServer::getContentNumberFromFilename(_ContType type, char const* name) {
    return Server::getContentNumberFromFilename(isOlderVoiceKind(type) ? ContType_Voice : type,
                                                name);
}

unsigned int StationServer::setWaveInfoToKeybank(WaveformData& waveform,
                                                 std::vector<ProjectFile::_WaveInfo> const& waves) {
    // The records drive the loop, not the keybanks: an empty list succeeds without touching the
    // waveform, and keybanks beyond the last record keep their waves. With a stereo keybank
    // followed by a mono one, records 0 and 1 go to the first and record 2 to the second.
    auto next = waves.begin();
    for (std::uint32_t index = 0; next != waves.end(); ++index) {
        WaveformData::Keybank keybank;
        if (index >= waveform.getKeybankSum()) {
            return ContSrvResult_BadFormat;
        }
        std::uint32_t result = waveform.getKeybank(keybank, index);
        if (result != ContSrvResult_Success) {
            return result;
        }
        keybank.waveStartAddressL = next->waveAddress;
        keybank.waveIdL = next->waveId;
        ++next;
        // Two sample blocks mean stereo, which takes a second record. If the list ends here, this
        // keybank is not written back, but those before it already are.
        if (keybank.sampleBlockCount == 2) {
            if (next == waves.end()) {
                return ContSrvResult_BadFormat;
            }
            keybank.waveStartAddressR = next->waveAddress;
            keybank.waveIdR = next->waveId;
            ++next;
        }
        // The changes were made to a local keybank and reach the waveform only through this call.
        result = waveform.setKeybank(keybank, index);
        if (result != ContSrvResult_Success) {
            return result;
        }
    }
    return ContSrvResult_Success;
}

unsigned int StationServer::getWaveInfoFromKeybank(WaveformData& waveform,
                                                   std::vector<ProjectFile::_WaveInfo>& waves) {
    // Old records are dropped first, so the list matches the keybanks by position. After a failure
    // it holds the records gathered up to the failing keybank.
    waves.clear();
    for (std::uint32_t index = 0; index < waveform.getKeybankSum(); ++index) {
        WaveformData::Keybank keybank;
        const std::uint32_t result = waveform.getKeybank(keybank, index);
        if (result != ContSrvResult_Success) {
            return result;
        }
        // Field order is size, id, address. With the hooks of this class, wave id 5 gives {0, 5,
        // 5}.
        waves.push_back(
            {getWaveSize(keybank.waveIdL), keybank.waveIdL, getWaveAddress(keybank.waveIdL)});
        if (keybank.sampleBlockCount == 2) {
            waves.push_back(
                {getWaveSize(keybank.waveIdR), keybank.waveIdR, getWaveAddress(keybank.waveIdR)});
        }
    }
    return ContSrvResult_Success;
}

unsigned int StationServer::sendWaveImageToMemory(void*, unsigned int, unsigned int, unsigned int) {
    return ContSrvResult_Success;
}

// Reports success but leaves the caller's buffer as it was, so its contents must not be taken for
// sample data.
unsigned int StationServer::receiveWaveImageFromMemory(void*, unsigned int, unsigned int,
                                                       unsigned int) {
    return ContSrvResult_Success;
}

unsigned int StationServer::getDimmSize() {
    return waveMemorySize;
}

// Equals the total at all times, as nothing sent is ever counted as used.
unsigned int StationServer::getUnusedDimmSize() {
    return waveMemorySize;
}

void StationServer::clearDimm() {}

// Ids are not unique: two waves of the same size get the same id, and through getWaveAddress the
// same address. Nothing is reserved, so releaseWaveId has nothing to give back.
unsigned int StationServer::getWaveId(unsigned int size) {
    return size;
}

unsigned int StationServer::getWaveAddress(unsigned int waveId) {
    return waveId;
}

unsigned int StationServer::getWaveSize(unsigned int) {
    return 0;
}

void StationServer::releaseWaveId(unsigned int) {}

} // namespace ContSrv_vst_rack_qx
