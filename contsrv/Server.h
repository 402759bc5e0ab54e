#pragma once

#include "contsrv/ContSrvResult.h"
#include "contsrv/ContentTypes.h"
#include "contsrv/Interface.h"
#include "syssrv/utilsrv/Thread.h"
#include "syssrv/utilsrv/ThreadSynchronization.h"

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ContSrv_vst_rack_qx {

class Data;
class GenericWaveFile;
class PresetContentsTable;
class ProjectFile;
class StorageDeviceManager;
class WaveformData;

// The content server: the server form of Interface. It owns the content model, publishes
// "Port_ContentsService" and answers the service's requests on the sender's thread, inside its
// send; the sender holds the event-port manager's mutex, so requests run one at a time. Long
// jobs go to a single save/load thread that takes that mutex for every event it sends and every
// model change it makes.
//
// The platform's work is done by the porting hooks (virtual, below); their base versions do no
// work, and a derived server fills them. Clients recorded by name ("Port_MmsWork",
// "Port_CmsWork") and the clients of queued jobs are found again by port name whenever the
// server sends to them, because client indexes are renumbered as clients come and go.
class Server : public Interface {
public:
    class Parameter;
    template <typename FileType> class DataTypeParameter;
    class LoadWaveParameter;
    class SaveWaveParameter;
    class HostListParameter;
    class SharedDirectoryListParameter;
    class FormatParameter;

    // A container opened by a request; the deleter is chosen where the container is created.
    using OpenProject = std::unique_ptr<ProjectFile, void (*)(ProjectFile*)>;

    // The seven sizes are the user tables' slot counts; the work area is userRoot +
    // "/contents/current/", the storage area userRoot + "/contents/storage/", the preset
    // contents presetRoot + "/contents/". Builds the tables from the work area, the storage
    // device list from the hot-plug log, and starts the save/load thread. Call it with the
    // event-port manager's mutex held.
    Server(EvtSrv_vst_rack_qx::EventPortManager* manager, unsigned int multiTemplates,
           unsigned int masters, unsigned int performances, unsigned int waveforms,
           unsigned int arpeggios, unsigned int patterns, unsigned int songs,
           char const* presetRoot, char const* userRoot, bool local);
    // Runs the jobs queued so far, stops the thread, then tears the service down. Must not be
    // called while holding the manager's mutex if a queued job needs it.
    ~Server() override;

    // Dispatches one request: 1 when a handler ran; 15 for a type without a handler or a
    // payload that does not hold the request's fields (nothing is changed then, and a reply
    // holder gets the failure in the reply's first field).
    unsigned int receiveMain(const char* sender, unsigned int type,
                             EvtSrv_vst_rack_qx::MemoryHolder* request,
                             EvtSrv_vst_rack_qx::MemoryHolder* reply) override;
    // Records the clients named "Port_MmsWork" and "Port_CmsWork" and greets them.
    void setClientPortIndex(unsigned int index, char const* clientName) override;

    // Sends an SMF request (70 to 73) to the "Port_MmsWork" client: 15 when it never
    // connected, else the send's result.
    unsigned int sendEventToMmsClientPort(unsigned int type, unsigned int clientIndex,
                                          unsigned int requestId, char const* path,
                                          unsigned int first, unsigned int second);
    using Interface::getWorkDirectory;
    // out := work area + the type's subdirectory name.
    void getWorkDirectory(std::string& out, _ContType type);
    // Reads the version file (the store holds none, so the versions stay empty); 1.
    unsigned int readFirmwareVersion();
    // The identify version of the number on the version file's fourth line.
    static unsigned char identifyVersionFromNumber(long number);

    // Porting hooks with their base results; a derived server overrides them.
    virtual unsigned int convertFromKoralLX(_ContType type, Data& source, Data& destination);
    virtual unsigned int convertFromKoralVT(_ContType type, Data& source, Data& destination);
    virtual unsigned int convertFromKoralVTWaveform(Data& source, WaveformData& destination);
    virtual unsigned int exchangeWaveformNumber(Data& voice,
                                                std::map<unsigned int, unsigned int> const& map);
    virtual unsigned int exchangeVoiceName(Data& voice, char const* name);
    virtual bool isUserVoiceInPerformance(Data& performance);
    // The two keybank wave-description hooks join with the project container, whose wave
    // description record they exchange.
    virtual unsigned int sendWaveImageToMemory(void* data, unsigned int size, unsigned int waveId,
                                               unsigned int offset);
    virtual unsigned int receiveWaveImageFromMemory(void* data, unsigned int size,
                                                    unsigned int waveId, unsigned int offset);
    virtual unsigned int mountSharedDirectory(char const* host, char const* share,
                                              char const* mountRoot, char const* user,
                                              char const* password);
    virtual unsigned int remountSharedDirectory(char const* mountDirectory);
    virtual unsigned int unmountSharedDirectory(char const* host, char const* share,
                                                char const* mountRoot);
    virtual unsigned int getHostList(std::vector<std::string>& hosts);
    virtual unsigned int getSharedDirectoryList(char const* host, char const* user,
                                                char const* password,
                                                std::vector<std::string>& shares);
    virtual unsigned int getStorageDeviceCapacity(char const* path, unsigned int& total,
                                                  unsigned int& free);
    virtual unsigned int executeStorageDeviceFormat(char const* devicePath,
                                                    char const* volumeLabel);
    // Appends the file-list element of directory + name (projects, sample and MIDI files,
    // directories, links); 1 when one was appended, else the lstat failure or 15 with nothing
    // written. A derived server calls it first and adds its own kinds only when it declined.
    virtual unsigned int encodeFileListElement(EvtSrv_vst_rack_qx::MemoryHolder& holder,
                                               std::string const& directory, char const* name);
    // A container for a project file path; null when the path is no project file of a known
    // kind, with result untouched. This build has no container reader yet: a path with one of
    // our own project extensions is refused with 35 rather than reported as opened.
    virtual ProjectFile* createProjectFile(char const* path, unsigned int openMode,
                                           unsigned int requestId, _ContSrvResult& result);
    virtual unsigned int loadWaveImage(unsigned int clientIndex, GenericWaveFile* file,
                                       unsigned int firstWaveId, unsigned int secondWaveId,
                                       unsigned int value1, unsigned int value2,
                                       unsigned int value3);
    virtual unsigned int saveWaveImage(unsigned int clientIndex, GenericWaveFile* file,
                                       unsigned int waveformNumber, unsigned int keybankNumber,
                                       unsigned int& progress);
    virtual unsigned int getDimmSize();
    virtual unsigned int getUnusedDimmSize();
    virtual void clearDimm();
    virtual unsigned int getWaveId(unsigned int size);
    virtual unsigned int getWaveAddress(unsigned int waveId);
    virtual unsigned int getWaveSize(unsigned int waveId);
    virtual void releaseWaveId(unsigned int waveId);
    virtual unsigned int reflectNetworkSetup(bool flag);
    virtual unsigned int restartUsbDriver();
    virtual unsigned int initializeHBusDriver();

    // Save/load thread. The body of the thread; ends at the stop item.
    static void* saveLoadThread(void* server);
    // Appends an item (owned by the queue from now on) and wakes the thread; never waits for
    // the running job.
    void wakeupSaveLoadThread(Parameter* item);
    // The next request id (the first is 1). Call with the manager's mutex held.
    unsigned int takeRequestId();
    // Enters requestId in the running set and queues the job that will end it. Call with the
    // manager's mutex held.
    void queueRequest(Parameter* item, unsigned int requestId);
    // True when a cancel was asked for the id. Takes the manager's mutex itself.
    bool getCancelFlag(unsigned int requestId);
    // Progress reports to a client. lock says the caller does not hold the manager's mutex yet.
    // A final value takes the id out of the running and cancel sets.
    void sendLoadProgress(unsigned int clientIndex, unsigned int requestId, unsigned int progress,
                          _ContSrvResult result, unsigned int value, bool lock);
    void sendSaveProgress(unsigned int clientIndex, unsigned int requestId, unsigned int progress,
                          _ContSrvResult result, bool lock);
    // The same, addressed to the client that queued item (found by its port name).
    void sendLoadProgress(Parameter const& item, unsigned int requestId, unsigned int progress,
                          _ContSrvResult result, unsigned int value, bool lock);
    void sendSaveProgress(Parameter const& item, unsigned int requestId, unsigned int progress,
                          _ContSrvResult result, bool lock);
    // EvtTyp_PostLoadWaveform to the "Port_CmsWork" client (to every client when it never
    // connected), under the manager's mutex.
    void sendPostLoadWaveformEvent();
    // True while a load or save is queued or running. Call with the manager's mutex held.
    bool isLoadOrSaveRunning() const { return !runningSet.empty(); }

    // Content tables. Writes a user table (types 1 to 8) from the model and sends
    // EvtTyp_UpdateContents with the type to every client (under the manager's mutex when lock
    // is set); any other type does nothing.
    void overwriteConfiguration(_ContType type, bool lock);
    // Adds the records of a table file to a user table, stopping at the first refused record.
    void reloadConfiguration(_ContType type, std::string const& path);
    // Writes the records of a table file into a preset table; records beyond its end are
    // ignored.
    void reloadConfiguration(PresetContentsTable& table, std::string const& path);
    // Favourite flags of the preset voices from "favorite.fvt"; flags the file does not cover
    // are cleared.
    void reloadFavoriteFile();
    // Every user table and the favourite flags from the work area again; sends nothing.
    void reloadAllConfiguration();

    // Removals used when the tables are rebuilt. Every content of a type (its table file and
    // data files leave the store); every sample voice; one data file of the work area; the undo
    // directory of a type (for patterns and songs the voices' one too).
    unsigned int removeContentAll(_ContType type, bool flag);
    unsigned int removeSampleVoiceContent();
    unsigned int removeDataFile(std::string const& relativePath);
    unsigned int clearUndoDirectory(_ContType type);

    StorageDeviceManager* getStorageDeviceManager() const { return storageDeviceManager.get(); }
    const std::string& getWorkDirectoryPath() const { return workDirectory; }
    const std::string& getStorageDirectoryPath() const { return storageDirectory; }
    unsigned int getMmsClientIndex() const { return mmsClientIndex; }
    unsigned int getCmsClientIndex() const { return cmsClientIndex; }
    unsigned int getLastSampleVoice() const { return lastSampleVoice; }

protected:
    // Request handlers of this server (request read from offset 28, reply optional).
    void cancelLoad(EvtSrv_vst_rack_qx::MemoryHolder& request,
                    EvtSrv_vst_rack_qx::MemoryHolder* reply);
    void cancelSave(EvtSrv_vst_rack_qx::MemoryHolder& request,
                    EvtSrv_vst_rack_qx::MemoryHolder* reply);
    void closeProject(EvtSrv_vst_rack_qx::MemoryHolder& request,
                      EvtSrv_vst_rack_qx::MemoryHolder* reply);
    // Queues the stop item and waits for the thread to run every job queued before it. A
    // derived server whose hooks the jobs call stops the thread in its own destructor; later
    // calls do nothing.
    void stopSaveLoadThread();
    // Enters an opened container under its id (the project open request does this).
    void addOpenProject(unsigned int projectId, OpenProject project);
    bool isProjectOpen(unsigned int projectId) const { return openProjects.contains(projectId); }

    // Jobs of the network and storage requests, run on the save/load thread; each returns the
    // result of its notification.
    unsigned int getHostList(HostListParameter const& item);
    unsigned int getSharedDirectoryList(SharedDirectoryListParameter const& item);
    unsigned int executeStorageDeviceFormat(FormatParameter const& item);

private:
    struct Dispatch;
    friend struct Dispatch;

    // The current index of the client that queued item, or of a recorded named client.
    // Call with the manager's mutex held.
    unsigned int clientIndexOf(Parameter const& item) const;
    // The same, taking the manager's mutex for the look-up (save/load thread).
    unsigned int currentClientIndex(Parameter const& item);
    unsigned int namedClientIndex(char const* name, bool recorded) const;
    // Sends type with payload to a recorded named client, or to every client when that client
    // never connected. Call with the manager's mutex held.
    unsigned int sendToNamedClient(char const* name, bool recorded, unsigned int type,
                                   EvtSrv_vst_rack_qx::MemoryHolder* payload);
    unsigned int cancelRequest(EvtSrv_vst_rack_qx::MemoryHolder& request);
    void finishRequest(unsigned int requestId, unsigned int progress);
    // Runs one item on the save/load thread; true for the stop item.
    bool runItem(Parameter* item);
    void runSaveWave(SaveWaveParameter* item);
    void runLoadWave(LoadWaveParameter* item);
    void buildTables(std::string const& presetContents);

    unsigned int mmsClientIndex = EvtSrv_vst_rack_qx::EvtPortIndex_Max;
    unsigned int cmsClientIndex = EvtSrv_vst_rack_qx::EvtPortIndex_Max;
    unsigned int requestIdCounter = 0;
    std::map<unsigned int, OpenProject> openProjects;
    std::string workDirectory;
    std::string storageDirectory;
    std::unique_ptr<StorageDeviceManager> storageDeviceManager;
    unsigned int lastSampleVoice = 0xFFFFFFFFu;
    std::unique_ptr<UtilSrv_vst_rack_qx::Thread> saveLoadThreadObject;
    UtilSrv_vst_rack_qx::ThreadSynchronization queueLock;
    std::set<unsigned int> runningSet;
    std::set<unsigned int> cancelSet;
    std::deque<Parameter*> queue;
};

} // namespace ContSrv_vst_rack_qx
