#pragma once

#include "contsrv/files/Data.h"
#include "contsrv/project/ProjectFile.h"
#include "contsrv/tests/support/ServerWorkAreaFixture.h"
#include "contsrv/tests/support/VoiceFixtureHooks.h"
#include "contsrv/waveform/WaveformData.h"

#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace ContSrvTest {

// A server with a wave memory of its own: ids count up from 100, the memory size is set by the
// test, and the voice hooks treat a voice's first byte as its waveform number.
class WaveMemoryServer : public Server {
public:
    using Server::addOpenProject;
    using Server::Server;
    ~WaveMemoryServer() override { stopSaveLoadThread(); }

    unsigned int getDimmSize() override { return dimmSize; }
    unsigned int getUnusedDimmSize() override { return dimmSize; }
    unsigned int getWaveId(unsigned int) override {
        if (idsLeft == 0) {
            return 0xFFFFFFFFu;
        }
        --idsLeft;
        return nextWaveId++;
    }
    unsigned int getWaveAddress(unsigned int waveId) override { return waveId * 16; }
    void releaseWaveId(unsigned int waveId) override { released.push_back(waveId); }
    unsigned int setWaveInfoToKeybank(WaveformData&,
                                      std::vector<ProjectFile::_WaveInfo> const& waves) override {
        keybankWaves = waves;
        return 1;
    }
    unsigned int getWaveInfoFromKeybank(WaveformData&,
                                        std::vector<ProjectFile::_WaveInfo>& waves) override {
        waves = keybankWaves;
        return 1;
    }
    unsigned int sendWaveImageToMemory(void*, unsigned int size, unsigned int waveId,
                                       unsigned int) override {
        waveBytes[waveId] += size;
        if (duringWaves) {
            duringWaves();
        }
        return 1;
    }
    // Sends a request to this server as a client would (holding the manager's mutex), from
    // whatever thread calls it.
    void requestAsClient(unsigned int type, std::uint32_t value) {
        std::lock_guard<EvtSrv_vst_rack_qx::EventPortManager> hold(*getEventPortManager());
        MemoryHolder request(4);
        request.writeU32(value);
        MemoryHolder reply(16);
        receiveMain(cmsName, type, &request, &reply);
    }
    unsigned int exchangeWaveformNumber(Data& voice,
                                        std::map<unsigned int, unsigned int> const& map) override {
        ContSrv_vst_rack_qx::test::exchangeFirstByteWaveform(voice, map);
        return 1;
    }
    unsigned int exchangeVoiceName(Data&, char const*) override { return 1; }
    bool isUserVoiceInPerformance(Data& performance) override {
        return ContSrv_vst_rack_qx::test::startsWithUserVoiceMark(performance);
    }

    unsigned int dimmSize = 1u << 20;
    unsigned int nextWaveId = 100;
    unsigned int idsLeft = 0xFFFFFFFFu;
    std::vector<unsigned int> released;
    std::vector<ProjectFile::_WaveInfo> keybankWaves;
    std::map<unsigned int, unsigned int> waveBytes;
    // Runs for every piece of a wave image on its way into the wave memory (the save/load
    // thread of a project load).
    std::function<void()> duringWaves;
};

} // namespace ContSrvTest
