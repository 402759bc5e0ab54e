// rack_qx_standalone as a musician starts it on a bare desktop: a display of its own (Xvfb, started
// here), private home and settings, the build tree as the install root, no MIDI system. Measures
// the time from the program's start to its window mapped, and the program's peak resident size
// from its start to its end once the window is closed. KRQX_STANDALONE_PROGRAM and
// KRQX_STANDALONE_ROOT name another build's program and install root.
#include "vst/standalone/tests/xvfb/XClient.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Starts a program with the environment given added to ours; standard output and error go to
// /dev/null unless kept.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
            int keepDescriptor = -1) {
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    for (const std::string& entry : environment)
        ::putenv(const_cast<char*>(entry.c_str()));
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
    if (keepDescriptor >= 0)
        ::fcntl(keepDescriptor, F_SETFD, 0);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
}

// An Xvfb of the benchmark's own, on the first free display it picks itself.
class Display {
public:
    Display() {
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0)
            return;
        pid_ = spawn({KRQX_XVFB, "-displayfd", std::to_string(ready[1]), "-screen", "0",
                      "1920x1200x24", "-nolisten", "tcp"},
                     {}, ready[1]);
        ::close(ready[1]);
        char number[16] = {};
        const ssize_t got = ::read(ready[0], number, sizeof number - 1);
        ::close(ready[0]);
        if (got > 0)
            name_ = ":" + std::to_string(std::atoi(number));
    }
    ~Display() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

// A setting of the environment, or fallback when it is not set.
std::string setting(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : fallback;
}

void BM_StartToWindowMapped(benchmark::State& state) {
    // This build's program unless the environment names another build's (the test command
    // measures the packager's build as well).
    const std::string program = setting("KRQX_STANDALONE_PROGRAM", KRQX_STANDALONE_PROGRAM);
    const std::string root = setting("KRQX_STANDALONE_ROOT", KRQX_INSTALL_ROOT);
    Display display;
    if (display.name().empty()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    ::setenv("DISPLAY", display.name().c_str(), 1);
    XClient x;
    const fs::path home =
        fs::temp_directory_path() / ("krqx-bench-standalone-" + std::to_string(::getpid()));
    const std::vector<std::string> environment{
        "DISPLAY=" + display.name(),
        "HOME=" + (home / "home").string(),
        "XDG_CONFIG_HOME=" + (home / "config").string(),
        "XDG_DATA_HOME=" + (home / "data").string(),
        "XDG_CACHE_HOME=" + (home / "cache").string(),
        "KORAL_RACK_QX_ROOT=" + root,
        "QT_QPA_PLATFORM=xcb",
        "JACK_DEFAULT_SERVER=krqx-bench-none-" + std::to_string(::getpid()),
        "JACK_NO_START_SERVER=1",
    };
    double peakKb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(home);
        fs::create_directories(home / "home");
        state.ResumeTiming();
        const pid_t started = spawn({program}, environment);
        const auto window = x.waitForWindow("KORAL-RACK QX Editor", 60s);
        state.PauseTiming();
        if (!window) {
            ::kill(started, SIGKILL);
            ::waitpid(started, nullptr, 0);
            state.SkipWithError("no window within 60 s");
            break;
        }
        x.requestClose(*window);
        int status = 0;
        rusage usage{};
        ::wait4(started, &status, 0, &usage);
        peakKb = std::max(peakKb, static_cast<double>(usage.ru_maxrss));
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program did not end with exit code 0");
            break;
        }
        state.ResumeTiming();
    }
    fs::remove_all(home);
    state.counters["peak_rss_kb"] = peakKb;
}

} // namespace

BENCHMARK(BM_StartToWindowMapped)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_MAIN();
