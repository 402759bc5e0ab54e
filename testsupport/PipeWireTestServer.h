#pragma once

#include "testsupport/ChildProcess.h"

#include <memory>
#include <string>
#include <vector>

namespace krqx::testsupport {

// A real PipeWire daemon for one test process, headless as a desktop's would be without its
// session: a runtime folder of its own (XDG_RUNTIME_DIR, PIPEWIRE_RUNTIME_DIR), the dummy and
// freewheel drivers, no D-Bus and no session manager (pipewire-test.conf beside the test
// scripts). The constructor starts it, waits until it says that it listens, and points this
// process's PipeWire clients at it; the destructor stops it and removes the folder, whatever
// the test's outcome.
//
// This process's JACK clients reach it only through PipeWire's JACK library, which must come
// before jackd's when the program starts, as pw-jack puts it (LD_LIBRARY_PATH); the test
// programs that use this get it from their test's environment.
class PipeWireTestServer {
public:
    PipeWireTestServer();
    ~PipeWireTestServer();
    PipeWireTestServer(const PipeWireTestServer&) = delete;
    PipeWireTestServer& operator=(const PipeWireTestServer&) = delete;

    // False when the daemon did not start or a JACK client could not reach it; why is on
    // standard error.
    bool running() const { return ready_; }
    // Whether the JACK library this process runs is PipeWire's.
    static bool jackIsPipeWire();
    // Starts a program as a client of this daemon (a JACK program through PipeWire's library).
    std::unique_ptr<ChildProcess> startClient(const std::vector<std::string>& argv) const;

private:
    ChildProcess::Environment environment() const;

    std::string folder_;
    std::unique_ptr<ChildProcess> daemon_;
    bool ready_ = false;
};

} // namespace krqx::testsupport
