#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace krqx::testsupport {

// A program that a test starts, with its standard output read line by line (its standard error
// stays the test's). It is stopped by its destructor, and killed by the system should the
// starting thread end first, so a failed or crashed test leaves nothing running. Start it from
// the test's own thread.
class ChildProcess {
public:
    using Environment = std::vector<std::pair<std::string, std::string>>;
    // Whether the test reads the program's standard output; output no one reads goes nowhere,
    // so that a talkative program never blocks on a full pipe.
    enum class Output { Read, Discard };
    // What the system sends the program when the starting thread ends first: a kill, or a
    // request to end, for a server that must take back what it registered machine-wide (a jackd
    // killed outright keeps its place in JACK's table of servers for good).
    enum class Orphaned { Kill, Terminate };

    // Starts argv[0], searched on PATH, with environment added to the test's own.
    explicit ChildProcess(const std::vector<std::string>& argv, const Environment& environment = {},
                          Output output = Output::Read, Orphaned orphaned = Orphaned::Kill);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    bool running();
    // The next whole line of output, without its end; nothing when the deadline passes first or
    // the program closed its output.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout);
    // Asks the program to end (SIGTERM), kills it after grace; its exit status, or -1.
    int stop(std::chrono::milliseconds grace = std::chrono::seconds(5));
    // Waits for the program to end by itself; its exit status, or -1 when the deadline passed.
    int wait(std::chrono::milliseconds timeout);

private:
    bool reap(int* status, bool block);

    pid_t pid_ = -1;
    int output_ = -1;
    int exitStatus_ = -1;
    std::string pending_;
};

} // namespace krqx::testsupport
