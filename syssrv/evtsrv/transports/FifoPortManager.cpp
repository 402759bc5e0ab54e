#include "syssrv/evtsrv/transports/FifoPortManager.h"

#include "syssrv/evtsrv/EventBehavior.h"
#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/UDebug.h"
#include "syssrv/evtsrv/memory/Convertor.h"
#include "syssrv/evtsrv/transports/FifoPort.h"
#include "syssrv/evtsrv/transports/SocketFrame.h"
#include "syssrv/evtsrv/transports/TransportHeader.h"
#include "syssrv/evtsrv/transports/TransportPayload.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace EvtSrv_vst_rack_qx {

unsigned int FifoPortManager::unique_id_counter = 0;

namespace {

constexpr int kSemKeyFirst = 1235;
constexpr int kSemKeyLast = 1363;
constexpr int kFrameCompletionMs = 1000;

int pid() {
    return static_cast<int>(getpid());
}

// Writes to a pipe whose reader has gone must fail with EPIPE instead of ending the process;
// the signal is blocked on this thread for the write and a pending one is taken back.
class PipeSignalGuard {
public:
    PipeSignalGuard() {
        sigemptyset(&set);
        sigaddset(&set, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &set, &old);
    }
    ~PipeSignalGuard() {
        if (broken) {
            const timespec zero{0, 0};
            sigtimedwait(&set, nullptr, &zero);
        }
        pthread_sigmask(SIG_SETMASK, &old, nullptr);
    }
    bool broken = false;

private:
    sigset_t set;
    sigset_t old;
};

} // namespace

FifoPortManager::FifoPortManager(EventPortManager* manager) : PortEntityManager(manager) {
    initFifo();
}

FifoPortManager::~FifoPortManager() {
    cleanupFifo();
}

bool FifoPortManager::isValidName(const char* name) {
    return name != nullptr && name[0] != '\0' && std::strchr(name, '/') == nullptr &&
           std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0 && std::strlen(name) <= 200;
}

std::string FifoPortManager::privateFolder() {
    const char* configured = std::getenv("EVTSRV_FIFO_DIR");
    std::string dir = configured != nullptr && configured[0] != '\0'
                          ? configured
                          : "/tmp/evtsrv-" + std::to_string(getuid());
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat st {};
    if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() ||
        (st.st_mode & 077) != 0) {
        UDebug::dumpError("Fifo:%s) unsafe folder (%s)\n", "dummy", dir.c_str());
        return {};
    }
    return dir;
}

std::string FifoPortManager::linkPath(const char* name, const char* suffix) const {
    return folder + "/" + name + suffix;
}

