#pragma once

#include "console/assistant/NodeDisplayNames.h"
#include "console/sync/SyncConsent.h"
#include "console/types/Bulk.h"
#include "console/types/J5VFile.h"
#include "console/types/Mode.h"
#include "console/types/VoiceBank.h"
#include "modelservice/ModelServiceAssistant_vst_rack_qx.h"

#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CJ5VBulkAssistant;
class J5VAssistantPrivate;
class J5VRawData;
namespace CMA_vst_rack_qx {
class Assistant;
class CoreModel;
} // namespace CMA_vst_rack_qx
namespace ContSrv_vst_rack_qx {
class StationServer;
class Work;
} // namespace ContSrv_vst_rack_qx
namespace EvtSrv_vst_rack_qx {
class EventPortManager;
}

// The device memory API's way to the instrument's parameter model and contents. Its private
// part runs the service libraries inside the editor's process: the event ports, the station
// server over the instance's in-memory folders, the model assistant with the six parameter
// models, and the model assistant's content client. Most operations are typed doors into these;
// a few decide things of their own (the mode of the model assistant and the node names that go
// with it, display names of nodes and parameters, favourites, the voice, arpeggio, wave and
// multi lists, images of model nodes).
//
// Every operation tests the objects it uses first and, without them, does nothing and answers
// false, 0, -1 or an empty result. Part, element, table and bank arguments outside their ranges
// answer false without touching the model. Model writes run on the caller's thread; callers of
// the memory API hold its mutex. Writes made here are tagged as the editor's own
// (GroupId_UserEdit) on the model assistant.
//
// The bulk assistant runs the bulk dump beside the model assistant, started and stopped with the
// others, and queues the blocks of bulk transfers; the job assistant runs the store, initialise
// and reflect jobs, the storage assistant the editor's files and imports.
class J5VAssistant_vst_rack_qx : public ModelServiceAssistant_vst_rack_qx {
public:
    // Starts the service libraries for the memory API with the instance's preset and user
    // template folders (in-memory store paths), then puts the model in multi mode with every
    // part unmuted.
    J5VAssistant_vst_rack_qx(ModelServiceIMemAPI_vst_rack_qx* api, const char* presetFolder,
                             const char* userFolder);
    // Stops the bulk assistant, then the model assistant (with its content client), the station
    // server and the event ports, in this order.
    ~J5VAssistant_vst_rack_qx() override;

    // Registers the vocabulary of the editor with the memory API.
    void initialize() override;

    // ---- The in-memory store (the content service's; one per process).
    // A read-only file over the caller's bytes (they must outlive the file), or a writable copy.
    static void appendContents(const char* path, const char* data, unsigned long size,
                               bool readOnly);
    // Removes a file, or with a trailing "*" every file whose name starts with the text before.
    static void removeContents(const char* pattern);
    // The whole file; empty when it is not in the store. A short read leaves zeros.
    static void getContentsData(const char* path, std::vector<char>* out);

    // ---- Modes and names.
    // Multi or voice mode of the model assistant, and the display names that address the part-1
    // nodes and the multi in multi mode (none in voice mode); false, changing nothing, for any
    // other mode.
    bool changeMode(Mode::Mode mode);
    // Every part unmuted in the model, then the job assistant's song multi.
    bool reflectSongMulti(int number);
    void setCurrent(const TMemLeaf& leaf, unsigned long value, bool force) override;
    void setString(const TMemLeaf& leaf, std::string& text) override;
    // With index -1 on a parameter block: the name of the block's parameter value (the block's
    // current parameter becomes value).
    bool getNameFromValue(const TMemLeaf& leaf, unsigned long value, std::string& text) override;
    // A parameter block's element name at the leaf's index, with whether the block lets that
    // parameter update; an index beyond the block's names gets the base's answer. Any other leaf
    // is named by its display name where it has one.
    void getParamName(const TMemLeaf& leaf, std::string& text, bool* updates) override;
    // Drum keys of a drum voice by note name and octave; otherwise the node's display name (its
    // own name when it has none): structural nodes without a name, "common" as "Master",
    // "insertion" as "Common", other names capitalised.
    void getParamNodeName(void* part, std::string& text) override;
    // The names the model's nodes are shown under, beside their own.
    NodeDisplayNames& nodeDisplayNames() { return displayNames; }

