#pragma once

#include "contsrv/content/ContentInfo.h"
#include "contsrv/content/ContentTypes.h"
#include "contsrv/content/Interface.h"
#include "contsrv/content/KeybankListElement.h"
#include "contsrv/project/LoadType.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace ContSrv_vst_rack_qx {

class DataFile;
class PresetContentsTable;
class WaveformFile;

// The client through which the other services use the content service. It connects to
// "Port_ContentsService" under the name it is given and mirrors the content model: lists,
// names, information and data-file paths are answered locally from the mirror, and every
// change of contents is sent to the server as a request of the service's protocol (most wait
// for the answer). The server's notifications reach the virtual hooks below and the registered
// callbacks.
//
// Without a content model (the connection failed) local operations answer ContSrvResult_NoModel or
// ContSrvResult_BadArgument and requests still go to the port, whose result is returned. Requests
// must be made holding the event-port manager's mutex, as for every sender. The voice maps and the
// callback list have a lock of their own, held only around their own accesses and never across a
// send.
class Work : public Interface {
public:
    using CallbackFunction = void (*)(_ContType, void*);
    struct _callback_func_t {
        CallbackFunction function;
        void* argument;
    };

    // Connects as portName (kept by pointer) and builds the voice map from the mirrored model:
    // preset voices first, then user voices (an existing key is never replaced).
    Work(EvtSrv_vst_rack_qx::EventPortManager* manager, const char* portName);
    ~Work() override;

    // Notifications of the server: decoded and handed to the hooks or the callbacks. Unknown
    // types are ignored; always ContSrvResult_Success, nothing is written into the reply.
    unsigned int receiveMain(const char* sender, unsigned int type,
                             EvtSrv_vst_rack_qx::MemoryHolder* request,
                             EvtSrv_vst_rack_qx::MemoryHolder* reply) override;

    // Callbacks run for every EvtTyp_UpdateContents, in registration order. A pair may be
    // registered twice; deregistering removes every entry with that argument.
    void registerCallbackFunction(CallbackFunction function, void* argument);
    void deregisterCallbackFunction(void* argument);

    // Voice map upkeep from the model's voice notices. An existing key keeps its id; a
    // ContentNumber_Void number is ignored. Decrease drops the first key (in key order) mapped
    // to the id.
    void updateVoiceIncrease(unsigned int id, unsigned int number) override;
    void updateVoiceDecrease(unsigned int id) override;
    bool needContentNumber() override;
    // After a confirmed removal: drops the number unless a bank voice still holds it.
    void eraseVoiceMap(unsigned int number);

    // The entry that holds (type, number): a user model id, or a preset record index with
    // *table set to its table (table may be null: presets then do not resolve). The number is
    // normalised in place for voices and preset arpeggios (counted from 1, returned from 0).
    // ModelPartId_Void when nothing holds it.
    unsigned int getContentId(_ContType type, unsigned int& number, PresetContentsTable** table);
    using Interface::getContentId;

    // Hooks for the server's notifications; empty here.
    virtual void postCopyVoiceInMultiStore();
    virtual void postLoadSystem(const char* path, _LoadSystemType type);
    virtual void postLoadSongChain(const char* path);
    virtual void postLoadSongPattern(_LoadSystemType type);
    virtual void postLoadWaveform();
    virtual void postLoadArpeggio();
    virtual void loadSongFromSmf(unsigned int clientIndex, unsigned int requestId, const char* path,
                                 unsigned int number);
    virtual void loadPatternFromSmf(unsigned int clientIndex, unsigned int requestId,
                                    const char* path, unsigned int number, unsigned int second);
    virtual void saveSongToSmf(unsigned int clientIndex, unsigned int requestId, const char* path,
                               unsigned int number);
    virtual void savePatternToSmf(unsigned int clientIndex, unsigned int requestId,
                                  const char* path, unsigned int number, unsigned int second);

    // ---- Answered locally (results: 1, 15 nothing found, 27 empty slot, 28/29/32 area full,
    // 39 no model).

