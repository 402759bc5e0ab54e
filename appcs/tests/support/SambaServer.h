/*
 * Runs a private smbd process for the lifetime of one object, so that a test can speak SMB to a
 * real server. The constructor works in a fixed order: folders under a temporary base, account and
 * password, port, configuration file, password database and last the process, since the later
 * steps use what the earlier ones stored. Teardown ends the process group, then the helpers, and
 * deletes the folders last. The path of the configuration file ties it together: pdbedit and smbd
 * are both given it, and leftover helpers are recognised by it.
 */
#pragma once

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <pwd.h>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Passed to posix_spawnp, so that smbd inherits this process's environment.
extern char** environ;

namespace AppcsTest {

// A real smbd from Debian's samba, started for a test on 127.0.0.1 with a configuration, port,
// state folders and password database of its own, one disk share "music", one hidden share and
// one user (this process's user, whom smbd needs as a system account) with a fresh password.
// No system service is touched. The destructor stops it, whatever the test did.
class SambaServer {
public:
    SambaServer() {
        // mkdtemp writes the unique suffix over the six X's, so the pattern has to be a writable
        // array.
        char pattern[] = "/tmp/krqx-smb-XXXXXX";
        base_ = ::mkdtemp(pattern);
        for (const char* folder :
             {"run", "lock", "state", "cache", "private", "ncalrpc", "music"}) {
            std::filesystem::create_directories(base_ / folder);
        }
        // getpwuid gives null for a user id without an account entry; the name is then left empty.
        const passwd* account = ::getpwuid(::geteuid());
        user_ = account != nullptr ? account->pw_name : "";
        password_ = freshPassword();
        port_ = freePort();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before pdbedit and smbd read it. Both shares lead to the same folder, but
        // hidden$ keeps Samba's read-only default, and its trailing $ leaves it out of share
        // listings.
        std::ofstream(config()) << "[global]\n"
                                << "  workgroup = KRQXTEST\n"
                                << "  server role = standalone server\n"
                                << "  interfaces = 127.0.0.1\n"
                                << "  bind interfaces only = yes\n"
                                << "  smb ports = " << port_ << "\n"
                                << "  disable netbios = yes\n"
                                << "  server min protocol = SMB2\n"
                                << "  pid directory = " << (base_ / "run").string() << "\n"
                                << "  lock directory = " << (base_ / "lock").string() << "\n"
                                << "  state directory = " << (base_ / "state").string() << "\n"
                                << "  cache directory = " << (base_ / "cache").string() << "\n"
                                << "  private dir = " << (base_ / "private").string() << "\n"
                                << "  ncalrpc dir = " << (base_ / "ncalrpc").string() << "\n"
                                << "  log file = " << (base_ / "log.%m").string() << "\n"
                                << "  passdb backend = tdbsam:"
                                << (base_ / "private" / "passdb.tdb").string() << "\n"
                                << "  load printers = no\n"
                                << "  printcap name = /dev/null\n"
                                << "  disable spoolss = yes\n"
                                << "[music]\n  path = " << (base_ / "music").string()
                                << "\n  read only = no\n"
                                << "[hidden$]\n  path = " << (base_ / "music").string() << "\n";
        // A failed assertion in setPassword returns from that method alone, so start still runs
        // after it.
        setPassword(password_);
        start();
    }
    ~SambaServer() {
        stop();
        // The error_code overload keeps a failed deletion from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(base_, ignored);
    }
    // A copy would signal the same process and delete the same folders a second time.
    SambaServer(const SambaServer&) = delete;
    SambaServer& operator=(const SambaServer&) = delete;

    // True once the server takes connections on its port.
    bool running() const { return running_; }
    unsigned int port() const { return port_; }
    const std::string& user() const { return user_; }
    const std::string& password() const { return password_; }
    std::filesystem::path share() const { return base_ / "music"; }

    // Changes the user's password in the server's database (pdbedit reads it from its input).
    void setPassword(const std::string& password) {
        // The password is written twice because pdbedit -t reads it and its repetition as two
        // lines. It stands between single quotes in a shell command, so it must not contain one.
        const std::string command = "printf '%s\\n%s\\n' '" + password + "' '" + password +
                                    "' | pdbedit -s " + config() + " -a -t -u " + user_ +
                                    " >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << "pdbedit could not set the test login";
    }

private:
    std::string config() const { return (base_ / "smb.conf").string(); }

