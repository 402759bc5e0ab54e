/*
 * Lets project file code run in a test that has no interest in the host's side. The hooks answer
 * at once and ignore their arguments, except that getWorkDirectory builds a path from the stored
 * root. Output lists, names and buffers keep what the caller had in them, so a test must not
 * expect data from a hook that reports 1.
 */
#pragma once

#include "contsrv/files/Data.h"
#include "contsrv/project/ProjectFile.h"
#include "contsrv/project/ProjectFileHost.h"
#include "contsrv/waveform/WaveformData.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ContSrv_vst_rack_qx::test {

// A container host that stays out of the way: every hook succeeds and changes nothing, nothing
// is cancelled, and the work area of a type is root + its number + "/".
class SilentProjectFileHost : public ProjectFileHost {
public:
    explicit SilentProjectFileHost(std::string workRoot) : root(std::move(workRoot)) {}

    unsigned int setEntryInformation(_ContType, ProjectFile::EntryElement&) override { return 1; }
    void getWorkDirectory(std::string& out, _ContType type) override {
        // The root needs its own final slash for the types to become subfolders: "/work/" with
        // type 3 gives "/work/3/", but "/work" gives "/work3/".
        out = root + std::to_string(type) + "/";
    }
    void sendSaveProgress(unsigned int, unsigned int, unsigned int, _ContSrvResult, bool) override {
    }
    bool getCancelFlag(unsigned int) override { return false; }
    unsigned int getSampleVoiceName(std::string&, unsigned int) override { return 1; }
    unsigned int getContentNumberFromFilename(_ContType, char const*) override {
        return ContentNumber_Void;
    }
    unsigned int exchangeWaveformNumber(Data&,
                                        std::map<unsigned int, unsigned int> const&) override {
        return 1;
    }
    unsigned int exchangeVoiceName(Data&, char const*) override { return 1; }
    bool isUserVoiceInPerformance(Data&) override { return false; }
    unsigned int setWaveInfoToKeybank(WaveformData&,
                                      std::vector<ProjectFile::_WaveInfo> const&) override {
        return 1;
    }
    unsigned int getWaveInfoFromKeybank(WaveformData&,
                                        std::vector<ProjectFile::_WaveInfo>&) override {
        // The list is left as it came, so one passed in empty comes back empty.
        return 1;
    }
    unsigned int sendWaveImageToMemory(void*, unsigned int, unsigned int, unsigned int) override {
        return 1;
    }
    unsigned int receiveWaveImageFromMemory(void*, unsigned int, unsigned int,
                                            unsigned int) override {
        return 1;
    }

    std::string root;
};

} // namespace ContSrv_vst_rack_qx::test
