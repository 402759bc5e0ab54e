#pragma once

#include "contsrv/content/ContentNames.h"
#include "contsrv/files/File.h"
#include "contsrv/server/Server.h"
#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/evtsrv/memory/Convertor.h"
#include "testsupport/ThreadWait.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ContSrvTest {

using EvtSrv_vst_rack_qx::EventPortManager;
using EvtSrv_vst_rack_qx::MemoryHolder;

// One event as a client received it: its type and its payload fields as u32 words.
struct Received {
    unsigned int type;
    std::vector<std::uint32_t> words;
    std::vector<unsigned char> bytes;
};

// A client of the content service that records every notification. Events may arrive on the
// save/load thread, so the record has its own lock and can be waited on.
class RecordingClient : public EvtSrv_vst_rack_qx::EventPort {
public:
    RecordingClient(EventPortManager* manager, char const* name)
        : EventPort(manager), manager(manager) {
        manager->lock();
        connectResult = connect(ContSrv_vst_rack_qx::PortName, name);
        manager->unlock();
    }
    ~RecordingClient() override {
        manager->lock();
        finish();
        manager->unlock();
    }

    unsigned int receiveMain(const char*, unsigned int type, MemoryHolder* data,
                             MemoryHolder*) override {
        Received event{type, {}, {}};
        if (data != nullptr) {
            unsigned char* at = data->getData() + EvtSrv_vst_rack_qx::EventHeaderSize;
            event.bytes.assign(at, data->getData() + data->getLength());
            data->seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
            std::uint32_t word = 0;
            while (data->readU32(word)) {
                event.words.push_back(word);
            }
        }
        std::lock_guard hold(mutex);
        events.push_back(std::move(event));
        arrived.notify_all();
        return 1;
    }

    // Sends a request as every sender does: holding the manager's mutex.
    unsigned int request(unsigned int type, MemoryHolder* payload, MemoryHolder* reply = nullptr) {
        manager->lock();
        const unsigned int result = sendServerPort(type, payload, reply, 0);
        manager->unlock();
        return result;
    }

    // The events of a type received so far.
    std::vector<Received> of(unsigned int type) {
        std::lock_guard hold(mutex);
        std::vector<Received> found;
        for (const Received& event : events) {
            if (event.type == type) {
                found.push_back(event);
            }
        }
        return found;
    }
    std::vector<Received> all() {
        std::lock_guard hold(mutex);
        return events;
    }
    // Waits until count events of the type have arrived (false after the wait limit, which
    // only a broken build reaches).
    bool waitFor(unsigned int type, std::size_t count = 1) {
        std::unique_lock hold(mutex);
        return arrived.wait_for(hold, krqx::test::ThreadWaitLimit, [&] {
            std::size_t seen = 0;
            for (const Received& event : events) {
                seen += event.type == type ? 1 : 0;
            }
            return seen >= count;
        });
    }
    void forget() {
        std::lock_guard hold(mutex);
        events.clear();
    }

    unsigned int connectResult = 0;

private:
    EventPortManager* manager;
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Received> events;
};

// Request payloads.
inline std::unique_ptr<MemoryHolder> words(std::initializer_list<std::uint32_t> values) {
    auto holder = std::make_unique<MemoryHolder>(64);
    for (std::uint32_t value : values) {
        holder->writeU32(value);
    }
    return holder;
}

inline std::uint32_t replyWord(MemoryHolder& reply, unsigned int index) {
    return reply.peekU32(EvtSrv_vst_rack_qx::EventHeaderSize + 4 * index);
}

// A user root of its own for each test, so that the process-wide file store never carries one
// test's tables into another.
inline std::string freshUserRoot(char const* name) {
    const std::string root = std::string("/test-") + name;
    ContSrv_vst_rack_qx::File::remove((root + "*").c_str());
    return root;
}

// Constructs a server as its owner does: with the manager's mutex held.
template <typename ServerType = ContSrv_vst_rack_qx::Server, typename... Sizes>
std::unique_ptr<ServerType> makeServer(EventPortManager& manager, std::string const& userRoot,
                                       Sizes... sizes) {
    manager.lock();
    auto server =
        std::make_unique<ServerType>(&manager, sizes..., "/no-presets", userRoot.c_str(), true);
    manager.unlock();
    return server;
}

} // namespace ContSrvTest
