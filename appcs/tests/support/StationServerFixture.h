#pragma once

#include "appcs/station/StationServer.h"
#include "appcs/tests/support/OlderFiles.h"
#include "contsrv/content/ContentEventType.h"
#include "contsrv/files/File.h"
#include "contsrv/samples/GenericWaveFile.h"
#include "contsrv/tests/support/StorageTestSupport.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace AppcsTest {

using ContSrv_vst_rack_qx::StationServer;
using ContSrvTest::RecordingClient;
using EvtSrv_vst_rack_qx::MemoryHolder;

// A running station server (or a server derived from it) over a user root of its own: its
// storage area on the disk, its work area in the file store, and one client that opens and
// loads projects through the server's port as the editor's content client does.
template <typename ServerType> class StationServerFixtureOf : public ::testing::Test {
protected:
    StationServerFixtureOf() {
        manager.lock();
        server =
            std::make_unique<ServerType>(&manager, 128, 0, 0, 8, 0, 0, 0,
                                         (root() + "/preset").c_str(), root().c_str(), true, false);
        manager.unlock();
        client = std::make_unique<RecordingClient>(&manager, "Port_Importer");
        work = server->getWorkDirectoryPath();
    }
    ~StationServerFixtureOf() override {
        client.reset();
        server.reset();
        ContSrv_vst_rack_qx::File::remove((root() + "*").c_str());
    }

    std::string root() const { return folders.base.string(); }
    // Writes a file into the storage area.
    void put(const std::string& name, const Bytes& bytes) { writeFile(folders.in(name), bytes); }

    // EvtTyp_OpenProject: the result and the project id.
    std::pair<std::uint32_t, std::uint32_t> open(const std::string& name) {
        MemoryHolder reply(64);
        client->request(ContSrv_vst_rack_qx::EvtTyp_OpenProject,
                        ContSrvTest::strings({folders.in(name)}).get(), &reply);
        return {ContSrvTest::replyWord(reply, 0), ContSrvTest::replyWord(reply, 1)};
    }

    // EvtTyp_LoadContent of everything the project holds, followed to its final progress:
    // the progress reports of the load ({request id, progress, number, result} each).
    std::vector<std::vector<std::uint32_t>> loadAll(std::uint32_t projectId,
                                                    unsigned int loadType) {
        client->forget();
        MemoryHolder reply(16);
        client->request(
            ContSrv_vst_rack_qx::EvtTyp_LoadContent,
            ContSrvTest::words({projectId, loadType, ContSrv_vst_rack_qx::ContentNumber_All,
                                ContSrv_vst_rack_qx::ContentNumber_All})
                .get(),
            &reply);
        EXPECT_EQ(ContSrvTest::replyWord(reply, 0), ContSrv_vst_rack_qx::ContSrvResult_Success);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::vector<std::vector<std::uint32_t>> reports;
        while (std::chrono::steady_clock::now() < limit) {
            reports.clear();
            for (const auto& event : client->of(ContSrv_vst_rack_qx::EvtTyp_ProgressLoad)) {
                reports.push_back(event.words);
            }
            if (!reports.empty() && ContSrv_vst_rack_qx::isFinalProgress(reports.back().at(1))) {
                return reports;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ADD_FAILURE() << "the load never ended";
        return reports;
    }

    // The names of the file store's entries, writable and read-only.
    static std::set<std::string> storeNames() {
        ContSrv_vst_rack_qx::File::StoreLock hold;
        std::set<std::string> names;
        for (const auto& [name, bytes] : ContSrv_vst_rack_qx::File::virtualFiles()) {
            names.insert(name);
        }
        for (const auto& [name, bytes] : ContSrv_vst_rack_qx::File::virtualFixedFiles()) {
            names.insert(name);
        }
        return names;
    }
    // The bytes of a work-area file.
    Bytes workFile(const std::string& relativePath) {
        ContSrv_vst_rack_qx::File file((work + relativePath).c_str(),
                                       ContSrv_vst_rack_qx::OpenMode_Read);
        Bytes bytes(file.getSize());
        file.fread(bytes.data(), bytes.size(), ContSrv_vst_rack_qx::ContSrvResult_BadFormat);
        return bytes;
    }

    ContSrvTest::StorageFolders folders;
    EvtSrv_vst_rack_qx::EventPortManager manager;
    std::unique_ptr<ServerType> server;
    std::unique_ptr<RecordingClient> client;
    std::string work;
};

using StationServerFixture = StationServerFixtureOf<StationServer>;

// A station server that records the conversion hooks it is asked for and the wave pieces it is
// sent, and otherwise does what the station server does. Hooks may be called on several threads.
class HookSpyServer : public StationServer {
public:
    using StationServer::StationServer;

    struct Piece {
        unsigned int waveId;
        unsigned int offset;
        Bytes bytes;
    };

    unsigned int convertFromKoralLX(ContSrv_vst_rack_qx::_ContType type,
                                    ContSrv_vst_rack_qx::Data& source,
                                    ContSrv_vst_rack_qx::Data& destination) override {
        record("LX " + std::to_string(type));
        return StationServer::convertFromKoralLX(type, source, destination);
    }
    unsigned int convertFromKoralVT(ContSrv_vst_rack_qx::_ContType type,
                                    ContSrv_vst_rack_qx::Data& source,
                                    ContSrv_vst_rack_qx::Data& destination) override {
        record("VT " + std::to_string(type));
        return StationServer::convertFromKoralVT(type, source, destination);
    }
    unsigned int loadWaveImage(unsigned int clientIndex, ContSrv_vst_rack_qx::GenericWaveFile* file,
                               unsigned int leftWaveId, unsigned int rightWaveId,
                               unsigned int waveformNumber, unsigned int keyNumber,
                               unsigned int reserved) override {
        loading = file != nullptr ? file->getRequestId() : 0;
        firstPiece = true;
        return StationServer::loadWaveImage(clientIndex, file, leftWaveId, rightWaveId,
                                            waveformNumber, keyNumber, reserved);
    }
    unsigned int sendWaveImageToMemory(void* data, unsigned int size, unsigned int waveId,
                                       unsigned int offset) override {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        {
            std::lock_guard<std::mutex> hold(recording);
            pieces.push_back({waveId, offset, Bytes(bytes, bytes + size)});
        }
        if (firstPiece && duringLoad) {
            firstPiece = false;
            duringLoad(loading);
        }
        return StationServer::sendWaveImageToMemory(data, size, waveId, offset);
    }

    // Read them once the hooks have returned.
    std::vector<std::string> hooks;
    std::vector<Piece> pieces;
    // Runs with the load's request id when its first piece reaches the wave memory, on the
    // thread that loads (as a user's cancel comes in the middle of a transfer). Set it before
    // the load is asked for.
    std::function<void(unsigned int requestId)> duringLoad;

private:
    void record(std::string hook) {
        std::lock_guard<std::mutex> hold(recording);
        hooks.push_back(std::move(hook));
    }

    std::mutex recording;
    unsigned int loading = 0;
    bool firstPiece = false;
};

} // namespace AppcsTest