    // ---- Images of model nodes (parts 0 to 15; other parts answer false).
    int getMultiParamBufferSize();
    bool getMultiParam(void* buffer);
    // With every insertion switch off and the multi's corrections and program change suspended.
    bool setMultiParam(const void* image);
    int getMultiPartParamBufferSize();
    bool getMultiPartParam(void* buffer, int part);
    bool setMultiPartParam(const void* image, int part);
    int getArpeggioParamBufferSize();
    bool getArpeggioParam(void* buffer);
    bool setArpeggioParam(const void* image);
    int getArpeggioPartParamBufferSize();
    bool getArpeggioPartParam(void* buffer, int part);
    bool setArpeggioPartParam(const void* image, int part);
    int getArpeggioPartFlagBufferSize();
    bool getArpeggioPartFlag(void* buffer, int part);
    bool setArpeggioPartFlag(const void* image, int part);
    int getVoiceParamBufferSize();
    bool getVoiceParam(void* buffer, int part);
    // With the elements' correction rules off while the image is written.
    bool setVoiceParam(const void* image, int part);
    // The part whose voice model holds the model part; -1 for none.
    int getVoicePart(void* part);
    // The category of an effect type, asked of an effect block (or its parameter leaf); 0 for
    // anything else.
    int getCategoryFromType(void* part, int type);
    // The name of an effect type in the type list of that effect block (or its parameter leaf);
    // false, with name empty, for anything else or a type outside the list.
    bool getEffectTypeName(void* part, int type, std::string& name);

    // ---- Libraries and favourites.
    void getVoiceName(unsigned int id, std::string& name);
    void getVoiceList(std::map<unsigned int, std::string>& list);
    void getVoiceFavoritesFlag(unsigned int id, bool& first, bool& second);
    // Stores the favourite code in the voice table and sends the favourite record once.
    void setVoiceFavoritesFlag(unsigned int id, bool first, bool second);
    void clearAllVoiceFavoritesFlag(bool send);
    // Ids above 8191 are "---".
    void getArpeggioName(unsigned int id, std::string& name);
    void getArpeggioList(std::map<unsigned int, std::string>& list);
    // Bank 0 only; other banks have no names.
    void getWaveName(unsigned int bank, unsigned int id, std::string& name);
    void getWaveList(std::map<unsigned int, std::string>& list);
    void getMultiList(std::map<unsigned int, std::string>& list);
    void getInitializeList(std::map<unsigned int, std::string>& list);

    // ---- Voices, jobs, editor files and imports (through the job and storage assistants).
    bool getBankVoiceParam(J5VRawData& out, VoiceBank::Bank bank, int number);
    bool setBankVoiceParam(const char* name, const J5VRawData& data, VoiceBank::Bank bank,
                           int number);
    bool voiceChangeWithoutExcludingVoice(int part, int program);
    bool storeMixVoice(int part, VoiceBank::Bank bank, int number);
    bool storeVoice(VoiceBank::Bank bank, int number);
    bool mixInit(bool all, bool gm, bool common, bool* parts, bool* audioInputs);
    bool voiceInitNormal(int part, bool all, bool withWave, bool common, bool* elements);
    bool voiceInitDrum(int part, bool all, bool withWave, bool common, bool* keys);
    bool reflectPresetMulti(int number, bool wait);
    bool reflectInitialMulti(int number, bool wait);
    bool copySong(int from, int to);
    bool reflectVoiceFile(int number);
    bool getJ5VEditorFileData(J5VRawData& out, const std::vector<char>& editorData);
    // otherModesImages (when given): whether the document holds the images of the mode it was
    // not saved in.
    bool setJ5VEditorFileData(const J5VRawData& data, std::vector<char>& editorData,
                              bool* otherModesImages = nullptr);
    // Whether a document of that kind would load as far as its bytes decide it.
    bool checkJ5VEditorFileData(const J5VRawData& data, J5VFile::Type type);
    bool setOtherJ5VEditorFileData(const J5VRawData& data, std::vector<char>& editorData,
                                   J5VFile::Type type);
    bool setVtEditorVoiceData(const J5VRawData& data);
    bool setRackVtEditorVoiceData(const J5VRawData& data);
    // Whether the two calls above would take the whole file; nothing is changed.
    bool checkVtEditorVoiceData(const J5VRawData& data);
    bool checkRackVtEditorVoiceData(const J5VRawData& data);
    bool loadAllSongFileData(const J5VRawData& data);
    bool getSongListFromFileData(const J5VRawData& data, std::list<std::string>& songs);
    bool getVoiceListFromFile(J5VFile::Type type, const J5VRawData& data,
                              std::map<unsigned int, std::string>& voices);
    bool getVoiceDataFromFile(J5VFile::Type type, const J5VRawData& data, unsigned int number,
                              J5VRawData& out);

