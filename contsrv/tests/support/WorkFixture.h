#pragma once

#include "contsrv/tests/support/ContentServerFixture.h"

#include "contsrv/clients/Work.h"
#include "contsrv/content/Configuration.h"
#include "contsrv/content/ContentEventType.h"
#include "contsrv/content/ContentsServiceModel.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ContSrvTest {

using namespace ContSrv_vst_rack_qx;

// One request as the server received it.
struct SentRequest {
    unsigned int type;
    std::vector<std::uint32_t> words;
    bool waited;
    bool operator==(const SentRequest&) const = default;
};

// The content server with the requests of the work client recorded. Requests that this
// server does not handle itself are answered from a script (by default a result of 1); those it
// handles still reach it.
class ScriptedServer : public Server {
public:
    using Server::Server;

    unsigned int receiveMain(const char* sender, unsigned int type, MemoryHolder* request,
                             MemoryHolder* reply) override {
        const bool recorded = (type >= EvtTyp_CopyContent && type <= EvtTyp_GetSequencerVoiceSum) ||
                              type == EvtTyp_CheckCopyVoiceInMultiStore;
        if (!recorded) {
            return Server::receiveMain(sender, type, request, reply);
        }
        SentRequest sent{type, {}, reply != nullptr};
        payloads.emplace_back();
        if (request != nullptr) {
            payloads.back().assign(request->getData() + EvtSrv_vst_rack_qx::EventHeaderSize,
                                   request->getData() + request->getLength());
            request->seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
            std::uint32_t word = 0;
            while (request->readU32(word)) {
                sent.words.push_back(word);
            }
            request->seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
        }
        requests.push_back(sent);
        if (handledHere.count(type) != 0) {
            return Server::receiveMain(sender, type, request, reply);
        }
        if (reply != nullptr) {
            reply->clear();
            auto it = answers.find(type);
            if (it != answers.end()) {
                it->second(*reply);
            } else {
                reply->writeU32(answer);
            }
        }
        return 1;
    }

    std::vector<SentRequest> requests;
    // The payloads as sent; byte fields leave their slots' padding unspecified.
    std::vector<std::vector<unsigned char>> payloads;
    std::map<unsigned int, std::function<void(MemoryHolder&)>> answers;
    unsigned int answer = 1;
    const std::set<unsigned int> handledHere = {
        EvtTyp_DestroyUndoContent,  EvtTyp_OverwriteConfig,
        EvtTyp_SetLastSampleVoice,  EvtTyp_RequestLastSampleVoice,
        EvtTyp_RequestLoadSaveFlag, EvtTyp_CheckCopyVoiceInMultiStore};
};

// A work client that records its hooks.
class RecordingWork : public Work {
public:
    using Work::Work;
    void postCopyVoiceInMultiStore() override { calls.push_back("copyVoice"); }
    void postLoadSystem(const char* path, _LoadSystemType type) override {
        calls.push_back("system " + std::to_string(type) + " " + path);
    }
    void postLoadSongChain(const char* path) override {
        calls.push_back(std::string("songChain ") + path);
    }
    void postLoadSongPattern(_LoadSystemType type) override {
        calls.push_back("songPattern " + std::to_string(type));
    }
    void postLoadWaveform() override { calls.push_back("waveform"); }
    void postLoadArpeggio() override { calls.push_back("arpeggio"); }
    void loadSongFromSmf(unsigned int client, unsigned int id, const char* path,
                         unsigned int number) override {
        calls.push_back(smf("loadSong", client, id, path, number, 0));
    }
    void loadPatternFromSmf(unsigned int client, unsigned int id, const char* path,
                            unsigned int number, unsigned int second) override {
        calls.push_back(smf("loadPattern", client, id, path, number, second));
    }
    void saveSongToSmf(unsigned int client, unsigned int id, const char* path,
                       unsigned int number) override {
        calls.push_back(smf("saveSong", client, id, path, number, 0));
    }
    void savePatternToSmf(unsigned int client, unsigned int id, const char* path,
                          unsigned int number, unsigned int second) override {
        calls.push_back(smf("savePattern", client, id, path, number, second));
    }
    static std::string smf(const char* what, unsigned int client, unsigned int id, const char* path,
                           unsigned int number, unsigned int second) {
        return std::string(what) + " " + std::to_string(client) + " " + std::to_string(id) + " " +
               path + " " + std::to_string(number) + " " + std::to_string(second);
    }

    std::vector<std::string> calls;
};

// A server with preset voices, click voices, preset songs and arpeggios, 20 multi templates,
// 3 waveforms (slot 0 the dummy), 4 performances, 2 arpeggios and 4 patterns and songs, and a
// work client connected as "Port_CmsWork". The manager's mutex is held through the test, as
// every sender holds it.
class WorkTest : public ::testing::Test {
protected:
    void SetUp() override {
        File::remove("/work-presets*");
        writeTable("voice.cfg", {{0x3F0000, "Preset A", "pa.vce", 0, {}},
                                 {0x3F0001, "Preset B", "pb.vce", 1, {}},
                                 {0x3F2800, "Shadowed", "sh.vce", 0, {}}});
        writeTable("click_voice.cfg", {{0xFF0000, "Click 0", "c0.vce", 0, {}},
                                       {0xFF0001, "Click 1", "c1.vce", 0, {}}});
        writeTable("song.cfg", {{0, "Demo Song", "demo.sng", 0, {}}, {1, "Odd", "odd.ptn", 0, {}}});
        writeTable("arpeggio.cfg", {{0, "Arp 1", "a1.arp", 0, {}}, {1, "Arp 2", "a2.arp", 0, {}}});
        // A folder of its own on disk: area sizes and backups are measured and moved there, while
        // data files live in the file store under the same names.
        char folder[] = "/tmp/krqx-work-XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        userRoot = folder;
        manager.lock();
        server = std::make_unique<ScriptedServer>(&manager, 20u, 0u, 4u, 3u, 2u, 4u, 4u,
                                                  "/work-presets", userRoot.c_str(), true);
        work = std::make_unique<RecordingWork>(&manager, cmsName);
    }
    void TearDown() override {
        work.reset();
        manager.unlock();
        server.reset();
        File::remove((userRoot + "*").c_str());
        File::remove("/work-presets*");
        std::filesystem::remove_all(userRoot);
    }

    static void writeTable(const char* name, std::vector<_ContentInfo> records) {
        const std::string path = std::string("/work-presets/contents/") + name;
        Configuration_vst_rack_qx(path.c_str(), OpenMode_Write, &records).setContentInfo(nullptr);
    }
    // Adds a user content on the server's side; returns its model id.
    unsigned int add(_ContType type, unsigned int number, const char* name,
                     std::vector<std::string> related = {}) {
        _ContentInfo info{number, name, "", 0, std::move(related)};
        _ContSrvResult result = ContSrvResult_BadArgument;
        const unsigned int id = server->addContentInformation(type, info, result);
        EXPECT_EQ(result, ContSrvResult_Success) << name;
        return id;
    }
    std::vector<unsigned int> types() const {
        std::vector<unsigned int> out;
        for (const SentRequest& r : server->requests) {
            out.push_back(r.type);
        }
        return out;
    }

    EventPortManager manager;
    std::string userRoot;
    std::unique_ptr<ScriptedServer> server;
    std::unique_ptr<RecordingWork> work;
};

} // namespace ContSrvTest
