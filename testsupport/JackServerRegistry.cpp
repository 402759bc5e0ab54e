#include "testsupport/JackServerRegistry.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/sem.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace krqx::testsupport {

namespace {

// The table's layout in JACK 2 (its shared-memory registry header): a fixed header, then the
// server places, each a process id and a terminated name of up to 256 bytes. The header states its
// own sizes, which are checked before anything is written.
constexpr const char* kRegistryPath = "/dev/shm/jack-shm-registry";
constexpr key_t kRegistryLockKey = 0x282929;
constexpr std::uint32_t kMagic = 0x4a41434b; // "JACK"
constexpr std::size_t kServers = 8;
constexpr std::size_t kNameSize = 256 + 1;
struct Place {
    std::int32_t pid;
    char name[kNameSize];
};
struct Header {
    std::uint32_t magic;
    std::uint16_t protocol;
    std::int32_t type;
    std::uint32_t size;
    std::uint32_t headerLength;
    std::uint32_t entryLength;
    Place servers[kServers];
};
static_assert(offsetof(Header, servers) == 24 && sizeof(Place) == 264 && sizeof(Header) == 2136);

// JACK's lock of the table: one SysV semaphore, taken with undo so a test that dies holding it
// gives it back.
class RegistryLock {
public:
    RegistryLock() : id_(semget(kRegistryLockKey, 1, 0)) {
        if (id_ < 0)
            return;
        sembuf take{0, -1, SEM_UNDO};
        while (semop(id_, &take, 1) != 0) {
            if (errno != EINTR) {
                id_ = -1;
                return;
            }
        }
    }
    ~RegistryLock() {
        if (id_ < 0)
            return;
        sembuf give{0, 1, SEM_UNDO};
        semop(id_, &give, 1);
    }
    RegistryLock(const RegistryLock&) = delete;
    RegistryLock& operator=(const RegistryLock&) = delete;
    bool held() const { return id_ >= 0; }

private:
    int id_;
};

bool gone(pid_t pid) {
    return pid > 0 && kill(pid, 0) != 0 && errno == ESRCH;
}

// A place's name is "jack-<uid>:<server name>:"; the server's name, or nothing.
std::string serverName(const Place& place) {
    const std::string name(place.name, strnlen(place.name, kNameSize));
    const auto colon = name.find(':');
    if (colon == std::string::npos)
        return {};
    const auto end = name.find(':', colon + 1);
    return name.substr(colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1);
}

// Runs visit on each place of the table under its lock, if the table is as expected.
template <typename Visit> void eachPlace(Visit visit) {
    const int fd = open(kRegistryPath, O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat about {};
    if (fstat(fd, &about) != 0 || static_cast<std::size_t>(about.st_size) < sizeof(Header)) {
        close(fd);
        return;
    }
    void* mapped = mmap(nullptr, sizeof(Header), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    if (mapped == MAP_FAILED)
        return;
    auto* header = static_cast<Header*>(mapped);
    const RegistryLock lock;
    if (lock.held() && header->magic == kMagic &&
        header->size == static_cast<std::uint32_t>(about.st_size) &&
        header->headerLength == sizeof(Header)) {
        for (Place& place : header->servers)
            visit(place);
    }
    munmap(mapped, sizeof(Header));
}

} // namespace

std::vector<std::string> reclaimDeadServers(const std::string& prefix) {
    std::vector<std::string> freed;
    eachPlace([&](Place& place) {
        const std::string name = serverName(place);
        if (name.compare(0, prefix.size(), prefix) != 0 || !gone(place.pid))
            return;
        freed.push_back(name);
        std::memset(&place, 0, sizeof place);
    });
    return freed;
}

std::vector<std::string> registeredServers() {
    std::vector<std::string> names;
    eachPlace([&](const Place& place) {
        if (place.pid != 0)
            names.push_back(serverName(place));
    });
    return names;
}

} // namespace krqx::testsupport