    // ---- System model.
    bool initializeMicroTuning();
    // Tables 0 to 7.
    bool initializeMicroTuning(int table);
    // The master node and both audio-input parts to their initial values.
    bool initializeVoiceModeMasterParam();
    // Every setting of the global group's system settings (SystemSettingsPiece) to its initial
    // value; false without a model.
    bool initializeSystemSettings();
    // Part 0 to 15, element 0 to 72.
    bool changeCorrectType(int part, int element, bool on);
    // Writes the bytes as the temporary voice data file; true when it was closed whole.
    bool writeUserBankDataToVce(const void* data, unsigned int length);

    // ---- Bulk transfers (through the bulk assistant).
    void setDeviceNumber(int number);
    // A bulk dump of the instrument into the model; false for anything the bulk dump refuses.
    bool receiveBulk(int length, const void* data);
    bool makeAddressList(Bulk::BulkType type);
    bool makeAddressList(VoiceBank::Bank bank, int number);
    bool makeMultiPiecesList(bool common, std::uint16_t parts);
    void clearAddressList();
    // The bulk assistant's askForWhatTheEditorLacks, with the mixing voices and the user voices
    // the editor does not hold.
    void askForWhatTheEditorLacks(std::function<bool(int part)> mixingVoice,
                                  std::function<bool(VoiceBank::Bank bank, int number)> userVoice);
    // Whether the user slot with this content id holds a voice: false only for a slot the
    // content store knows as empty.
    bool holdsVoice(unsigned int id);
    // Fingerprints of the pieces a synchronisation's consent weighs, as the model and the bank
    // slots hold them now (the mode's own pieces of the mode given; the slots' when asked);
    // false without a model.
    bool consentImages(SyncConsent::Images& images, bool voiceMode, bool withSlots);
    // Fingerprints of the current multi's pieces with every value they hold; false without a
    // model.
    bool multiImages(SyncConsent::MultiImages& images);
    bool sendNextBulk();
    bool requestNextBulk();
    int getBulkPercent();
    bool sendStoreToFlash();
    // Whether the last step was a request (true before any step).
    bool isBulkReceive();

    // ---- The model and the station server.
    // A system-exclusive message handed to the model as the instrument's; true when a handler
    // took it, false when the model dropped it (no handler, or refused in the current state).
    bool receiveMIDI(int length, const void* data);
    // The station server reads every user content table again.
    bool reloadConfiguration();
    // The multi's own edit state in the model ("Mode Edit/Compare": 0 not edited, 1 edited,
    // 2 comparing), which every edit of the multi sets, only a reflect or a store clears, and a
    // document carries; -1 without the model. Written unforced, under the model's rule that
    // compare is entered and left only from edited.
    int multiEditState() const;
    void setMultiEditState(int state);

    // The running objects, null without the private part.
    CMA_vst_rack_qx::Assistant* modelAssistant() const;
    ContSrv_vst_rack_qx::StationServer* stationServer() const;
    EvtSrv_vst_rack_qx::EventPortManager* eventPortManager() const;
    ContSrv_vst_rack_qx::Work* work() const;
    CJ5VBulkAssistant* bulkAssistant() const { return bulk.get(); }

private:
    CMA_vst_rack_qx::CoreModel* models() const;
    // Runs write on the model assistant's change-origin tool as the editor's own change.
    void asEditorEdit(const std::function<void()>& write);
    // The job assistant's part of reflectSongMulti.
    bool reflectSongMultiJob(int number);

    std::unique_ptr<J5VAssistantPrivate> d;
    // The voice model getVoicePart found last and its part (asked from several threads; a
    // remembered pair is used only after the part's live model is checked to be that root).
    std::atomic<void*> lastVoiceRoot{nullptr};
    std::atomic<int> lastVoicePart{-1};
    NodeDisplayNames displayNames;
    // Declared after the private part: it goes first.
    std::unique_ptr<CJ5VBulkAssistant> bulk;
};
