#pragma once

// A wave-memory server over a work area of the in-memory store, with one recording client.

#include "contsrv/content/ContentEventType.h"
#include "contsrv/files/File.h"
#include "contsrv/tests/support/ContentServerFixture.h"
#include "contsrv/tests/support/WaveBankServer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace ContSrvTest {

class WaveServerFixture {
public:
    // The user root is a store-only name, or a folder on disk when one is given (its storage
    // folder is created there).
    void startServer(char const* name, std::string const& diskRoot = {}) {
        root = diskRoot.empty() ? freshUserRoot(name) : diskRoot;
        if (!diskRoot.empty()) {
            std::filesystem::create_directories(root + "/contents/storage");
        }
        server = makeServer<WaveBankServer>(manager, root, 8u, 2u, 8u, 8u, 4u, 8u, 8u);
        client = std::make_unique<RecordingClient>(&manager, "Port_Test");
        work = server->getWorkDirectoryPath();
        storage = server->getStorageDirectoryPath();
        if (!storage.empty() && storage.back() != '/') {
            storage += '/';
        }
    }
    void stopServer() {
        client.reset();
        server.reset();
        ContSrv_vst_rack_qx::File::remove((root + "*").c_str());
    }

    // A request from the recording client; the reply's words.
    std::vector<std::uint32_t> ask(unsigned int type, MemoryHolder& payload) {
        MemoryHolder reply(16);
        client->request(type, &payload, &reply);
        std::vector<std::uint32_t> words;
        reply.seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
        std::uint32_t word = 0;
        while (reply.readU32(word)) {
            words.push_back(word);
        }
        return words;
    }

    // The progress reports (request id, progress, ...) of one request id.
    std::vector<Received> progressOf(unsigned int type, std::uint32_t requestId) {
        std::vector<Received> found;
        for (Received const& event : client->of(type)) {
            if (!event.words.empty() && event.words[0] == requestId) {
                found.push_back(event);
            }
        }
        return found;
    }

    // Waits for the final report of a request id and returns every report of it.
    std::vector<Received> finished(unsigned int type, std::uint32_t requestId) {
        for (std::size_t seen = 1; client->waitFor(type, seen); ++seen) {
            std::vector<Received> reports = progressOf(type, requestId);
            if (!reports.empty() && ContSrv_vst_rack_qx::isFinalProgress(reports.back().words[1])) {
                return reports;
            }
        }
        ADD_FAILURE() << "no final report for request " << requestId;
        return {};
    }

    // The service's own answer to whether a load or save is queued or running.
    bool loadOrSavePending() {
        MemoryHolder reply(16);
        client->request(EvtTyp_RequestLoadSaveFlag, nullptr, &reply);
        return reply.getData()[EvtSrv_vst_rack_qx::EventHeaderSize] != 0;
    }

    EventPortManager manager;
    std::string root;
    std::string work;
    std::string storage;
    std::unique_ptr<WaveBankServer> server;
    std::unique_ptr<RecordingClient> client;
};

} // namespace ContSrvTest
