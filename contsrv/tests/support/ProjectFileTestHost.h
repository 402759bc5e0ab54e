/*
 * Lets a ProjectFile save and load without a real server. Tests set the public fields to choose
 * what the overrides answer, then read back the lists that the overrides filled. Wave bytes sent
 * in one call can be fetched by a later one, since both directions share one map. File helpers and
 * container use the same work directory rule, so a file put by a test is found under the path the
 * container asks for. Nothing here takes a lock.
 */
#pragma once

#include "contsrv/files/Data.h"
#include "contsrv/files/File.h"
#include "contsrv/project/ProjectFileHost.h"
#include "contsrv/tests/support/VoiceFixtureHooks.h"
#include "contsrv/waveform/WaveformData.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace ContSrv_vst_rack_qx::test {

// A content server stand-in for containers: a work area per type under root, a wave memory
// of byte vectors keyed by wave id, and records of what the container asked.
class ProjectFileTestHost : public ProjectFileHost {
public:
    explicit ProjectFileTestHost(std::string workRoot) : root(std::move(workRoot)) {}

    unsigned int setEntryInformation(_ContType type, ProjectFile::EntryElement& entry) override {
        // Recorded before the rename and whatever result follows, so refused entries show up here
        // too.
        registered.push_back({type, entry.contentNumber});
        if (!renameTo.empty()) {
            // The entry is a reference, so the caller goes on with the new file name.
            entry.dataFileName = renameTo;
        }
        return registerResult;
    }
    void getWorkDirectory(std::string& out, _ContType type) override {
        // The root must bring its own trailing slash: "/w/" and type 3 give "/w/t3/".
        out = root + "t" + std::to_string(type) + "/";
    }
    void sendSaveProgress(unsigned int, unsigned int, unsigned int progress, _ContSrvResult result,
                          bool) override {
        // Both lists grow together, so the same index in each belongs to one report.
        progressValues.push_back(progress);
        progressResults.push_back(result);
    }
    bool getCancelFlag(unsigned int) override {
        // A negative limit never cancels and leaves the counter alone. With cancelAfter 2, the
        // queries see counts 0 and 1 and go on; the third sees 2 and cancels, as does every later
        // one.
        return cancelAfter >= 0 && cancelQueries++ >= cancelAfter;
    }
    unsigned int getSampleVoiceName(std::string& name, unsigned int waveformNumber) override {
        name = "12:Sample " + std::to_string(waveformNumber);
        return 1;
    }
    unsigned int getContentNumberFromFilename(_ContType, char const* name) override {
        auto it = waveformNumbers.find(name);
        return it == waveformNumbers.end() ? ContentNumber_Void : it->second;
    }
    unsigned int exchangeWaveformNumber(Data& voice,
                                        std::map<unsigned int, unsigned int> const& map) override {
        exchangeFirstByteWaveform(voice, map);
        return exchangeResult;
    }
    unsigned int exchangeVoiceName(Data&, char const* name) override {
        voiceNames.push_back(name);
        return 1;
    }
    bool isUserVoiceInPerformance(Data& performance) override {
        return startsWithUserVoiceMark(performance);
    }
    unsigned int setWaveInfoToKeybank(WaveformData&,
                                      std::vector<ProjectFile::_WaveInfo> const& waves) override {
        // Replaces the earlier list, so only the last call's waves remain.
        keybankWaves = waves;
        return 1;
    }
    unsigned int getWaveInfoFromKeybank(WaveformData&,
                                        std::vector<ProjectFile::_WaveInfo>& waves) override {
        waves = storedWaves;
        return 1;
    }
    unsigned int sendWaveImageToMemory(void* bytes, unsigned int size, unsigned int waveId,
                                       unsigned int offset) override {
        auto& wave = waveMemory[waveId];
        // Pieces must arrive in order without gaps or overlap: after 100 bytes at offset 0, only
        // offset 100 is accepted. Sending a wave again from 0 fails unless its entry was removed
        // or emptied.
        if (wave.size() != offset) {
            return 43;
        }
        auto* p = static_cast<unsigned char*>(bytes);
        wave.insert(wave.end(), p, p + size);
        return 1;
    }
    unsigned int receiveWaveImageFromMemory(void* bytes, unsigned int size, unsigned int waveId,
                                            unsigned int offset) override {
        auto it = waveMemory.find(waveId);
        // A range past the end fails as a whole; no shortened read is given.
        if (it == waveMemory.end() || offset + size > it->second.size()) {
            return 42;
        }
        std::copy_n(it->second.begin() + offset, size, static_cast<unsigned char*>(bytes));
        return 1;
    }

    // The work-area path of a file of the type.
    std::string path(_ContType type, const std::string& name) {
        std::string out;
        getWorkDirectory(out, type);
        return out + name;
    }
    void putFile(_ContType type, const std::string& name, const std::string& bytes) {
        const std::string p = path(type, name);
        // Drops any earlier file of that name first, so the new bytes stand alone.
        File::remove(p.c_str());
        File::setFile(p.c_str(), bytes.data(), bytes.size());
    }
    std::string readFile(_ContType type, const std::string& name) {
        File file(path(type, name).c_str(), OpenMode_Read);
        std::string bytes(file.getSize(), '\0');
        file.fread(bytes.data(), bytes.size(), ContSrvResult_ReadError);
        return bytes;
    }

    std::string root;
    std::string renameTo;
    unsigned int registerResult = 1;
    unsigned int exchangeResult = 1;
    int cancelAfter = -1;
    int cancelQueries = 0;
    std::vector<std::pair<_ContType, unsigned int>> registered;
    std::vector<unsigned int> progressValues;
    std::vector<unsigned int> progressResults;
    std::vector<std::string> voiceNames;
    std::map<std::string, unsigned int> waveformNumbers;
    std::vector<ProjectFile::_WaveInfo> storedWaves;
    std::vector<ProjectFile::_WaveInfo> keybankWaves;
    std::map<unsigned int, std::vector<unsigned char>> waveMemory;
};

} // namespace ContSrv_vst_rack_qx::test
