// Waveform and sample-voice entries the station server makes for sample loads.
#include "appcs/station/StationServer.h"

#include "contsrv/content/ContentInfo.h"
#include "syssrv/evtsrv/EventPortManager.h"

#include <algorithm>
#include <mutex>

namespace ContSrv_vst_rack_qx {

unsigned int StationServer::createWaveform(unsigned int number, char const* name) {
    if (name == nullptr) {
        return ContentNumber_Void;
    }
    ProjectFile::EntryElement entry;
    entry.name = name;
    // Table files hold plain text names.
    if (std::any_of(entry.name.begin(), entry.name.end(),
                    [](unsigned char c) { return c >= 0x80; })) {
        entry.name.clear();
    }
    entry.contentNumber = number;
    std::lock_guard<EvtSrv_vst_rack_qx::EventPortManager> hold(*getEventPortManager());
    if (setEntryInformation(ContType_Waveform, entry) != ContSrvResult_Success) {
        return ContentNumber_Void;
    }
    overwriteConfiguration(ContType_Waveform, false);
    return entry.contentNumber;
}

unsigned int StationServer::removeWaveform(unsigned int number) {
    std::lock_guard<EvtSrv_vst_rack_qx::EventPortManager> hold(*getEventPortManager());
    const unsigned int result = Interface::removeContent(
        ContType_Waveform, Interface::getContentId(ContType_Waveform, number));
    if (result == ContSrvResult_Success) {
        overwriteConfiguration(ContType_Waveform, false);
    }
    return result;
}

unsigned int StationServer::getSampleVoiceFileName(unsigned int, unsigned int& number,
                                                   std::string& path) {
    if (number == ContentNumber_Void || number == ContentNumber_All) {
        return ContSrvResult_BadArgument;
    }
    getWorkDirectory(path, ContType_Voice);
    if (number != ContentNumber_Unused) {
        return getFilename(ContType_Waveform, number, path);
    }
    std::lock_guard<EvtSrv_vst_rack_qx::EventPortManager> hold(*getEventPortManager());
    unsigned int result = getUnusedSampleVoiceNumber(number);
    if (result != ContSrvResult_Success) {
        return result;
    }
    ProjectFile::EntryElement entry;
    entry.contentNumber = number;
    result = setEntryInformation(ContType_Voice, entry);
    if (result == ContSrvResult_Success) {
        overwriteConfiguration(ContType_Voice, false);
        path += entry.dataFileName;
    }
    return result;
}

} // namespace ContSrv_vst_rack_qx
