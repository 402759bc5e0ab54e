#pragma once

#include "testsupport/ChildProcess.h"

#include <jack/jack.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace krqx::testsupport {

// A real jackd for one test process: the dummy driver (no sound device), no realtime
// scheduling, no D-Bus device reservation, under a private server name. The constructor starts
// it, waits until it answers and points this process's JACK clients at it (JACK_DEFAULT_SERVER);
// the destructor stops it, whatever the test's outcome. Outside clients started through
// startClient reach the same server.
class JackTestServer {
public:
    // How the server meets a client that a busy machine runs late: it goes on without it, and
    // the MIDI events of the client's ports in that cycle may be lost or repeated; or it waits
    // for it (jackd's synchronous mode), so every event passes once, only later.
    enum class Cycles { Asynchronous, Synchronous };

    // A long period by default: a machine busy with many tests at once then still finishes
    // every cycle in time, where a missed cycle would lose the MIDI events in it. Tests of many
    // short periods wait for late cycles instead.
    explicit JackTestServer(int framesPerPeriod = 2048, Cycles cycles = Cycles::Asynchronous);
    ~JackTestServer();
    JackTestServer(const JackTestServer&) = delete;
    JackTestServer& operator=(const JackTestServer&) = delete;

    // False when jackd did not answer in time; why is on standard error.
    bool running() const { return control_ != nullptr; }
    const std::string& name() const { return name_; }

    // Starts a program as a client of this server.
    std::unique_ptr<ChildProcess> startClient(const std::vector<std::string>& argv) const;
    // The cycles the server reported late so far (xruns).
    int xruns() const { return xruns_.load(); }
    // Waits until a MIDI port of that full name ("client:port") exists and its client is active:
    // it looks again at each change of the server's clients, ports or graph.
    bool waitForPort(const std::string& port,
                     std::chrono::milliseconds timeout = std::chrono::seconds(120)) const;

private:
    bool connectable(const std::string& port) const;
    void noteChange();

    std::string name_;
    std::unique_ptr<ChildProcess> server_;
    jack_client_t* control_ = nullptr;
    std::atomic<int> xruns_{0};
    mutable std::mutex changeMutex_;
    mutable std::condition_variable changed_;
    std::uint64_t changes_ = 0;
};

// The folder of test helper scripts (jack_midi_send.py).
std::string testScriptFolder();

} // namespace krqx::testsupport
