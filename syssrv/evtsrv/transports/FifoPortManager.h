#pragma once

#include "syssrv/evtsrv/PortEntityManager.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace EvtSrv_vst_rack_qx {

class FifoPort;

// The transport between processes of one machine and user through named pipes. Each manager
// owns one pipe and one System V semaphore that keeps its writers apart; a port name becomes
// reachable as a link "<name>.fifo" to the pipe of the manager that holds the port. Pipes,
// key files and links live in a private folder (mode 0700; EVTSRV_FIFO_DIR, else
// /tmp/evtsrv-<uid>); files are created 0600 and the process umask is left alone. Port names
// that would leave the folder are refused.
class FifoPortManager : public PortEntityManager {
public:
    static constexpr int SemId_Void = -1;
    static constexpr int SemKey_Void = -1;
    // Taken once per manager to name its files.
    static unsigned int unique_id_counter;

    // A peer as an entity sees it.
    struct _port_info_t {
        int fd = 0;
        int semId = SemId_Void;
        std::uint32_t destination = 0;
        std::uint32_t source = 0;
        std::string name;
    };

    explicit FifoPortManager(EventPortManager* manager);
    ~FifoPortManager() override;

    _PortEntityKind getPortEntityKind() const override { return PortEntityKind_Fifo; }
    PortEntity* createPort(EventPort* port, const char* name) override;
    // A link of that name exists in the folder.
    bool canConnectPort(const char* server) override;
    int preSelect(fd_set& set) override;
    int postSelect(fd_set& set) override;
    // Reads length bytes from fd: 1 when all arrived, 15 when none was there, 10 on an error or
    // at end of file, where fd is closed (the manager's own pipe is then read no more).
    unsigned int readData(int fd, unsigned char* buffer, unsigned int length) override;
    // One frame when the pipe has data (15 otherwise); a refused frame empties the pipe.
    unsigned int readEvent(int fd, MemoryHolder& holder) override;
    bool canReadMultipleEvent() override { return false; }
    unsigned int execEvent(MemoryHolder& holder) override;
    unsigned int execEventInSync(_event_type_t kind, MemoryHolder& holder) override;
    void flush(int how) override;

    // False for names that are empty, "." or "..", or hold "/".
    static bool isValidName(const char* name);
    // The folder, created 0700 when missing; empty when it is unsafe (not ours, open to others,
    // a link).
    static std::string privateFolder();

    // Makes the link(s) of name unless another port of this manager has it; returns the port's
    // link id, or -1 when a link cannot be made.
    int makeLink(FifoPort* port, const char* name, bool isPublic);
    void destroyLink(const char* name, std::uint32_t linkId, bool isPublic);
    bool isExisting(const char* name) const;

    // A write end to the pipe behind the link of name; -1 on failure.
    int openFIFO(const char* peer);
    void closeFIFO(int fd);
    // The semaphore of the manager behind the key link of name; SemId_Void when unknown.
    int getSemaphoreID(const char* peer);
    int semaphoreFromKey(int key);
    void semaphore_p(int semId);
    void semaphore_v(int semId);
    unsigned int writeData(int fd, const unsigned char* data, unsigned int length);
    // Writes one event to peer; kind 8 with EvtBehave_CanDelay is held back until the next
    // event to that peer or flush. With a reply waits for it.
    unsigned int sendEvent(const char* name, const _port_info_t& peer, _event_type_t kind,
                           unsigned int value, MemoryHolder* data, MemoryHolder* reply,
                           unsigned int flags);

    int getSemaphoreKey() const { return semKey; }
    int getSemaphoreId() const { return semId; }
    bool isReady() const { return readFd >= 0; }
    const std::string& getFolder() const { return folder; }

private:
    void initFifo();
    void cleanupFifo();
    std::string linkPath(const char* name, const char* suffix) const;
    unsigned int readBytes(int fd, unsigned char* buffer, unsigned int length, bool started);
    void drainPipe();
    unsigned int registerFromRequest(MemoryHolder& holder, bool deferred);
    FifoPort* findLink(std::uint32_t id);
    FifoPort* findPublicPort(const std::string& name);
    // A public port of that name, else any port of this manager with that name.
    FifoPort* findNamedPort(const std::string& name);
    // The entity a disconnection request addresses, with the leaving client's name read into
    // client; null when either is missing.
    FifoPort* findLeaving(MemoryHolder& holder, std::string& client);

    std::map<std::uint32_t, FifoPort*> links;
    // Bytes held back per peer descriptor.
    std::map<int, std::vector<unsigned char>> delayed;
    std::uint32_t nextLinkId = 0;
    std::string folder;
    std::string pipePath;
    std::string keyPath;
    int semKey = SemKey_Void;
    int semId = SemId_Void;
    int readFd = -1;
    int ownWriteFd = -1;
};

} // namespace EvtSrv_vst_rack_qx
