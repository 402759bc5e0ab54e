#pragma once

#include "contsrv/content/Configuration.h"
#include "contsrv/content/ContentEventType.h"
#include "contsrv/content/ContentNames.h"
#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/content/Interface.h"
#include "contsrv/files/File.h"
#include "contsrv/files/OpenMode.h"
#include "contsrv/server/Server.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/evtsrv/memory/Convertor.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace ContSrvTest {

using namespace ContSrv_vst_rack_qx;
using EvtSrv_vst_rack_qx::EventPortManager;
using EvtSrv_vst_rack_qx::MemoryHolder;

// A client that records the notifications it hears: type and the payload's first u32.
class NoticeRecorder : public Interface {
public:
    explicit NoticeRecorder(EventPortManager* manager) : Interface(manager, false, cmsName) {}

    unsigned int receiveMain(const char* sender, unsigned int type, MemoryHolder* data,
                             MemoryHolder* reply) override {
        std::uint32_t first = 0xFFFFFFFFu;
        if (data != nullptr && data->getLength() >= 32) {
            data->seek(28, 0);
            data->readU32(first);
            data->seek(28, 0);
        }
        std::vector<std::uint32_t> fields;
        if (data != nullptr) {
            std::uint32_t value = 0;
            while (data->readU32(value)) {
                fields.push_back(value);
            }
            data->seek(28, 0);
        }
        {
            std::lock_guard<std::mutex> hold(noticesLock);
            notices.emplace_back(type, first);
            payloads.emplace_back(type, std::move(fields));
        }
        return Interface::receiveMain(sender, type, data, reply);
    }

    // The first values of the notifications of one type, in order.
    std::vector<std::uint32_t> valuesOf(unsigned int type) {
        std::lock_guard<std::mutex> hold(noticesLock);
        std::vector<std::uint32_t> values;
        for (auto const& [each, value] : notices) {
            if (each == type) {
                values.push_back(value);
            }
        }
        return values;
    }

    // The whole payloads (as u32 fields) of the notifications of one type, in order.
    std::vector<std::vector<std::uint32_t>> payloadsOf(unsigned int type) {
        std::lock_guard<std::mutex> hold(noticesLock);
        std::vector<std::vector<std::uint32_t>> result;
        for (auto const& [each, fields] : payloads) {
            if (each == type) {
                result.push_back(fields);
            }
        }
        return result;
    }

    void clear() {
        std::lock_guard<std::mutex> hold(noticesLock);
        notices.clear();
        payloads.clear();
    }

    std::vector<std::pair<unsigned int, std::uint32_t>> notices;

private:
    std::mutex noticesLock;
    std::vector<std::pair<unsigned int, std::vector<std::uint32_t>>> payloads;
};

// A content server over a fresh work area: a private folder as user root (its work directory
// exists on disk too, empty), the store emptied under it, and one recording client.
class ServerWorkAreaFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char folder[] = "/tmp/krqx-load-XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        root = folder;
        std::filesystem::create_directories(root + "/contents/current");
        manager = std::make_unique<EventPortManager>();
        manager->lock();
        server = makeServer();
        client = std::make_unique<NoticeRecorder>(manager.get());
        manager->unlock();
        work = server->getWorkDirectoryPath();
        client->clear();
    }

    // The server under test; a fixture may give one with hooks of its own.
    virtual std::unique_ptr<Server> makeServer() {
        return std::make_unique<Server>(manager.get(), 8, 2, 8, 8, 4, 8, 8,
                                        (root + "/preset").c_str(), root.c_str(), true);
    }

    void TearDown() override {
        // The save/load thread notifies under the manager's lock; holding it while the client
        // goes keeps a late notification from reaching a half-destroyed client.
        manager->lock();
        client.reset();
        manager->unlock();
        server.reset();
        manager.reset();
        File::remove((root + "*").c_str());
        std::filesystem::remove_all(root);
        // The file checks of these tests leave errno set; the next test must not see it.
        errno = 0;
    }

    // Sends one request as the recording client would; the reply's first u32, or 0xFFFFFFFF
    // when the server wrote none.
    template <typename... Fields>
    std::uint32_t request(unsigned int type, Fields const&... fields) {
        MemoryHolder payload(64);
        (write(payload, fields), ...);
        MemoryHolder reply(16);
        manager->lock();
        server->receiveMain(cmsName, type, &payload, &reply);
        manager->unlock();
        std::uint32_t result = 0xFFFFFFFFu;
        if (reply.getLength() >= 32) {
            reply.seek(28, 0);
            reply.readU32(result);
        }
        return result;
    }

    // Puts a content into the model and, when given bytes, its data file into the store.
    unsigned int addContent(_ContType type, unsigned int number, std::string const& name,
                            std::string const& bytes = {}) {
        _ContentInfo info{number, name, "", 0, {}};
        _ContSrvResult result = ContSrvResult_BadArgument;
        const unsigned int id = server->addContentInformation(type, info, result);
        EXPECT_EQ(result, ContSrvResult_Success) << name;
        if (!bytes.empty()) {
            putFile(server->getSubDirectoryName(type) + info.dataFileName, bytes);
        }
        return id;
    }

    // Writes a type's content table from the model, as every change of a client is followed.
    void writeTable(_ContType type) {
        manager->lock();
        server->overwriteConfiguration(type, false);
        manager->unlock();
    }

    void putFile(std::string const& relativePath, std::string const& bytes) {
        File::setFile((work + relativePath).c_str(), bytes.data(), bytes.size());
    }
    bool hasFile(std::string const& relativePath) const {
        return File::exists((work + relativePath).c_str());
    }

    // The records of a content table file of the work area.
    std::vector<_ContentInfo> tableOf(std::string const& relativePath) const {
        Configuration_vst_rack_qx table((work + relativePath).c_str(), OpenMode_Read);
        std::vector<_ContentInfo>* list = nullptr;
        table.getContentInfo(list);
        return *list;
    }

    std::string nameOf(_ContType type, unsigned int number) {
        const unsigned int id = server->getContentId(type, number);
        std::string name;
        if (id != 0xFFFFFFFFu) {
            server->getContentName(type, id, name, true);
        }
        return name;
    }

    std::string root;
    std::string work;
    std::unique_ptr<EventPortManager> manager;
    std::unique_ptr<Server> server;
    std::unique_ptr<NoticeRecorder> client;

private:
    static void write(MemoryHolder& payload, std::uint32_t value) { payload.writeU32(value); }
    static void write(MemoryHolder& payload, std::uint8_t value) { payload.writeU8(value); }
    static void write(MemoryHolder& payload, std::string const& text) {
        EvtSrv_vst_rack_qx::Convertor::encode(payload, text);
    }
};

} // namespace ContSrvTest
