#include "testsupport/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace krqx::testsupport {

namespace {

using Clock = std::chrono::steady_clock;

int remainingMs(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const Environment& environment,
                           Output output, Orphaned orphaned) {
    // Everything the child needs is made before fork: after it, only system calls are safe.
    std::vector<std::string> entries;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string key = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const auto& [name, value] : environment)
            replaced = replaced || name == key;
        if (!replaced)
            entries.push_back(entry);
    }
    for (const auto& [name, value] : environment)
        entries.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (auto& e : entries)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = argv;
    std::vector<char*> argp;
    for (auto& a : args)
        argp.push_back(a.data());
    argp.push_back(nullptr);

    int pipeFds[2];
    if (argv.empty() || pipe2(pipeFds, O_CLOEXEC) != 0)
        return;
    const int nowhere = output == Output::Discard ? open("/dev/null", O_WRONLY | O_CLOEXEC) : -1;
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, orphaned == Orphaned::Terminate ? SIGTERM : SIGKILL);
        if (getppid() != parent)
            _exit(127);
        dup2(nowhere >= 0 ? nowhere : pipeFds[1], STDOUT_FILENO);
        execvpe(argp[0], argp.data(), envp.data());
        _exit(127);
    }
    close(pipeFds[1]);
    if (nowhere >= 0)
        close(nowhere);
    if (pid_ < 0) {
        close(pipeFds[0]);
        return;
    }
    output_ = pipeFds[0];
}

ChildProcess::~ChildProcess() {
    stop();
    if (output_ >= 0)
        close(output_);
}

bool ChildProcess::reap(int* status, bool block) {
    if (pid_ <= 0)
        return true;
    int raw = 0;
    const pid_t done = waitpid(pid_, &raw, block ? 0 : WNOHANG);
    if (done != pid_)
        return false;
    exitStatus_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    pid_ = -1;
    if (status)
        *status = exitStatus_;
    return true;
}

bool ChildProcess::running() {
    return pid_ > 0 && !reap(nullptr, false);
}

std::optional<std::string> ChildProcess::readLine(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        const auto end = pending_.find('\n');
        if (end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        if (output_ < 0)
            return std::nullopt;
        pollfd fd{output_, POLLIN, 0};
        const int ready = poll(&fd, 1, remainingMs(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        char chunk[4096];
        const ssize_t got = read(output_, chunk, sizeof chunk);
        if (got <= 0) {
            close(output_);
            output_ = -1;
            continue;
        }
        pending_.append(chunk, static_cast<std::size_t>(got));
    }
}

int ChildProcess::wait(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    int status = exitStatus_;
    while (!reap(&status, false)) {
        if (Clock::now() >= deadline)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status;
}

int ChildProcess::stop(std::chrono::milliseconds grace) {
    if (pid_ <= 0)
        return exitStatus_;
    kill(pid_, SIGTERM);
    const int status = wait(grace);
    if (status != -1)
        return status;
    kill(pid_, SIGKILL);
    int killed = -1;
    reap(&killed, true);
    return killed;
}

} // namespace krqx::testsupport
