#pragma once

#include "contsrv/content/ContSrvResult.h"
#include "contsrv/content/ContentTypes.h"
#include "contsrv/content/Interface.h"
#include "contsrv/project/LoadType.h"
#include "contsrv/project/ProjectFile.h"
#include "contsrv/server/ServerProjectFileHost.h"
#include "syssrv/utilsrv/Thread.h"
#include "syssrv/utilsrv/ThreadSynchronization.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct stat;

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
    class LoadProjectParameter;
    class SaveProjectParameter;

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
    // Appends one file-list element: kind, name, then the permission bits, owner, group, size
    // and the three times of info.
    static void writeFileListElement(EvtSrv_vst_rack_qx::MemoryHolder& holder, unsigned int kind,
                                     char const* name, struct stat const& info);
    // A container for a project file path whose extension is one of this series' project
    // extensions (any case); opened for reading, the file is read and checked at once. Null with
    // result untouched for any other path, and null with the container's failure in result when
    // it refused the file; otherwise result is 1 and the caller owns the container.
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
    // Enters requestId in the running set, records it on the item and queues the job that will
    // end it: the job leaves the set with exactly one final report, sent by the thread when the
    // job's hook sent none. Call with the manager's mutex held.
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
    // data files leave the store); every sample voice; one data file of the work area (never
    // more: a path ending in the store's prefix wildcard '*', or none, removes nothing); the
    // undo directory of a type (for patterns and songs the voices' one too).
    unsigned int removeContentAll(_ContType type, bool flag);
    unsigned int removeSampleVoiceContent();
    unsigned int removeDataFile(char const* relativePath);
    unsigned int clearUndoDirectory(_ContType type);

    // The model id of a content: voices by content number (the first voice node in child-id
    // order that carries it), every other type as Interface::getContentId.
    unsigned int getContentId(_ContType type, unsigned int number);

    // Removal of one content by number: its data files (a pattern's or song's companions too)
    // leave the store and its slot returns to its initial entry; a waveform first releases its
    // waves. 1 when there is nothing to remove. The content table is not rewritten.
    unsigned int removeContent(_ContType type, unsigned int number);
    // Every voice numbered first to last, in child-id order: removed, or moved into the voice
    // undo directory when toUndo is set. Stops at the first failure.
    unsigned int removeVoiceContent(unsigned int first, unsigned int last, bool toUndo);
    using Interface::removeVoiceContent;

    // Undo directories (type subdirectory + "undo/"): a content moved there is listed in the
    // directory's table ".config" and its files lie there under their own names, until the
    // directory is restored or cleared. The work area may live in the in-memory store or on the
    // file system; files are moved, listed and removed in whichever layer holds them.
    unsigned int moveToUndoDirectory(_ContType type, unsigned int number);
    void moveContentToUndoDirectory(_ContType type, _ContentInfo const& info);
    unsigned int moveToUndoDirectoryAll(_ContType type);
    // Takes every record and file back; for patterns and songs their voices too. 55 when the
    // directory does not exist.
    unsigned int restoreUndoDirectory(_ContType type);

    // Directory wipes on the file system; the directory path ends in '/'. Symbolic links are
    // removed, never followed. removeAll empties the directory (subdirectories go too);
    // removeAllFile removes files and, when recursive, empties subdirectories (which stay);
    // removeTemporaryFile does the same for files without an extension only. First failure
    // returned, else 1.
    unsigned int removeAll(std::string const& directory);
    unsigned int removeAllFile(std::string const& directory, bool recursive);
    unsigned int removeTemporaryFile(std::string const& directory, bool recursive);

    // Project loading. Prepares a load on the delivery thread (entries chosen by the load type,
    // voices and waveforms renumbered and checked against the limits, replaced contents
    // removed) and queues it; 1 when queued, else the failure and nothing queued (removals
    // already made stay). The container is deleted on failure when owns is set.
    unsigned int executeLoadContent(unsigned int clientIndex, ProjectFile* container,
                                    unsigned int requestId, _LoadType loadType,
                                    _LoadSystemType systemType, unsigned int source,
                                    unsigned int destination, bool owns);
    unsigned int setLoadContentMap(LoadProjectParameter& item, _ContType type,
                                   unsigned int& destination, unsigned int source);
    unsigned int setLoadContentMapMulti(LoadProjectParameter& item, _ContType type,
                                        unsigned int destinationFirst, unsigned int sourceFirst,
                                        unsigned int sourceLast);
    unsigned int setLoadContentMapRelated(LoadProjectParameter& item,
                                          std::vector<ProjectFile::EntryElement>& voices);
    // 33 when the mixing voices, 34 when the sample voices of the list together with those of
    // the model that the load keeps exceed their capacity; 39 without model; else 1.
    template <typename T>
    unsigned int checkVoiceContentSum(std::vector<T> const& list, _VoiceType voiceType,
                                      unsigned int destination);
    unsigned int checkVoiceContentSum(LoadProjectParameter& item, _VoiceType voiceType,
                                      unsigned int destination);
    unsigned int setVoiceContentNumber(LoadProjectParameter& item, _VoiceType voiceType,
                                       unsigned int source, unsigned int destination);
    unsigned int removeContentByLoad(_LoadType loadType, unsigned int destination);
    unsigned int removePerformanceContent(unsigned int first, unsigned int last);
    // Runs a prepared load on the save/load thread, reporting progress to its client; 1.
    unsigned int load(LoadProjectParameter& item);
    // Registers a content extracted from a container in the content model (under the
    // event-port manager's mutex); the entry takes its work-area file name and number.
    unsigned int setEntryInformation(_ContType type, ProjectFile::EntryElement& entry);
    // The first free sample voice of the current content; 40 when all are used.
    unsigned int getUnusedSampleVoiceNumber(unsigned int& number);
    using Interface::getUnusedSampleVoiceNumber;
    // The user contents of a type (voices: the voice list), empty slots left out.
    unsigned int getContentInfoList(_ContType type, std::vector<_ContentInfo>& list);
    using Interface::getContentInfoList;
    static bool isSingleContentNumber(unsigned int number);
    static unsigned int getUserBankSize(_ContType type, unsigned int bank);
    static unsigned int getUserProgramNumber(_ContType type, unsigned int bank, unsigned int index);
    unsigned int checkSequencerMemorySize(_ContType type, unsigned int additional);
    void removeContentByMemoryFull(_ContType type, std::vector<ProjectFile::EntryElement>& entries);
    // After a pattern's or song's chain or multi was loaded: 28, with the list's patterns or
    // songs removed again, when patterns and songs exceed their memory; else 1. Runs on the
    // save/load thread and takes the manager's mutex for the removal.
    unsigned int checkCompanionMemorySize(_ContType type,
                                          std::vector<ProjectFile::EntryElement>& entries);

    // Wave ids and numbers for the waveforms of a load; 32 when the waveform numbers, 30 when
    // the wave memory does not suffice.
    unsigned int setWaveImageId(LoadProjectParameter& item, bool all);
    // Appends the unused user waveform numbers (waveform 0 is never one).
    void getUnusedWaveformList(std::deque<unsigned int>& numbers);
    // "256:256:Waveform " and the waveform number, at least four digits.
    unsigned int getSampleVoiceName(std::string& name, unsigned int waveform);

    // Wave descriptions between a waveform's keybanks and a container; the base versions list
    // and write nothing (15).
    virtual unsigned int setWaveInfoToKeybank(WaveformData& waveform,
                                              std::vector<ProjectFile::_WaveInfo> const& waves);
    virtual unsigned int getWaveInfoFromKeybank(WaveformData& waveform,
                                                std::vector<ProjectFile::_WaveInfo>& waves);
    // What containers of this server ask of it, answered by the server's own operations.
    ProjectFileHost* getProjectFileHost() { return &projectFileHost; }

    // Sample-file loads. Takes the opened sample file (deleted with the item, or at once on
    // failure), checks it against the wave memory and the destination waveform, reserves its
    // wave ids and queues the load: 1 when queued; 35 for a file without channels, in a format
    // that cannot be loaded or with more than two channels; 62 without wave memory; 30 when the
    // free wave memory or its ids do not suffice; else the destination check's result.
    unsigned int executeLoadWave(unsigned int clientIndex, GenericWaveFile* file,
                                 unsigned int requestId, unsigned int waveform, unsigned int value2,
                                 unsigned int value3);
    // 1 when a sample may go into the waveform (a selector or an empty slot: a new waveform is
    // made); 41 for an unreadable waveform file, 31 when it has no free keybank, 67 when it is
    // protected.
    unsigned int checkLoadDestinationWaveform(unsigned int waveform);
    // path := the work-area path of the waveform's data file; 15 for a selector, 27 for an
    // empty slot.
    unsigned int getWaveformFileName(unsigned int waveform, std::string& path);
    // Copies a wave image into a newly reserved wave; 30 (nothing copied) when no wave id can be
    // had, else 1 or the first failing transfer hook's result.
    unsigned int copyWaveImage(unsigned int sourceWaveId, unsigned int size,
                               unsigned int& newWaveId, unsigned int& newWaveAddress);

    // Project saving: each lists one part of the work area into the item's container (the
    // bytes are copied when the container is written) and answers the container's result; 39
    // without model, 15 for a type outside 1 to 8.
    unsigned int saveSystem(SaveProjectParameter& item);
    unsigned int saveFavorite(SaveProjectParameter& item);
    unsigned int saveContent(SaveProjectParameter& item, _ContType type);
    unsigned int saveVoice(SaveProjectParameter& item, _VoiceType voiceType);
    // voices := the user voices that the voice type and selector name, each keeping only the
    // related files that name a user waveform; waves := those waveforms. 39 without model.
    unsigned int selectVoiceWave(std::vector<_ContentInfo>& voices,
                                 std::vector<_ContentInfo>& waves, _VoiceType voiceType,
                                 unsigned int selector);
    // 1 when the keybank of the waveform may be saved as a sample file; 15 for a selector, 67
    // for a protected waveform, 66 for a protected keybank, or the read failure.
    unsigned int checkSavaSourceKeybank(unsigned int waveform, unsigned int keybank);

    // Content copy onto another slot of the same type; the destination's old content is
    // removed (or, with toUndo, moved to the undo directory) first. A copy onto itself changes
    // nothing and answers ContSrvResult_Success. Each answers ContSrvResult_Success or the first
    // failure; what was done before a failure stays, only the slot the failing step created is
    // reset.
    unsigned int copyContent(_ContType type, unsigned int source, unsigned int destination,
                             bool toUndo);
    // A voice; a sample voice gets copies of its waveforms in unused slots.
    unsigned int copyVoiceContent(unsigned int source, unsigned int destination);
    // A user waveform with new waves of the same sound, moved through one fixed buffer.
    unsigned int copyWaveformContent(unsigned int source, unsigned int destination);
    // A pattern (7) or song (8) with its voices and waveforms.
    unsigned int copySongPatternContent(_ContType type, _VoiceType voiceType, unsigned int source,
                                        unsigned int destination);
    // Writes the voice copy, its waveform references renamed through exchange.
    unsigned int
    copyVoiceContentExchangeWaveformNumber(unsigned int source, unsigned int destination,
                                           std::map<unsigned int, unsigned int> const& exchange,
                                           bool toUndo);

    StorageDeviceManager* getStorageDeviceManager() const { return storageDeviceManager.get(); }
    const std::string& getWorkDirectoryPath() const { return workDirectory; }
    const std::string& getStorageDirectoryPath() const { return storageDirectory; }
    unsigned int getMmsClientIndex() const { return mmsClientIndex; }
    unsigned int getCmsClientIndex() const { return cmsClientIndex; }
    unsigned int getLastSampleVoice() const { return lastSampleVoice; }

    // Files of the older series come in pairs: pair := the partner's extension for a path
    // ending in one of their main extensions (case included); otherwise pair is unchanged.
    static void getPairFileExtension(std::string const& path, std::string& pair);
    // Replaces everything from the last '.' of path with extension; no '.' leaves it unchanged.
    static void changeFileExtension(std::string& path, char const* extension);

    // The request handlers below share these names; the model operations stay reachable.
    using Interface::getSequencerVoiceSum;
    using Interface::setCurrentMultiNumber;