    static std::string freshPassword() {
        std::random_device random;
        // Letters alone need no escaping in the command that setPassword builds.
        std::string password = "Pw";
        for (int i = 0; i < 12; ++i) {
            password += static_cast<char>('a' + random() % 26);
        }
        return password;
    }

    // A port the kernel just gave out on the loopback address.
    static unsigned int freePort() {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0 in the zeroed address, which asks the kernel to choose one; getsockname
        // then fills in the choice. The socket is closed so that smbd can bind the number itself.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(s);
        // The number arrives in network byte order: the bytes 0xC3 0x50 stand for 50000.
        return ntohs(address.sin_port);
    }

    // Makes one connection and drops it at once, so start can call it repeatedly as a probe.
    bool accepts() const {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port_));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool connected =
            ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(s);
        return connected;
    }

    void start() {
        const std::string configOption = "--configfile=" + config();
        // The array points into configOption, which must live until the spawn has returned. With
        // --foreground smbd does not detach, so pid_ stays the server's own process and stop can
        // wait for it.
        const char* argv[] = {"smbd", "--foreground", "--no-process-group", configOption.c_str(),
                              nullptr};
        // A process group of its own (smbd keeps the one it is given), which smbd signals as a
        // whole when it ends.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        // Group 0 means a new group numbered like the child's pid, which is what lets stop signal
        // -pid_ without hitting the test process.
        posix_spawnattr_setpgroup(&attributes, 0);
        const int spawned =
            ::posix_spawnp(&pid_, "smbd", nullptr, &attributes, const_cast<char**>(argv), environ);
        posix_spawnattr_destroy(&attributes);
        // posix_spawnp reports an error through its return value. After a failure the pid is not
        // meaningful, so -1 is put back and stop has nothing to signal.
        if (spawned != 0) {
            pid_ = -1;
            ADD_FAILURE() << "smbd could not be started";
            return;
        }
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The probe comes before the clock check, so at least one attempt is made, and running_
        // keeps the result of the last one.
        while (!(running_ = accepts()) && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_TRUE(running_) << "smbd did not take connections on port " << port_;
    }

    void stop() {
        // Covers a start that failed: negating a pid_ of -1 below would address process 1.
        if (pid_ <= 0) {
            return;
        }
        ::kill(-pid_, SIGTERM);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int status = 0;
        // With WNOHANG, 0 means the child still runs; its pid or -1 ends the loop. A child that
        // outlasts ten seconds is killed and then collected by a blocking wait, so no zombie
        // remains.
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > limit) {
                ::kill(-pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Once collected, the number may be given to another process, so it is forgotten.
        pid_ = -1;
        stopHelpers();
    }

    // smbd starts its RPC helpers (samba-dcerpcd and its workers) on demand, in a session of
    // their own, so they outlive the group signalled above; they are found by this server's
    // configuration on their command lines.
    void stopHelpers() const {
        for (pid_t helper : helpers()) {
            ::kill(helper, SIGTERM);
        }
        // The helpers are not children of this process, so waitpid cannot follow them; the process
        // list is read again until none is left or five seconds have passed.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!helpers().empty() && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        for (pid_t helper : helpers()) {
            ::kill(helper, SIGKILL);
        }
    }

    std::vector<pid_t> helpers() const {
        // The whole argument is compared, and the base folder's name is unique, so servers of
        // other tests do not match.
        const std::string option = "--configfile=" + config();
        std::vector<pid_t> found;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator("/proc", ignored)) {
            const std::string name = entry.path().filename().string();
            // Processes are the entries of /proc with purely numeric names, which also makes the
            // stol below succeed.
            if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) {
                continue;
            }
            // The arguments in cmdline are separated by NUL bytes. A process that ended since the
            // listing gives a stream that fails to open, and the loop is skipped.
            std::ifstream file(entry.path() / "cmdline", std::ios::binary);
            std::string argument;
            while (std::getline(file, argument, '\0')) {
                if (argument == option) {
                    found.push_back(static_cast<pid_t>(std::stol(name)));
                    break;
                }
            }
        }
        return found;
    }

    std::filesystem::path base_;
    std::string user_;
    std::string password_;
    unsigned int port_ = 0;
    pid_t pid_ = -1;
    bool running_ = false;
};

} // namespace AppcsTest
