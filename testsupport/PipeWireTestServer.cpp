#include "testsupport/PipeWireTestServer.h"

#include "testsupport/JackTestServer.h"

#include <jack/jack.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace krqx::testsupport {

namespace {

// The daemon's configuration ends with a program that prints this once its socket listens.
constexpr char kReadyLine[] = "pipewire-ready";
constexpr auto kStartDeadline = std::chrono::seconds(20);

std::string makeFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "krqx-pipewire-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

} // namespace

PipeWireTestServer::PipeWireTestServer() : folder_(makeFolder()) {
    if (folder_.empty()) {
        std::perror("no runtime folder for PipeWire");
        return;
    }
    if (!jackIsPipeWire()) {
        std::fprintf(stderr,
                     "this program runs jackd's JACK library, not PipeWire's (%s): its "
                     "test must put PipeWire's first on LD_LIBRARY_PATH\n",
                     jack_get_version_string());
        return;
    }
    daemon_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"pipewire", "-c", testScriptFolder() + "/pipewire-test.conf"},
        environment());
    // The clients of this process read these when they connect.
    for (const auto& [key, value] : environment())
        setenv(key.c_str(), value.c_str(), 1);
    unsetenv("PIPEWIRE_REMOTE");
    unsetenv("JACK_DEFAULT_SERVER");
    const std::optional<std::string> said = daemon_->readLine(kStartDeadline);
    if (!said || *said != kReadyLine) {
        std::fprintf(stderr, "pipewire did not start (%s)\n",
                     said ? said->c_str() : "no word from it");
        return;
    }
    jack_status_t status{};
    jack_client_t* probe = jack_client_open("krqx-test-probe", JackNoStartServer, &status);
    if (!probe) {
        std::fprintf(stderr, "no JACK client reaches the test's pipewire (status 0x%x)\n",
                     static_cast<unsigned>(status));
        return;
    }
    jack_client_close(probe);
    ready_ = true;
}

PipeWireTestServer::~PipeWireTestServer() {
    if (daemon_)
        daemon_->stop();
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

bool PipeWireTestServer::jackIsPipeWire() {
    return std::strstr(jack_get_version_string(), "PipeWire") != nullptr;
}

std::unique_ptr<ChildProcess>
PipeWireTestServer::startClient(const std::vector<std::string>& argv) const {
    return std::make_unique<ChildProcess>(argv, environment());
}

ChildProcess::Environment PipeWireTestServer::environment() const {
    return {{"XDG_RUNTIME_DIR", folder_}, {"PIPEWIRE_RUNTIME_DIR", folder_}};
}

} // namespace krqx::testsupport
