#include "testsupport/JackTestServer.h"

#include "testsupport/JackServerRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace krqx::testsupport {

namespace {

using Clock = std::chrono::steady_clock;
// Watchdogs of waits for the server and its ports, far beyond what a busy machine takes.
constexpr auto kStartDeadline = std::chrono::seconds(120);
// A jackd asked to end gives its place in JACK's table of servers back only once it has closed
// its clients, each of which it may wait for as long as its client time-out (--timeout): it is
// waited for well beyond that, since one killed keeps its place.
constexpr auto kEndGrace = std::chrono::seconds(60);
constexpr const char* kNamePrefix = "krqx-test-";

std::string privateName() {
    static int made = 0;
    return kNamePrefix + std::to_string(getpid()) + "-" + std::to_string(made++);
}

ChildProcess::Environment clientEnvironment(const std::string& name) {
    return {{"JACK_DEFAULT_SERVER", name}, {"JACK_NO_START_SERVER", "1"}};
}

} // namespace

JackTestServer::JackTestServer(int framesPerPeriod, Cycles cycles) : name_(privateName()) {
    // Test servers of this machine killed earlier would leave no place for this one.
    for (const std::string& dead : reclaimDeadServers(kNamePrefix))
        std::fprintf(stderr, "freed the place of the ended JACK server %s\n", dead.c_str());
    std::vector<std::string> argv{"jackd", "--no-realtime", "--timeout", "10000", "--name", name_};
    if (cycles == Cycles::Synchronous)
        argv.push_back("--sync");
    argv.insert(argv.end(), {"-d", "dummy", "-r", "48000", "-p", std::to_string(framesPerPeriod)});
    server_ = std::make_unique<ChildProcess>(
        argv, ChildProcess::Environment{{"JACK_NO_AUDIO_RESERVATION", "1"}},
        ChildProcess::Output::Discard, ChildProcess::Orphaned::Terminate);
    for (const auto& [key, value] : clientEnvironment(name_))
        setenv(key.c_str(), value.c_str(), 1);
    const auto deadline = Clock::now() + kStartDeadline;
    while (server_->running() && Clock::now() < deadline) {
        jack_status_t status{};
        control_ = jack_client_open("krqx-test-control",
                                    static_cast<jack_options_t>(JackNoStartServer | JackServerName),
                                    &status, name_.c_str());
        if (control_)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!control_) {
        std::fprintf(stderr, "jackd did not answer as server %s\n", name_.c_str());
        return;
    }
    // Active, so that its probe ports can be connected; every active client takes part in each
    // cycle, and one without a process callback can stall the graph.
    jack_set_process_callback(
        control_, [](jack_nframes_t, void*) { return 0; }, nullptr);
    jack_set_xrun_callback(
        control_,
        [](void* self) {
            ++static_cast<JackTestServer*>(self)->xruns_;
            return 0;
        },
        this);
    // A port awaited shows by a client, a port or an activation (a change of the graph).
    jack_set_client_registration_callback(
        control_,
        [](const char*, int, void* self) { static_cast<JackTestServer*>(self)->noteChange(); },
        this);
    jack_set_port_registration_callback(
        control_,
        [](jack_port_id_t, int, void* self) { static_cast<JackTestServer*>(self)->noteChange(); },
        this);
    jack_set_graph_order_callback(
        control_,
        [](void* self) {
            static_cast<JackTestServer*>(self)->noteChange();
            return 0;
        },
        this);
    jack_activate(control_);
}

void JackTestServer::noteChange() {
    {
        const std::lock_guard<std::mutex> lock(changeMutex_);
        ++changes_;
    }
    changed_.notify_all();
}

JackTestServer::~JackTestServer() {
    if (control_)
        jack_client_close(control_);
    server_->stop(kEndGrace);
}

std::unique_ptr<ChildProcess>
JackTestServer::startClient(const std::vector<std::string>& argv) const {
    return std::make_unique<ChildProcess>(argv, clientEnvironment(name_));
}

bool JackTestServer::waitForPort(const std::string& port, std::chrono::milliseconds timeout) const {
    if (!control_)
        return false;
    const auto deadline = Clock::now() + timeout;
    std::unique_lock<std::mutex> lock(changeMutex_);
    for (;;) {
        // A change while the port is looked at is seen by the wait that follows.
        const std::uint64_t seen = changes_;
        lock.unlock();
        if (connectable(port))
            return true;
        lock.lock();
        if (!changed_.wait_until(lock, deadline, [&] { return changes_ != seen; }))
            return false;
    }
}

bool JackTestServer::connectable(const std::string& name) const {
    jack_port_t* port = jack_port_by_name(control_, name.c_str());
    if (!port)
        return false;
    // A client may register its ports before it is active, and only active clients' ports can
    // be connected: a probe connection tells. The probe is a client of its own that goes again
    // at once, so that no test sees it, and no client of the harness stays in the server's
    // cycle.
    jack_status_t status{};
    jack_client_t* probe = jack_client_open(
        "krqx-test-probe", static_cast<jack_options_t>(JackNoStartServer | JackServerName), &status,
        name_.c_str());
    if (!probe)
        return false;
    const bool output = jack_port_flags(port) & JackPortIsOutput;
    jack_port_t* end = jack_port_register(probe, "probe", JACK_DEFAULT_MIDI_TYPE,
                                          output ? JackPortIsInput : JackPortIsOutput, 0);
    bool connected = false;
    if (end && jack_activate(probe) == 0) {
        const std::string from = output ? name : jack_port_name(end);
        const std::string to = output ? jack_port_name(end) : name;
        connected = jack_connect(probe, from.c_str(), to.c_str()) == 0;
    }
    jack_client_close(probe);
    return connected;
}

std::string testScriptFolder() {
    return KRQX_TEST_SCRIPTS;
}

} // namespace krqx::testsupport