    // Appends the contents of a type (1 to 12, 21, 22) to list.
    unsigned int getContentInfoList(_ContType type, std::vector<_ContentInfo>& list);
    void getPresetContentInfoList(PresetContentsTable& table, std::vector<_ContentInfo>& list);
    // An empty user slot still gets its default name (and, but for performances, number and
    // file name) with ContSrvResult_NoContent.
    unsigned int getContentInformation(_ContType type, unsigned int number, _ContentInfo& info);
    unsigned int getContentName(_ContType type, unsigned int number, std::string& name);
    // True when removing the content would change nothing, so that a caller may spare the request
    // (and the table write that answers it): no content there, or a bank voice slot already at
    // its initial entry (initial name, no favourite, no related files) with no data file in the
    // store. False whenever a removal might change something.
    bool isRemovalVoid(_ContType type, unsigned int number);
    unsigned int getMixingVoiceName(_ContType type, unsigned int number, unsigned int part,
                                    std::string& name);
    unsigned int getSampleVoiceName(_ContType type, unsigned int number, unsigned int part,
                                    std::string& name);
    // Appends the data file names of the numbers that resolve; voice numbers are normalised in
    // place.
    unsigned int getRelatedFileNames(_ContType type, std::vector<unsigned int>& numbers,
                                     std::vector<std::string>& names);

    unsigned int getMixingVoiceSum(_ContType type, unsigned int number, unsigned int& sum,
                                   unsigned int& capacity);
    unsigned int getSampleVoiceSum(_ContType type, unsigned int number, unsigned int& sum,
                                   unsigned int& capacity);
    unsigned int getUnusedSampleVoiceNumber(_ContType type, unsigned int number,
                                            unsigned int& part);
    unsigned int getUnusedSampleVoiceNumberList(_ContType type, unsigned int number,
                                                std::vector<unsigned int>& parts);
    // The first free waveform slot from 1 on; ContentNumber_Void without model.
    unsigned int getUnusedWaveformNumber();

    // The data file of a content: user contents (and voices not yet in the model) below the
    // work directory, presets below the preset directory.
    unsigned int getDataFilePath(_ContType type, unsigned int number, std::string& path);
    // Opens a data file (null on failure; preset files read-only). A missing bank voice file
    // opened for reading gives its preset initial voice. The caller gives the file back with
    // closeDataFile.
    DataFile* openDataFile(const char* path, unsigned int mode);
    // Deletes the file; when its type's area is over capacity the file leaves the store and the
    // area-full result is returned.
    unsigned int closeDataFile(DataFile* file, _ContType type);
    WaveformFile* openWaveformFile(unsigned int number, unsigned int mode);
    unsigned int closeWaveformFile(WaveformFile* file);

    // Backups on disk: work directory + "backup/" + the path's last component.
    unsigned int getBackupFileNames(const char* path, std::string& backup);
    unsigned int createBackupDataFile(const char* path);
    unsigned int restoreBackupDataFile(const char* path);
    unsigned int removeBackupDataFile(const char* path);
    unsigned int createDataFilePathOnStorage(std::string& path);

    // Changes written into the model; with overwrite the server rewrites the type's table.
    unsigned int setContentName(_ContType type, unsigned int number, const char* name,
                                bool overwrite);
    unsigned int setContentFavoriteFlag(_ContType type, unsigned int number, _ContFavoriteFlag flag,
                                        bool overwrite);
    unsigned int setContentFavoriteFlag(_ContType type, unsigned int number, bool overwrite);
    unsigned int clearContentFavoriteFlag(_ContType type, unsigned int number, bool overwrite);
    unsigned int setRelatedWaveformFiles(unsigned int voice, std::vector<unsigned int>& waveforms,
                                         bool overwrite);
    // Replaces the category prefix of a name ("17:Piano" with 2, 3 → "35:Piano"); always
    // ContSrvResult_Success.
    unsigned int addCategoryString(std::string& name, unsigned int main1, unsigned int sub1,
                                   unsigned int main2, unsigned int sub2);

    void sync();
    unsigned int getVersionStrings(std::string& firmware, std::string& kernel,
                                   std::string& contents);
    unsigned int getVersionValue(unsigned char& version);

    // ---- Requests to the server (send failures are returned as they are).

