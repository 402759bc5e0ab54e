#pragma once

#include "syssrv/tests/support/TransportTestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

namespace transport_test {

// The transport of that kind in m, or null.
template <class Transport> Transport* transportOf(EventPortManager& m, unsigned int kind) {
    for (unsigned int i = 0; i < m.getServerPortEntitiesSum(); ++i) {
        if (m.getPortEntityManager(i)->getPortEntityKind() == kind)
            return static_cast<Transport*>(m.getPortEntityManager(i));
    }
    return nullptr;
}

// The client side of a talk between two processes with the server port named server, in a
// manager of its own: connects as client with connect data 41 (42 answered), sends 7 as a
// synchronous type 5 (14 answered) and a type 6, runs its loop until the server's type 9 has
// come, and disconnects. The result names the first step that failed, 0 when none did.
inline int talkToServer(const char* server, const char* client) {
    EventPortManager b;
    EchoPort port(&b);
    MemoryHolder connectData(996);
    connectData.writeU32(41);
    if (port.connect(server, client, &connectData) != 1)
        return 10;
    std::uint32_t answer = 0;
    if (!connectData.readU32(answer) || !connectData.readU32(answer) || answer != 42)
        return 11;
    MemoryHolder data(996), reply(996);
    data.writeU32(7);
    if (port.sendServerPort(5, &data, &reply, 0) != 1)
        return 12;
    if (!reply.readU32(answer) || answer != 14)
        return 13;
    if (port.sendServerPort(6, nullptr, nullptr, 0) != 1)
        return 14;
    // The server answers type 6 with an event of its own; this process runs its loop to
    // receive it.
    b.lock();
    for (int i = 0; i < 500 && port.received == 0; ++i)
        b.receiveEvent(10);
    b.unlock();
    if (port.snapshot() != std::vector<std::string>{std::string(server) + ":9:0"})
        return 15;
    if (port.disconnect(nullptr) != 1)
        return 16;
    return 0;
}

// The server side of that talk: every type 6 is answered with a type 9 to the first client.
inline void answerSixWithNine(EchoPort& server) {
    server.onReceive = [&server](const char*, unsigned int type) {
        if (type == 6)
            server.sendClientPort(0, 9, nullptr, nullptr, 0);
    };
}

// A child process, forked at construction (before the test starts any thread), that waits for
// a value from this process and exits with run(value); 2 when none comes.
template <class Value> class ForkedChild {
public:
    template <class Run> explicit ForkedChild(Run run) {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            close(fds[1]);
            Value value{};
            if (read(fds[0], &value, sizeof(value)) != ssize_t(sizeof(value)))
                _exit(2);
            _exit(run(value));
        }
        close(fds[0]);
        toChild = fds[1];
    }
    ~ForkedChild() {
        if (toChild >= 0)
            close(toChild);
        // A child that never ended is not left behind: it would keep the test's output open.
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    ForkedChild(const ForkedChild&) = delete;
    ForkedChild& operator=(const ForkedChild&) = delete;

    bool started() const { return pid > 0 && toChild >= 0; }
    // Lets the child run with value.
    bool go(const Value& value) {
        return write(toChild, &value, sizeof(value)) == ssize_t(sizeof(value));
    }
    // Waits up to a minute for the child to end; its wait status, -1 when it cannot be waited
    // for or did not end in time (it is killed then, so a hung child fails the test by name).
    int finish() {
        int status = -1;
        for (int waited = 0; pid > 0 && waited < 6000; ++waited) {
            const pid_t ended = waitpid(pid, &status, WNOHANG);
            if (ended == pid) {
                pid = -1;
                return status;
            }
            if (ended < 0)
                return -1;
            usleep(10000);
        }
        return -1;
    }

private:
    pid_t pid = -1;
    int toChild = -1;
};

} // namespace transport_test