protected:
    // Request handlers of this server (request read from offset 28, reply optional). Requests
    // answered by notification take the sender's port name.
    //
    // Network shares: the login travels from the request to the hook and is kept nowhere.
    // The share list is made on the save/load thread and sent to the sender.
    void requestSharedDirectoryList(char const* sender, EvtSrv_vst_rack_qx::MemoryHolder& request);
    void mountSharedDirectory(char const* sender, EvtSrv_vst_rack_qx::MemoryHolder& request);
    void remountSharedDirectory(EvtSrv_vst_rack_qx::MemoryHolder& request,
                                EvtSrv_vst_rack_qx::MemoryHolder* reply);
    void remountAllSharedDirectory(EvtSrv_vst_rack_qx::MemoryHolder* reply);
    void unmountSharedDirectory(char const* sender, EvtSrv_vst_rack_qx::MemoryHolder& request);
    // Unmounts every share mounted in the storage directory through the hook: 1 when each one
    // succeeded (or there is none), else the last failure.
    void unmountAllSharedDirectory(EvtSrv_vst_rack_qx::MemoryHolder* reply);
    void reflectNetworkSetup(char const* sender, EvtSrv_vst_rack_qx::MemoryHolder& request);
    // Capacity of an entry of the storage directory (a name, never a path).
    void getStorageDeviceCapacity(EvtSrv_vst_rack_qx::MemoryHolder& request,
                                  EvtSrv_vst_rack_qx::MemoryHolder* reply);

    // Storage devices. The display names of the devices that are vfat or have no file system,
    // ended by an empty name (nothing without a reply holder).
    void requestStorageDeviceList(EvtSrv_vst_rack_qx::MemoryHolder& request,
                                  EvtSrv_vst_rack_qx::MemoryHolder* reply);
    // Queues the format of the named device and answers ContSrvResult_Success;
    // ContSrvResult_BadArgument for an empty or unknown name. The job's result reaches the sender
    // by notification.
    void formatStorageDevice(char const* sender, EvtSrv_vst_rack_qx::MemoryHolder& request,
                             EvtSrv_vst_rack_qx::MemoryHolder* reply);
    // A hot-plug report: adds or removes the device and tells every client; a report without a
    // device path only sets the model's message id (1 connect, 2 disconnect).
    void changeStorageDevice(EvtSrv_vst_rack_qx::MemoryHolder& request);

    // Directories and project files. Every path is confined to the storage area (StorageArea);
    // a path outside it is answered ContSrvResult_IsDirectory (an empty list for the listing) and
    // touches nothing.
    void checkDirectory(EvtSrv_vst_rack_qx::MemoryHolder& request,
                        EvtSrv_vst_rack_qx::MemoryHolder* reply);
    void requestFileList(EvtSrv_vst_rack_qx::MemoryHolder& request,
                         EvtSrv_vst_rack_qx::MemoryHolder* reply);
    // Creates the directory with the permission bits of the requested mode; the process's
    // file-creation mask is never changed.
    void makeDirectory(EvtSrv_vst_rack_qx::MemoryHolder& request,
                       EvtSrv_vst_rack_qx::MemoryHolder* reply);
    void removeDirectory(char const* sender, EvtSrv_vst_rack_qx::MemoryHolder& request);
    void renameDirectory(EvtSrv_vst_rack_qx::MemoryHolder& request,
                         EvtSrv_vst_rack_qx::MemoryHolder* reply);
    void copyProject(EvtSrv_vst_rack_qx::MemoryHolder& request,
                     EvtSrv_vst_rack_qx::MemoryHolder* reply);
    // Takes a request id whatever the outcome.
    void openProject(EvtSrv_vst_rack_qx::MemoryHolder& request,
                     EvtSrv_vst_rack_qx::MemoryHolder* reply);
    void requestContentsList(EvtSrv_vst_rack_qx::MemoryHolder& request,
                             EvtSrv_vst_rack_qx::MemoryHolder* reply);

    // Contents and server state.
    void overwriteFavoriteFile();
    void requestKeybankList(EvtSrv_vst_rack_qx::MemoryHolder& request,
                            EvtSrv_vst_rack_qx::MemoryHolder* reply);
    void requestContentsSize(EvtSrv_vst_rack_qx::MemoryHolder& request,
                             EvtSrv_vst_rack_qx::MemoryHolder* reply);
    void setCurrentMultiNumber(EvtSrv_vst_rack_qx::MemoryHolder& request,
                               EvtSrv_vst_rack_qx::MemoryHolder* reply);
    void getSequencerVoiceSum(EvtSrv_vst_rack_qx::MemoryHolder& request,
                              EvtSrv_vst_rack_qx::MemoryHolder* reply);
    // The model side's end of a MIDI-file save or load: the final progress to the client the
    // request names, from the caller's thread without taking the manager's mutex.
    void finishSmfSave(EvtSrv_vst_rack_qx::MemoryHolder& request);
    void finishSmfLoad(EvtSrv_vst_rack_qx::MemoryHolder& request);
    void setLastSampleVoice(EvtSrv_vst_rack_qx::MemoryHolder& request);
    // The last sample voice (0xFFFFFFFF until one is set), no result word.
    void requestLastSampleVoice(EvtSrv_vst_rack_qx::MemoryHolder& request,
                                EvtSrv_vst_rack_qx::MemoryHolder* reply);
    // One byte: 1 while a load or save is queued or running.
    void requestLoadSaveFlag(EvtSrv_vst_rack_qx::MemoryHolder& request,
                             EvtSrv_vst_rack_qx::MemoryHolder* reply);
    // "usb_overcurrent" sets the model's message id to 3; other alerts change nothing.
    void catchSystemAlert(EvtSrv_vst_rack_qx::MemoryHolder& request);
    // Asks the sender to check the voices of a multi store (a notification without payload).
    void checkCopyVoiceInMultiStore(char const* sender);

    // Request handlers of this server (request read from offset 28, reply optional).
    // Rename, removal and undo requests; each that answers writes one u32 result.
    void renameContent(EvtSrv_vst_rack_qx::MemoryHolder* request,
                       EvtSrv_vst_rack_qx::MemoryHolder* reply);
    void removeContent(EvtSrv_vst_rack_qx::MemoryHolder* request,
                       EvtSrv_vst_rack_qx::MemoryHolder* reply);
    void moveContentToUndo(EvtSrv_vst_rack_qx::MemoryHolder* request,
                           EvtSrv_vst_rack_qx::MemoryHolder* reply);
    void executeUndoContent(EvtSrv_vst_rack_qx::MemoryHolder* request,
                            EvtSrv_vst_rack_qx::MemoryHolder* reply);
    void destroyUndoContent(EvtSrv_vst_rack_qx::MemoryHolder* request,
                            EvtSrv_vst_rack_qx::MemoryHolder* reply);
    // Load requests: from a project opened before, and from the factory set (also for the demo
    // request).
    void loadContent(char const* clientName, EvtSrv_vst_rack_qx::MemoryHolder* request,
                     EvtSrv_vst_rack_qx::MemoryHolder* reply);
    void loadFactoryData(char const* clientName, EvtSrv_vst_rack_qx::MemoryHolder* request,
                         EvtSrv_vst_rack_qx::MemoryHolder* reply);
    // Sample-file load and save requests, project saves and content copies.
    void loadGenericFormat(char const* clientName, EvtSrv_vst_rack_qx::MemoryHolder* request,
                           EvtSrv_vst_rack_qx::MemoryHolder* reply);
    void saveContent(char const* clientName, EvtSrv_vst_rack_qx::MemoryHolder* request,
                     EvtSrv_vst_rack_qx::MemoryHolder* reply);
    void saveGenericFormat(char const* clientName, EvtSrv_vst_rack_qx::MemoryHolder* request,
                           EvtSrv_vst_rack_qx::MemoryHolder* reply);
    void copyContent(EvtSrv_vst_rack_qx::MemoryHolder* request,
                     EvtSrv_vst_rack_qx::MemoryHolder* reply);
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
    // Every user voice whose content number selects answers true, in child-id order: removed,
    // or moved into the voice undo directory when toUndo is set. Stops at the first failure.
    unsigned int removeVoicesWhere(const std::function<bool(unsigned int)>& selects, bool toUndo);
    struct Dispatch;
    friend struct Dispatch;

    // The handlers of the share, storage-device, directory, project-file and server-state
    // requests, in one form for the dispatcher; null for any other type.
    using StorageHandler = void (*)(Server&, char const* sender,
                                    EvtSrv_vst_rack_qx::MemoryHolder& request,
                                    EvtSrv_vst_rack_qx::MemoryHolder* reply);
    static StorageHandler storageHandlerOf(unsigned int type);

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
    // Sends the final report of a job whose hook sent none, so that the job's id leaves the
    // running set; nothing when the job has no id or its final report went out already.
    void endUnreportedJob(Parameter const& item, bool save, unsigned int progress,
                          _ContSrvResult result);
    void buildTables(std::string const& presetContents);
    // executeLoadWave for a client known by name too (the job finds it again by name).
    unsigned int queueLoadWave(unsigned int clientIndex, char const* clientName,
                               GenericWaveFile* file, unsigned int requestId, unsigned int waveform,
                               unsigned int value2, unsigned int value3);
    // Moves size bytes from one wave to another in pieces through one fixed buffer.
    unsigned int moveWaveImage(unsigned int sourceWaveId, unsigned int newWaveId,
                               unsigned int size);
    // Copies each waveform into the next unused waveform slot, recording old → new number; 32
    // when the unused slots do not suffice, else 1 or the first failing copy's result (the
    // copies made before it stay).
    unsigned int copyWaveformsToUnused(std::vector<_ContentInfo> const& waveforms,
                                       std::map<unsigned int, unsigned int>& exchange);
    // Drops a listed save without writing its container.
    void discardProjectSave(SaveProjectParameter* item, unsigned int requestId);
    // data := the whole waveform data file at work directory + relativePath: 1, 61 when it
    // cannot be opened, or the read's failure (data null then).
    unsigned int readWaveformFile(std::string const& relativePath,
                                  std::unique_ptr<WaveformData>& data);
    // Releases the waves the waveform's keybanks list; the result of listing them (nothing is
    // released when listing failed).
    unsigned int releaseWaves(WaveformData& data);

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
    ServerProjectFileHost projectFileHost{*this};
};

} // namespace ContSrv_vst_rack_qx