    unsigned int requestOverWriteConfig(_ContType type);
    unsigned int copyContent(_ContType type, unsigned int source, unsigned int destination);
    // One part, or every part when a part is ContentNumber_All (33/34 and nothing sent when the
    // area would overflow).
    unsigned int copyMixingVoice(_ContType srcType, unsigned int srcNumber, unsigned int srcPart,
                                 _ContType dstType, unsigned int dstNumber, unsigned int dstPart);
    unsigned int copySampleVoice(_ContType srcType, unsigned int srcNumber, unsigned int srcPart,
                                 _ContType dstType, unsigned int dstNumber, unsigned int dstPart);
    unsigned int removeContent(_ContType type, unsigned int number);
    unsigned int moveContentToUndo(_ContType type, unsigned int number);
    unsigned int executeUndoContent(_ContType type, unsigned int number);
    unsigned int destroyUndoContent(_ContType type);
    unsigned int removeMixingVoice(_ContType type, unsigned int number, unsigned int part);
    unsigned int removeSampleVoice(_ContType type, unsigned int number, unsigned int part);
    // Removes every sample voice built on the waveform; 1 once the waveform exists.
    unsigned int removeSampleVoice(unsigned int waveform);
    unsigned int renameContent(_ContType type, unsigned int number, const char* name,
                               bool overwrite);
    unsigned int setLastSampleVoice(unsigned int number);
    unsigned int getLastSampleVoice(unsigned int& number);
    unsigned int getKeybankList(unsigned int waveform, std::vector<_KeybankListElement>& list);
    unsigned int getContentsSize(_ContType type, unsigned int& used, unsigned int& capacity);
    using Interface::getContentsSize;
    unsigned int getMixingVoiceSumSync(unsigned int& sum, unsigned int& capacity);
    unsigned int setCurrentMultiNumber(_ContType type, unsigned int number);
    using Interface::setCurrentMultiNumber;
    // 0 when the server cannot be reached.
    unsigned char getLoadSaveFlag();
    unsigned int checkCopyVoiceInMultiStore();
    unsigned int reflectNetworkSetup();
    void finishSmfSave(unsigned int clientIndex, unsigned int requestId, _ContSrvResult result);
    void finishSmfLoad(unsigned int clientIndex, unsigned int requestId, _ContSrvResult result);

    // A copy of the voice map (voice number → entry id; preset voices carry bit 31).
    std::map<unsigned int, unsigned int> getVoiceMap();
    const std::string& getWorkDirectoryPath() const { return workDirectory; }
    const std::string& getPresetDirectoryPath() const { return presetDirectory; }

protected:
    // Types 9 to 12 and 20 to 22: contents of the preset tables, never changed by a client.
    static bool isPresetType(_ContType type);
    // The user model id of (type, number) or ModelPartId_Void; voices normalised in place.
    unsigned int resolveUser(_ContType type, unsigned int& number);
    // The voice map's entry for a normalised voice number: true with id set when present.
    bool findVoice(unsigned int number, unsigned int& id);

private:
    using VoiceNumberOf = unsigned int (Interface::*)(_ContType, unsigned int, unsigned int);
    using VoiceCapacityOf = unsigned int (Interface::*)(_ContType);
    unsigned int copyVoices(_ContType srcType, unsigned int srcNumber, unsigned int srcPart,
                            _ContType dstType, unsigned int dstNumber, unsigned int dstPart,
                            bool mixing);
    unsigned int removeVoices(_ContType type, unsigned int number, unsigned int part, bool mixing);
    unsigned int voiceName(_ContType type, unsigned int number, unsigned int part,
                           std::string& name, VoiceNumberOf numberOf);
    unsigned int voiceSum(_ContType type, unsigned int number, unsigned int& sum,
                          unsigned int& capacity, bool mixing);
    unsigned int setPresetVoiceFavorite(PresetContentsTable& table, unsigned int index,
                                        _ContFavoriteFlag flag, bool overwrite);
    void flushModel();
    // Sends a request; with a reply the answer is read from the same holder.
    unsigned int request(unsigned int type, EvtSrv_vst_rack_qx::MemoryHolder& holder, bool wait);

    std::map<unsigned int, unsigned int> voiceMap;
    std::string workDirectory;
    std::string presetDirectory;
    std::vector<_callback_func_t> callbacks;
    std::recursive_mutex mapLock;
    // The bulk dump asks the load/save flag before every message it receives, so the flag's
    // request and answer reuse one holder and asking allocates nothing. A caller that finds
    // the holder taken (another thread asking at the same time) asks with one of its own.
    EvtSrv_vst_rack_qx::MemoryHolder flagHolder{4};
    std::mutex flagLock;
};

} // namespace ContSrv_vst_rack_qx
