#pragma once

#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/evtsrv/PortEntityManager.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/utilsrv/ApplicationManager.h"
#include "testsupport/ThreadWait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace transport_test {

using EvtSrv_vst_rack_qx::EventPort;
using EvtSrv_vst_rack_qx::EventPortManager;
using EvtSrv_vst_rack_qx::MemoryHolder;

// Switches transports on or off for the managers made while it lives, and puts the previous
// settings back afterwards.
class TransportSwitches {
public:
    // Runs the transports whose stop variables are listed and stops the others.
    explicit TransportSwitches(std::initializer_list<const char*> on) {
        for (const char* v : {"EVTSRV_STOP_DIRECT", "EVTSRV_STOP_THREAD", "EVTSRV_STOP_FIFO",
                              "EVTSRV_STOP_SOCKET"}) {
            bool keep = false;
            for (const char* o : on)
                keep = keep || std::string(v) == o;
            set(v, keep ? nullptr : "");
        }
        set("EVTSRV_CONNECT_RETRY_TIMES", "2");
        set("EVTSRV_CONNECT_RETRY_SLEEP_TIME", "10");
        set("EVTSRV_SYNC_TIME_OUT_TIME", "5000");
    }
    ~TransportSwitches() {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->wasSet)
                setenv(it->name.c_str(), it->value.c_str(), 1);
            else
                unsetenv(it->name.c_str());
        }
    }
    TransportSwitches(const TransportSwitches&) = delete;
    TransportSwitches& operator=(const TransportSwitches&) = delete;

private:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved.push_back({name, old != nullptr, old != nullptr ? old : ""});
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    struct Saved {
        std::string name;
        bool wasSet;
        std::string value;
    };
    std::vector<Saved> saved;
};

// A port that records what reaches it and on which thread; a synchronous event of type 5 is
// answered with twice its u32 payload.
class EchoPort : public EventPort {
public:
    using EventPort::EventPort;
    unsigned int receiveMain(const char* sender, unsigned int type, MemoryHolder* data,
                             MemoryHolder* reply) override {
        std::uint32_t value = 0;
        if (data != nullptr)
            data->readU32(value);
        {
            std::lock_guard<std::mutex> lock(mutex);
            events.push_back(std::string(sender) + ":" + std::to_string(type) + ":" +
                             std::to_string(value));
            threads.push_back(std::this_thread::get_id());
        }
        if (reply != nullptr && type == 5)
            reply->writeU32(value * 2);
        if (onReceive)
            onReceive(sender, type);
        ++received;
        return type == 5 ? 1 : 1;
    }
    unsigned int receiveConnection(const char* client, MemoryHolder* data) override {
        std::uint32_t asked = 0;
        if (data != nullptr && data->readU32(asked))
            data->writeU32(asked + 1);
        std::lock_guard<std::mutex> lock(mutex);
        connected.push_back(client);
        return 1;
    }
    unsigned int receiveDisconnection(const char* client) override {
        std::lock_guard<std::mutex> lock(mutex);
        disconnected.push_back(client);
        return 1;
    }
    std::vector<std::string> snapshot() {
        std::lock_guard<std::mutex> lock(mutex);
        return events;
    }
    std::mutex mutex;
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
    std::vector<std::string> connected;
    std::vector<std::string> disconnected;
    std::atomic<int> received{0};
    std::function<void(const char*, unsigned int)> onReceive;
};

// Runs an application manager's loop on a thread of its own until destroyed.
class LoopThread {
public:
    explicit LoopThread(UtilSrv_vst_rack_qx::ApplicationManager& m)
        : manager(m), thread([this] { manager.loop(5, false); }) {
        EXPECT_TRUE(krqx::test::waitUntil([this] { return manager.isRunning(); }))
            << "the loop thread never started its loop";
    }
    ~LoopThread() {
        manager.exitLoop();
        thread.join();
    }
    std::thread::id id() const { return thread.get_id(); }

private:
    UtilSrv_vst_rack_qx::ApplicationManager& manager;
    std::thread thread;
};

// Holds a manager's mutex, as every thread that uses another thread's loop must.
class Locked {
public:
    explicit Locked(EventPortManager* m) : manager(m) { manager->lock(); }
    ~Locked() { manager->unlock(); }

private:
    EventPortManager* manager;
};

// Waits up to five seconds for a condition.
inline bool eventually(const std::function<bool()>& condition) {
    return krqx::test::waitUntil(condition, std::chrono::seconds(5));
}

inline bool hasTransport(EventPortManager& m, unsigned int kind) {
    for (unsigned int i = 0; i < m.getServerPortEntitiesSum(); ++i) {
        if (m.getPortEntityManager(i)->getPortEntityKind() == kind)
            return true;
    }
    return false;
}

} // namespace transport_test