void FifoPortManager::initFifo() {
    folder = privateFolder();
    if (folder.empty())
        return;
    const std::string base =
        folder + "/" + std::to_string(getpid()) + "-" + std::to_string(unique_id_counter++);
    pipePath = base + ".fifo";
    keyPath = base + ".key";
    unlink(pipePath.c_str());
    unlink(keyPath.c_str());
    const int keyFd = open(keyPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (keyFd < 0 || mkfifo(pipePath.c_str(), 0600) != 0) {
        UDebug::dumpError("Fifo:%s) open FIFO (%s) failed %s\n", "dummy", pipePath.c_str(),
                          std::strerror(errno));
        if (keyFd >= 0)
            close(keyFd);
        return;
    }
    for (int k = pid() + kSemKeyFirst; k <= pid() + kSemKeyLast; ++k) {
        const int id = semget(k, 1, IPC_CREAT | IPC_EXCL | 0600);
        if (id < 0)
            continue;
        if (semctl(id, 0, SETVAL, 1) != 0) {
            UDebug::dumpError("Fifo:%s) semaphore_create failed! key = %d id = %d\n", "dummy", k,
                              id);
            semctl(id, 0, IPC_RMID);
            continue;
        }
        semKey = k;
        semId = id;
        break;
    }
    if (semId != SemId_Void && write(keyFd, &semKey, sizeof(semKey)) != sizeof(semKey))
        UDebug::dumpError("Fifo:%s) semaphore key write failed! err = %s\n", "dummy",
                          std::strerror(errno));
    close(keyFd);
    readFd = open(pipePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Our own write end keeps the pipe from reporting end of file between writers.
    ownWriteFd = readFd >= 0 ? open(pipePath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC) : -1;
}

void FifoPortManager::cleanupFifo() {
    for (int fd : {readFd, ownWriteFd}) {
        if (fd >= 0)
            close(fd);
    }
    readFd = ownWriteFd = -1;
    if (semId != SemId_Void && semctl(semId, 0, IPC_RMID) != 0)
        UDebug::dumpError("Fifo:%s) semaphore_delete failed! key = %d id = %d\n", "dummy", semKey,
                          semId);
    semId = SemId_Void;
    if (!pipePath.empty())
        unlink(pipePath.c_str());
    if (!keyPath.empty())
        unlink(keyPath.c_str());
}

PortEntity* FifoPortManager::createPort(EventPort* port, const char* name) {
    return new FifoPort(port, name, this);
}

bool FifoPortManager::canConnectPort(const char* server) {
    if (folder.empty() || !isValidName(server))
        return false;
    struct stat st {};
    return lstat(linkPath(server, ".fifo").c_str(), &st) == 0;
}

bool FifoPortManager::isExisting(const char* name) const {
    for (const auto& [id, port] : links) {
        if (std::strcmp(port->getName(), name) == 0)
            return true;
    }
    return false;
}

int FifoPortManager::makeLink(FifoPort* port, const char* name, bool isPublic) {
    if (readFd < 0 || !isValidName(name))
        return -1;
    const bool first = !isExisting(name);
    const std::uint32_t id = nextLinkId++;
    links[id] = port;
    auto link = [&](const char* suffix, const std::string& target) {
        const std::string path = linkPath(name, suffix);
        unlink(path.c_str());
        if (symlink(target.c_str(), path.c_str()) != 0)
            UDebug::dumpError("Fifo:%s) make symbolic link (%s) failed!\n", "dummy", path.c_str());
    };
    if (first)
        link(".fifo", pipePath);
    if (isPublic)
        link(".key", keyPath);
    return static_cast<int>(id);
}

void FifoPortManager::destroyLink(const char* name, std::uint32_t linkId, bool isPublic) {
    links.erase(linkId);
    // Only links that still lead to this manager are removed: another process may have taken
    // the name meanwhile.
    auto unlinkOwn = [&](const char* suffix, const std::string& target) {
        const std::string path = linkPath(name, suffix);
        char buffer[4096];
        const ssize_t n = readlink(path.c_str(), buffer, sizeof(buffer) - 1);
        if (n > 0 && target == std::string(buffer, static_cast<size_t>(n)))
            unlink(path.c_str());
    };
    if (!isExisting(name))
        unlinkOwn(".fifo", pipePath);
    if (isPublic)
        unlinkOwn(".key", keyPath);
}

int FifoPortManager::openFIFO(const char* peer) {
    if (folder.empty() || !isValidName(peer))
        return -1;
    const std::string path = linkPath(peer, ".fifo");
    const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        UDebug::dumpError("Fifo:%s) open FIFO (%s) failed %s\n", "dummy", path.c_str(),
                          std::strerror(errno));
        return -1;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISFIFO(st.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

void FifoPortManager::closeFIFO(int fd) {
    if (fd > 0)
        close(fd);
    delayed.erase(fd);
}

int FifoPortManager::semaphoreFromKey(int key) {
    if (key == SemKey_Void)
        return SemId_Void;
    // The owner created and set it; a peer never resets it.
    const int id = semget(key, 1, 0600);
    return id < 0 ? SemId_Void : id;
}

int FifoPortManager::getSemaphoreID(const char* peer) {
    if (folder.empty() || !isValidName(peer))
        return SemId_Void;
    const std::string path = linkPath(peer, ".key");
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        UDebug::dumpError("Fifo:%s) open key file (%s) failed %s\n", "dummy", path.c_str(),
                          std::strerror(errno));
        return SemId_Void;
    }
    int key = SemKey_Void;
    const bool ok = read(fd, &key, sizeof(key)) == sizeof(key);
    close(fd);
    return ok ? semaphoreFromKey(key) : SemId_Void;
}

void FifoPortManager::semaphore_p(int id) {
    if (id == SemId_Void)
        return;
    sembuf op{0, -1, SEM_UNDO};
    while (semop(id, &op, 1) != 0) {
        if (errno == EINTR)
            continue;
        UDebug::dumpError("FifoPortManager::%d) semaphore_p failed! id = %d err = %s\n", pid(), id,
                          std::strerror(errno));
        return;
    }
}

void FifoPortManager::semaphore_v(int id) {
    if (id == SemId_Void)
        return;
    sembuf op{0, 1, SEM_UNDO};
    if (semop(id, &op, 1) != 0)
        UDebug::dumpError("FifoPortManager::%d) semaphore_v failed! id = %d err = %s\n", pid(), id,
                          std::strerror(errno));
}

int FifoPortManager::preSelect(fd_set& set) {
    return selectOne(readFd, set);
}

int FifoPortManager::postSelect(fd_set& set) {
    return readyOne(readFd, set);
}

unsigned int FifoPortManager::readBytes(int fd, unsigned char* buffer, unsigned int length,
                                        bool started) {
    if (fd < 0)
        return EvtResult_NotConnected;
    unsigned int got = 0;
    while (got < length) {
        const ssize_t r = read(fd, buffer + got, length - got);
        if (r > 0) {
            got += static_cast<unsigned int>(r);
            continue;
        }
        if (r == 0) {
            UDebug::dumpError("!!! FifoPortManager::readData) pid = %d read fifo terminated = "
                              "EOF.\n",
                              pid());
            // No writer is left, and none can come back through this descriptor.
            close(fd);
            if (fd == readFd)
                readFd = -1;
            return EvtResult_FifoError;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            UDebug::dumpError("FifoPortManager::%d) read fifo err = %s\n", pid(),
                              std::strerror(errno));
            return EvtResult_FifoError;
        }
        if (got == 0 && !started)
            return EvtResult_NotConnected;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, kFrameCompletionMs) <= 0)
            return EvtResult_FifoError;
    }
    return EvtResult_Success;
}

unsigned int FifoPortManager::readData(int fd, unsigned char* buffer, unsigned int length) {
    return readBytes(fd, buffer, length, false);
}

void FifoPortManager::drainPipe() {
    unsigned char bytes[4096];
    while (readFd >= 0 && read(readFd, bytes, sizeof(bytes)) > 0) {
    }
}

unsigned int FifoPortManager::readEvent(int, MemoryHolder& holder) {
    if (readFd < 0)
        return EvtResult_NotConnected;
    pollfd p{readFd, POLLIN, 0};
    if (poll(&p, 1, 0) <= 0)
        return EvtResult_NotConnected;
    const unsigned int result = SocketFrame::readFrame(
        [&](unsigned char* buffer, unsigned int length, bool started) {
            return readBytes(readFd, buffer, length, started);
        },
        holder);
    if (result != EvtResult_Success && result != EvtResult_NotConnected) {
        // A refused frame leaves the pipe out of step; what is in it now is dropped.
        UDebug::dumpError("FifoPortManager::%d) read fifo err = %s\n", pid(), "frame refused");
        drainPipe();
        return EvtResult_FifoError;
    }
    return result;
}

unsigned int FifoPortManager::writeData(int fd, const unsigned char* data, unsigned int length) {
    PipeSignalGuard guard;
    const int error = writeAll(fd, data, length, ::write);
    if (error == 0)
        return EvtResult_Success;
    if (error == EPIPE) {
        guard.broken = true;
        UDebug::dumpError("Fifo write buffer broke : fd = %d\n", fd);
    }
    return EvtResult_FifoError;
}

unsigned int FifoPortManager::sendEvent(const char* name, const _port_info_t& peer,
                                        _event_type_t kind, unsigned int value, MemoryHolder* data,
                                        MemoryHolder* reply, unsigned int flags) {
    (void)name;
    if (peer.fd <= 0)
        return EvtResult_NotConnected;
    const MemoryHolder& source = data != nullptr ? *data : EventPort::emptyMem;
    MemoryHolder frame(source.getLength());
    TransportPayload::append(frame, source);
    TransportHeader::write(frame, 0, kind, peer.destination, peer.source, value, flags);
    if (kind == EvtTyp_Send && (flags & EvtBehave_CanDelay) != 0) {
        auto& held = delayed[peer.fd];
        held.insert(held.end(), frame.getData(), frame.getData() + frame.getLength());
        return EvtResult_Success;
    }
    auto held = delayed.find(peer.fd);
    if (held != delayed.end()) {
        std::vector<unsigned char> bytes;
        bytes.swap(held->second);
        delayed.erase(held);
        semaphore_p(peer.semId);
        writeData(peer.fd, bytes.data(), static_cast<unsigned int>(bytes.size()));
        semaphore_v(peer.semId);
    }
    eventPortManager->preSendEvent(reply != nullptr);
    semaphore_p(peer.semId);
    unsigned int result = writeData(peer.fd, frame.getData(), frame.getLength());
    semaphore_v(peer.semId);
    if (result == EvtResult_Success && reply != nullptr)
        result = eventPortManager->waitReturnEvent(*reply);
    eventPortManager->postSendEvent(reply != nullptr);
    return result;
}

void FifoPortManager::flush(int) {
    std::map<int, std::vector<unsigned char>> pending;
    pending.swap(delayed);
    for (auto& [fd, bytes] : pending) {
        if (!bytes.empty())
            writeData(fd, bytes.data(), static_cast<unsigned int>(bytes.size()));
    }
}

FifoPort* FifoPortManager::findLink(std::uint32_t id) {
    auto it = links.find(id);
    return it == links.end() ? nullptr : it->second;
}

FifoPort* FifoPortManager::findPublicPort(const std::string& name) {
    for (const auto& [id, port] : links) {
        if (port->isPublic() && name == port->getName())
            return port;
    }
    return nullptr;
}

FifoPort* FifoPortManager::findNamedPort(const std::string& name) {
    if (FifoPort* port = findPublicPort(name))
        return port;
    for (const auto& [id, port] : links) {
        if (name == port->getName())
            return port;
    }
    return nullptr;
}

FifoPort* FifoPortManager::findLeaving(MemoryHolder& holder, std::string& client) {
    FifoPort* port = findLink(TransportHeader::field(holder, TransportHeader::DestinationOffset));
    if (port == nullptr)
        return nullptr;
    holder.seek(EventHeaderSize, 0);
    return SocketFrame::decodeName(holder, client) ? port : nullptr;
}

unsigned int FifoPortManager::registerFromRequest(MemoryHolder& holder, bool deferred) {
    holder.seek(EventHeaderSize, 0);
    std::string client;
    std::string server;
    if (!SocketFrame::decodeName(holder, client) || !SocketFrame::decodeName(holder, server))
        return EvtResult_NotConnected;
    // Outside a wait any port with a link of that name may take the client; a public one first.
    FifoPort* port = deferred ? findPublicPort(server) : findNamedPort(server);
    if (port == nullptr) {
        UDebug::dumpError("FifoPortManager::execEvent:: can't find a sever port [ %s -> %s ].\n",
                          client.c_str(), server.c_str());
        return EvtResult_NotConnected;
    }
    MemoryHolder connectData(TransportPayload::HolderSize);
    TransportPayload::copyRest(holder, connectData);
    return port->registerPort(
        client, TransportHeader::field(holder, TransportHeader::DestinationOffset),
        static_cast<int>(TransportHeader::field(holder, TransportHeader::ValueOffset)), connectData,
        deferred ? &holder : nullptr);
}

unsigned int FifoPortManager::execEvent(MemoryHolder& holder) {
    const auto kind = TransportHeader::field(holder, TransportHeader::KindOffset);
    if (kind == EvtTyp_Connect)
        return registerFromRequest(holder, false);
    if (kind == EvtTyp_Disconnect) {
        std::string client;
        FifoPort* port = findLeaving(holder, client);
        return port != nullptr ? port->unregisterPort(client, nullptr) : EvtResult_NotConnected;
    }
    FifoPort* port = findLink(TransportHeader::field(holder, TransportHeader::DestinationOffset));
    return port != nullptr ? port->receive(holder) : EvtResult_NotConnected;
}

unsigned int FifoPortManager::execEventInSync(_event_type_t kind, MemoryHolder& holder) {
    if (kind == EvtTyp_Disconnect) {
        std::string client;
        FifoPort* port = findLeaving(holder, client);
        if (port == nullptr)
            return EvtResult_NotConnected;
        return handleInSync(
            port->getEventPort()->getDisconnectionLimitInSync(),
            [&] { port->unregisterPort(client, nullptr); }, [] {},
            [&] {
                TransportHeader::setKind(holder, EvtTyp_DisconnectLater);
                return EvtResult_Deferred;
            });
    }
    if (kind == EvtTyp_Connect) {
        holder.seek(EventHeaderSize, 0);
        std::string client;
        std::string server;
        FifoPort* port = nullptr;
        if (SocketFrame::decodeName(holder, client) && SocketFrame::decodeName(holder, server))
            port = findPublicPort(server);
        if (port == nullptr) {
            UDebug::dumpError("FifoPortManager::execEventInSync:: can't find a sever port [ %s -> "
                              "%s ].\n",
                              client.c_str(), server.c_str());
            return EvtResult_NotConnected;
        }
        // A refused requester's wait runs into its time-out.
        return handleInSync(
            port->getEventPort()->getConnectionLimitInSync(),
            [&] { registerFromRequest(holder, false); }, [] {},
            [&] { return registerFromRequest(holder, true); });
    }
    return EvtResult_NotConnected;
}

} // namespace EvtSrv_vst_rack_qx
