#pragma once

#include "cma/jobs/JobResult.h"

#include "contsrv/content/ContentTypes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace EvtSrv_vst_rack_qx {
class EventPort;
class EventPortManager;
class MemoryHolder;
} // namespace EvtSrv_vst_rack_qx

namespace ModelSrv_vst_rack_qx {
class ModelPart;
}

namespace ContSrv_vst_rack_qx {
class Data;
class DataFile;
class WaveformData;
class WaveformFile;
class Work;
} // namespace ContSrv_vst_rack_qx

namespace CMA_vst_rack_qx {

class ActionStateManagementTool;
class AdditionalParameterModel;
class ArpeggioParameterModel;
class CoreModel;
class GeneralStateManagementTool;
class GroupIdManagementTool;
class MultiParameterModel;
class RecevedMidiCtrlManagementTool;
class SendMessageTools;
class SystemParameterModel;
class TemporaryCoreModel;
class VoiceParameterModel;
class VoiceParameterModelMap;
class WaveParameterModel;

// The toolbox every job of the model assistant shares, and the bulk-dump library with them: the
// live parameter models, the content service's work client, the outgoing-message tools and the
// management tools, with the operations several jobs need: content data files and names, content
// numbers, mixing voices, and the node images content data is made of. Everything is borrowed
// but the seventeen compare buffers (one for a multi, one per part), which it owns.
//
// Results are JOB::Result codes. No lock: it runs on the thread that delivers the assistant's
// events, one job at a time; the image-length slot and the compare buffers are shared by all
// jobs.
//
// Content data is a sequence of node records: a big-endian u32 length, then the node's memory
// image; counts between records are single big-endian u32 values. A multi holds common, reverb,
// chorus, insertion, master EQ and master effect, the part count N, N parts, 2 audio-input parts,
// arpeggio common and N arpeggio parts; a voice holds common, insertion, reverb, chorus, the
// element count E, E elements, the part's EQ, arpeggio common, the part's arpeggio part and the
// audition node.
class JobTools {
public:
    // Record positions in content data; each names a record of the multi layout, of the voice
    // layout, or both. Those with an index name one record of a run.
    enum SearchPos : unsigned int {
        SearchPos_Common = 0,
        SearchPos_Reverb = 1,
        SearchPos_Chorus = 2,
        SearchPos_Insertion = 3,
        SearchPos_PartEq = 4,
        SearchPos_MasterEq = 5,
        SearchPos_MasterEffect = 6,
        SearchPos_Part = 7,
        SearchPos_AudioInputPart = 8,
        SearchPos_ArpeggioCommon = 9,
        SearchPos_ArpeggioPart = 10,
        SearchPos_Element = 11,
    };

    static constexpr unsigned int PartSum = 16;

    JobTools(CoreModel* models, SendMessageTools* messages, GeneralStateManagementTool* states,
             ActionStateManagementTool* actions, GroupIdManagementTool* groups,
             RecevedMidiCtrlManagementTool* receivedControl, ContSrv_vst_rack_qx::Work* work,
             EvtSrv_vst_rack_qx::EventPortManager* manager);
    virtual ~JobTools();
    JobTools(const JobTools&) = delete;
    JobTools& operator=(const JobTools&) = delete;

    CoreModel* getCoreModel() const { return models_; }
    SendMessageTools* getSendMessageTools() const { return messages_; }
    GeneralStateManagementTool* getGeneralStateTool() const { return states_; }
    ActionStateManagementTool* getActionStateTool() const { return actions_; }
    GroupIdManagementTool* getGroupIdTool() const { return groups_; }
    RecevedMidiCtrlManagementTool* getMidiCtrlTool() const { return receivedControl_; }
    ContSrv_vst_rack_qx::Work* getWork() const { return work_; }
    EvtSrv_vst_rack_qx::EventPortManager* getEventPortManager() const { return manager_; }
    // The assistant attaches its model set and work client here when they come after it.
    void setCoreModel(CoreModel* models) { models_ = models; }
    void setWork(ContSrv_vst_rack_qx::Work* work) { work_ = work; }

    // The compare buffers: the multi's, and part's (low four bits).
    ContSrv_vst_rack_qx::Data* multiCompareBuffer() const { return multiCompare_.get(); }
    ContSrv_vst_rack_qx::Data* voiceCompareBuffer(unsigned int part) const {
        return voiceCompare_[part & 0x0F].get();
    }
    // The length of the node image written or read last.
    unsigned int getImageLength() const { return imageLength_; }

    // The state and the change origin in force.
    unsigned int currentState() const;
    bool isStateVoice() const;
    bool isStateMulti() const;
    bool isStateDemo() const;
    unsigned int currentGroupId() const;

    // The port stop events to the MMS side leave through, once its client has connected.
    void initMmsEventPort(EvtSrv_vst_rack_qx::EventPort* port, unsigned int clientIndex);
    EvtSrv_vst_rack_qx::EventPort* getMmsEventPort() const { return mmsPort_; }
    unsigned int getMmsClientPortIndex() const { return mmsClientPortIndex_; }

    // ---- Content data files. Null when the file cannot be opened or there is no work client.

    // A read-write file is opened directly; any other mode through the work client (a file to
    // read that does not exist gives null).
    ContSrv_vst_rack_qx::DataFile* openContentDataFile(const char* path, unsigned int mode);
    ContSrv_vst_rack_qx::DataFile* openContentDataFile(ContSrv_vst_rack_qx::_ContType type,
                                                       unsigned int number, unsigned int mode);
    // The whole file as one new buffer, or null.
    ContSrv_vst_rack_qx::Data* catchContentData(ContSrv_vst_rack_qx::DataFile* file);
    // A file opened for writing takes the buffer's payload; the buffer is deleted.
    unsigned int releaseContentData(ContSrv_vst_rack_qx::DataFile* file,
                                    ContSrv_vst_rack_qx::Data* data);
    // Closes and deletes the file, with no capacity check.
    unsigned int closeContentDataFile(ContSrv_vst_rack_qx::DataFile* file);
    // Opens the content (type, number) in mode and hands its whole data to use, which answers the
    // result; then gives the data and the file back (a file opened for writing takes the data's
    // payload). JOB::Result_ContentUnavailable, use not called, when the file or its data cannot
    // be opened.
    template <typename Use>
    unsigned int useContentData(ContSrv_vst_rack_qx::_ContType type, unsigned int number,
                                unsigned int mode, Use use) {
        ContSrv_vst_rack_qx::DataFile* file = openContentDataFile(type, number, mode);
        ContSrv_vst_rack_qx::Data* data = catchContentData(file);
        const unsigned int result = data != nullptr ? use(*data) : JOB::Result_ContentUnavailable;
        if (file != nullptr) {
            releaseContentData(file, data);
        }
        closeContentDataFile(file);
        return result;
    }

    ContSrv_vst_rack_qx::WaveformFile* openWaveformDataFile(unsigned int number, unsigned int mode);
    // The whole waveform file as waveform data; null with the file's result set when it is not
    // open (61) or too large to address (35).
    ContSrv_vst_rack_qx::WaveformData* catchWaveformData(ContSrv_vst_rack_qx::WaveformFile* file);
    unsigned int releaseWaveformData(ContSrv_vst_rack_qx::WaveformFile* file,
                                     ContSrv_vst_rack_qx::WaveformData* data);
    unsigned int closeWaveformDataFile(ContSrv_vst_rack_qx::WaveformFile* file);

    // ---- Content numbers. A voice content number packs MSB, LSB and program as 0xMMLLPP; a
    // multi number counts 128 per bank from the first multi bank. A bank index beyond its table,
    // or an LSB below the first multi bank's, gives ContentNumber_Void.

    static unsigned int getVoiceContentNumber(unsigned char msb, unsigned char lsb,
                                              unsigned char number);
    static unsigned int getVoiceContentNumber(unsigned char bankIndex, unsigned char number);
    static unsigned int getPerfContentNumber(unsigned char msb, unsigned char lsb,
                                             unsigned char number);
    static unsigned int getPerfContentNumber(unsigned char bankIndex, unsigned char number);

    // ---- Content names: 1 when the work client answers 1 or 27 (an empty slot, whose initial
    // name is given), 2 otherwise; a kind other than 0 (preset) or 1 (user) answers 24 without
    // asking.

    unsigned int getVoiceContentName(unsigned int number, std::string& name);
    unsigned int getWaveformContentName(unsigned int number, unsigned char kind, std::string& name);
    // Numbers from 8192 on are user arpeggios (number - 8192).
    unsigned int getArpeggioContentName(unsigned int number, std::string& name);
    unsigned int getArpeggioContentName(unsigned int number, unsigned char kind, std::string& name);
    // 1 with the number of the last sample voice, 2 when there is none.
    unsigned int getLastSampleVoiceNumber(unsigned int& number);

    // Names written into the content model (and its table rewritten): 1, or 2 when the work
    // client refuses. A null name takes the live model's name and categories: the part's voice
    // for a voice, the multi for a performance or template. The categories go in front of the
    // name.
    unsigned int setVoiceContentName(unsigned int number, unsigned int part, const char* name,
                                     unsigned char category1Main, unsigned char category1Sub,
                                     unsigned char category2Main, unsigned char category2Sub);
    unsigned int setPerformanceContentName(unsigned int number, const char* name,
                                           unsigned char categoryMain, unsigned char categorySub);
    unsigned int setTemplateName(unsigned int number, const char* name);
    unsigned int setRelatedWaveformFile(unsigned int voiceNumber,
                                        std::vector<unsigned int>& waveforms);

    // ---- Mixing voices: 1 and 15 pass through; no room gives 32 (after the "mixing voice
    // full" notice); any other failure 29.

    unsigned int copyMixingVoice(ContSrv_vst_rack_qx::_ContType srcType, unsigned int srcNumber,
                                 unsigned int srcPart, ContSrv_vst_rack_qx::_ContType dstType,
                                 unsigned int dstNumber, unsigned int dstPart);
    unsigned int copyMixingVoiceAll(ContSrv_vst_rack_qx::_ContType srcType, unsigned int srcNumber,
                                    ContSrv_vst_rack_qx::_ContType dstType, unsigned int dstNumber);
    unsigned int removeMixingVoice(ContSrv_vst_rack_qx::_ContType type, unsigned int number,
                                   unsigned int part);
    // 1 while a mixing voice can still be stored; 32 when the store is full (with the notice
    // first when notify), 29 when the work client fails.
    unsigned int checkMixingVoiceStoreSpace(bool notify);
    // Always 1.
    unsigned int setCurrentMultiNumber(unsigned int number);
    unsigned int checkCopyVoiceInMultiStore();
    // 1 when the voice is in the content model, 29 when it is not (an empty slot counts as
    // absent).
    unsigned int checkPresenceOfMixVoiceContent(unsigned int voiceNumber);

    // ---- Node records. Writers append one record (nothing when writing the length fails, as in
    // a buffer opened for reading). Readers read the record at the buffer's position, apply it to
    // the live node with force and move past its stored length whatever the node takes; a record
    // that runs past the payload, or that is shorter than the node's image, is not applied.
    // Part arguments use their low four bits. Without a model set nothing is read or written.

    void serializeDataFromMultiCommonNode(ContSrv_vst_rack_qx::Data* data);
    void serializeDataFromMultiReverbNode(ContSrv_vst_rack_qx::Data* data);
    void serializeDataFromMultiChorusNode(ContSrv_vst_rack_qx::Data* data);
    void serializeDataFormMultiInsertionNode(ContSrv_vst_rack_qx::Data* data);
    void serializeDataFromMultiMasterEqNode(ContSrv_vst_rack_qx::Data* data);
    void serializeDataFromMultiMasterEffectNode(ContSrv_vst_rack_qx::Data* data);
    void serializeDataFromMultiPartEqNode(ContSrv_vst_rack_qx::Data* data, unsigned int part);
    void serializeDataFromMultiPartNode(ContSrv_vst_rack_qx::Data* data, unsigned int part);
    void serializeDataFromMultiAudioInputPartNode(ContSrv_vst_rack_qx::Data* data,
                                                  unsigned int index);
    void serializeDataFromVoiceCommonNode(ContSrv_vst_rack_qx::Data* data, unsigned int part);
    // Only the count: the part's "Number of Element".
    void serializeDataFromVoiceElementSum(ContSrv_vst_rack_qx::Data* data, unsigned int part);
    void serializeDataFromVoiceElementNode(ContSrv_vst_rack_qx::Data* data, unsigned int part,
                                           unsigned int element);
    void serializeDataFromVoiceInsertionNode(ContSrv_vst_rack_qx::Data* data, unsigned int part);
    void serializeDataFromVoiceAuditionNode(ContSrv_vst_rack_qx::Data* data, unsigned int part);
    void serializeDataFromArpeggioCommonNode(ContSrv_vst_rack_qx::Data* data);
    void serializeDataFromArpeggioPartNode(ContSrv_vst_rack_qx::Data* data, unsigned int part);
    void serializeDataFromSystemNode(ContSrv_vst_rack_qx::Data* data);
    void serializeDataFromSystemMasterEqNode(ContSrv_vst_rack_qx::Data* data);
    void serializeDataFromSystemMasterEffectNode(ContSrv_vst_rack_qx::Data* data);

    void deserializeDataToMultiCommonNode(ContSrv_vst_rack_qx::Data* data);
    // The effect's type change does not re-initialise its parameters meanwhile; afterwards the
    // block is announced whole and the tone generator told.
    void deserializeDataToMultiReverbNode(ContSrv_vst_rack_qx::Data* data, unsigned int part);
    void deserializeDataToMultiChorusNode(ContSrv_vst_rack_qx::Data* data, unsigned int part);
    void deserializeDataToMultiInsertionNode(ContSrv_vst_rack_qx::Data* data);
    // The master EQ's cross-parameter correction is off meanwhile.
    void deserializeDataToMultiMasterEqNode(ContSrv_vst_rack_qx::Data* data);
    void deserializeDataToMultiMasterEffectNode(ContSrv_vst_rack_qx::Data* data);
    void deserializeDataToMultiPartEqNode(ContSrv_vst_rack_qx::Data* data, unsigned int part);
    void deserializeDataToMultiPartNode(ContSrv_vst_rack_qx::Data* data, unsigned int part);
    void deserializeDataToMultiAudioInputPartNode(ContSrv_vst_rack_qx::Data* data,
                                                  unsigned int index);
    void deserializeDataToVoiceInsertionNode(ContSrv_vst_rack_qx::Data* data, unsigned int part);
    // The element's extra correction, the waveform change and the element correction are off
    // meanwhile.
    void deserializeDataToVoiceElementNode(ContSrv_vst_rack_qx::Data* data, unsigned int part,
                                           unsigned int element);

    // Skips the record at the buffer's position (data may be null: nothing is read), then
    // announces the live node's values once more to every subscriber of its blocks and tells
    // the tone generator.
    void skipDataToMultiReverbNode(ContSrv_vst_rack_qx::Data* data, unsigned int part);
    void skipDataToMultiChorusNode(ContSrv_vst_rack_qx::Data* data, unsigned int part);
    void skipDataToVoiceCommonNode(ContSrv_vst_rack_qx::Data* data, unsigned int part);
    void skipDataToVoiceInsertionNode(ContSrv_vst_rack_qx::Data* data, unsigned int part);
    void skipDataToVoiceElementNode(ContSrv_vst_rack_qx::Data* data, unsigned int part,
                                    unsigned int element);

    // Resets a live node to its initial values, sending every value, then tells the tone
    // generator.
    void initializeDataToMultiReverbNode(unsigned int part);
    void initializeDataToMultiChorusNode(unsigned int part);
    void initializeDataToVoiceCommonNode(unsigned int part, unsigned char voiceType);
    void initializeDataToVoiceInsertionNode(unsigned int part);
    // Without full, the element keeps its "Wave Select" (or "Wave Type") and "Wave Number".
    void initializeDataToVoiceElementNode(unsigned int part, unsigned int element, bool full);

    // The waveform-change reaction and the element parameter correction together; part and
    // element are not used.
    void enableWaveformChangeFromParamUpdate(unsigned int part, unsigned int element, bool on);

    // Puts the buffer's position on the start of the record pos (index: which one of a run) of
    // multi or voice content data. False for a position the layout does not hold, an index
    // beyond its run or data that ends first; the position is then wherever the walk stopped.
    bool multiSearchHead(ContSrv_vst_rack_qx::Data* data, SearchPos pos, unsigned int index);
    bool voiceSearchHead(ContSrv_vst_rack_qx::Data* data, SearchPos pos, unsigned int index);

    // One record of node at the buffer's position, written or read as above.
    bool writeNodeRecord(ContSrv_vst_rack_qx::Data* data, ModelSrv_vst_rack_qx::ModelPart& node);
    bool readNodeRecord(ContSrv_vst_rack_qx::Data* data, ModelSrv_vst_rack_qx::ModelPart& node);
    // Moves past the record at the buffer's position; false when it runs past the payload.
    bool skipNodeRecord(ContSrv_vst_rack_qx::Data* data);

    // ---- Whole multis and voices, from any model set (the live one or a temporary one).

    // Which of a voice's records that live outside its voice model are written from the model
    // set; the others are placeholders: the record's length and that many bytes taken from the
    // same record of base (voice content data; zeros where base lacks it), or without base the
    // bytes already at that position of the buffer (zeros beyond its end).
    struct VoiceContentPlan {
        bool effects = true;        // the multi's reverb and chorus
        bool partEq = true;         // the EQ of the voice's multi part
        bool arpeggioCommon = true; // the arpeggio's common node
        bool arpeggioPart = true;   // the voice's arpeggio part
        ContSrv_vst_rack_qx::Data* base = nullptr;
    };

    // Appends multi content data of source for parts parts (limited to the source's part count),
    // the common record only withCommon.
    void writeMultiContent(CoreModel& source, ContSrv_vst_rack_qx::Data* data, unsigned int parts,
                           bool withCommon);
    // Appends the voice content data of part's voice of source (part's low four bits).
    void writeVoiceContent(CoreModel& source, ContSrv_vst_rack_qx::Data* data, unsigned int part,
                           const VoiceContentPlan& plan);
    // One placeholder record of node's image size (see VoiceContentPlan); pos names the record
    // of base whose bytes it takes.
    bool writePlaceholderRecord(ContSrv_vst_rack_qx::Data* data,
                                ModelSrv_vst_rack_qx::ModelPart& node,
                                ContSrv_vst_rack_qx::Data* base = nullptr,
                                SearchPos pos = SearchPos_Common);
    // Reads the record into node (as readNodeRecord), or passes over it when node is null.
    bool readOrSkipRecord(ContSrv_vst_rack_qx::Data* data, ModelSrv_vst_rack_qx::ModelPart* node);

    // ---- Temporary models: private scratch model sets shaped like the live one (16 multi and
    // voice parts, 73 elements per voice...), unnamed and served in this process only, owned by
    // whoever made them. Every operation below accepts a null model and then does nothing but
    // answer null, or JOB::Result_Failed where it answers a result.

    TemporaryCoreModel* createTemporaryModel();
    void destroyTemporaryModel(TemporaryCoreModel* model);
    MultiParameterModel* getTemporaryMultiModel(TemporaryCoreModel* model);
    VoiceParameterModelMap* getTemporaryVoiceModels(TemporaryCoreModel* model);
    // Null for a part beyond the model's voices.
    VoiceParameterModel* getTemporaryVoiceModel(TemporaryCoreModel* model, unsigned int part);
    WaveParameterModel* getTemporaryWaveformModel(TemporaryCoreModel* model);
    ArpeggioParameterModel* getTemporaryArpeggioModel(TemporaryCoreModel* model);
    SystemParameterModel* getTemporarySystemModel(TemporaryCoreModel* model);
    // Initialisers: initial values, nothing sent.
    MultiParameterModel* initTemporaryMultiModel(TemporaryCoreModel* model);
    VoiceParameterModel* initTemporaryVoiceModel(TemporaryCoreModel* model, unsigned int part,
                                                 bool normal);
    VoiceParameterModelMap* initTemporaryVoiceModels(TemporaryCoreModel* model);
    WaveParameterModel* initTemporaryWaveformModel(TemporaryCoreModel* model);
    ArpeggioParameterModel* initTemporaryArpeggioModel(TemporaryCoreModel* model);
    // With partMode: the common node, every part's switch off, part initialised from the normal
    // or the drum table and the common switch on; without it the whole model.
    ArpeggioParameterModel* initTemporaryArpeggioModel(TemporaryCoreModel* model, bool partMode,
                                                       unsigned int part, bool normal);
    SystemParameterModel* initTemporarySystemModel(TemporaryCoreModel* model);

    // Whole multis and voices in the content data layouts. Writers append at the buffer's
    // position and rewind it to the payload's start; readers read from its position. A part
    // count beyond the model's, or read from the data, is limited to the model's part count (the
    // records beyond are passed over, as are elements and audio-input parts the model lacks).
    // JOB::Result_Done, or JOB::Result_Failed without a model or a buffer, or (voices) for a
    // part beyond 15.
    unsigned int serializeMultiDataFromTemporaryModel(TemporaryCoreModel* model,
                                                      ContSrv_vst_rack_qx::Data* data,
                                                      unsigned int parts);
    unsigned int serializeVoiceDataFromTemporaryModel(TemporaryCoreModel* model,
                                                      ContSrv_vst_rack_qx::Data* data,
                                                      unsigned int part);
    unsigned int deserializeMultiDataToTemporaryModel(TemporaryCoreModel* model,
                                                      ContSrv_vst_rack_qx::Data* data,
                                                      unsigned int& parts);
    unsigned int deserializeVoiceDataToTemporaryModel(TemporaryCoreModel* model,
                                                      ContSrv_vst_rack_qx::Data* data,
                                                      unsigned int part);
    // The model's multi (each part then loading its stored voice) or its voice of part into the
    // live models, which are then marked edited.
    unsigned int reflectMultiFromTemporaryModel(TemporaryCoreModel* model, unsigned int parts);
    unsigned int reflectVoiceFromTemporaryModel(TemporaryCoreModel* model, unsigned int part);
    // The model's multi or voice into the content service, named after the model's:
    // JOB::Result_ContentUnavailable when the content's file or data cannot be opened.
    unsigned int storeMultiFromTemporaryModel(TemporaryCoreModel* model,
                                              ContSrv_vst_rack_qx::_ContType type,
                                              unsigned int number, unsigned int parts);
    unsigned int storeVoiceFromTemporaryModel(TemporaryCoreModel* model, unsigned int voiceNumber,
                                              unsigned int part);
    // Stored contents into the model (a voice into its part 0); the read's result.
    unsigned int loadMultiFromTemporaryModel(TemporaryCoreModel* model,
                                             ContSrv_vst_rack_qx::_ContType type,
                                             unsigned int number);
    unsigned int loadVoiceFromTemporaryModel(TemporaryCoreModel* model, unsigned int voiceNumber);

    // ---- Received bulks: a header (address high byte 0x0E) names a target and a number (its
    // middle and low bytes), which are remembered until the footer (0x0F).

    // Whether a bulk for the target and number is acceptable now: JOB::Result_Done, or the
    // refusal (JOB::Result_Failed for a target that does not exist, JOB::Result_WrongState,
    // JOB::Result_OtherVoiceType, JOB::Result_CompareOrStore, JOB::Result_NumberOutOfRange).
    unsigned int checkBulkCtrlTarget(unsigned char target, unsigned char number);
    // Whether a received block at the address is accepted now; remembers the target at a header
    // and compares and forgets it at a footer (JOB::Result_OutOfRange when it differs). The model
    // is not used.
    unsigned int checkModeForReceivedSysExBulk(TemporaryCoreModel* model, unsigned char high,
                                               unsigned char mid, unsigned char low);
    // At a header: the stored voice the target names into the model (JOB::Result_NotHandled for
    // the edit-buffer targets, which have nothing to load).
    unsigned int loadForReceivedSysExBulk(TemporaryCoreModel* model, unsigned char target,
                                          unsigned char number);
    // At a footer: the model stored into the target's bank, or reflected into the edit buffer;
    // JOB::Result_NotHandled for a bank that cannot be stored.
    unsigned int storeForReceivedSysExBulk(TemporaryCoreModel* model, unsigned char target,
                                           unsigned char number);

    // ---- Part parameters after a voice change, and before a voice is stored from a part.

    // After a voice was loaded into part: only while a tone-generator bulk runs (false
    // otherwise, nothing done) the part's parameters and the voice's common parameters are
    // brought into line as the state asks, then the assignable knobs announced. The flag is not
    // used. The second form reads the type of the live voice (nothing for a part beyond the
    // multi).
    bool storeTgBulkVoice(unsigned int part, unsigned char voiceType, bool flag);
    void storeTgBulkVoice(unsigned int part, bool flag);
    // Voice state: values announced to the multi part block, nothing written.
    void initPartParameterWithNormalVoiceChange(unsigned int part);
    void initPartParameterWithDrumVoiceChange(unsigned int part);
    // Multi state while a multi is reflected: the part's values announced again, the voice's
    // common block told the part's.
    void rewritePartParamWithNormalVoiceChange(unsigned int part);
    void rewritePartParamWithDrumVoiceChange(unsigned int part);
    // Multi state otherwise: the part takes values of the new voice (set in the live multi).
    void copyPartParamWithNormalVoiceChange(unsigned int part);
    void copyPartParamWithDrumVoiceChange(unsigned int part);
    // The part's values set into its voice before the voice is stored.
    void copyPartParamWithNormalVoiceStore(unsigned int part);
    void copyPartParamWithDrumVoiceStore(unsigned int part);
    // The assignable knob values announced (the voice's in voice state, the multi's otherwise).
    void initPhysicalControllerForVoiceMode(unsigned int part);
    void initPhysicalControllerForMultiMode();

    // ---- Switches set to 0 in the live models (each reaching the instrument and the views).

    void turnoffAllInsertionSwitch();
    void turnoffAllArpeggioSwitch();
    void turnoffMultiMutoSoloSwitch();
    void turnoffVoiceMutoSoloSwitch(unsigned int part);
    void turnoffAssignableFuncSwitch(unsigned int part);
    // Entries 0 to 4 only.
    void turnoffAssignableFuncSwitch();
    // "Controller Reset" announced as it is (keep) or as a reset, which also resets the
    // controllers of every channel (or of part's channel, under GroupId_Derived) and switches
    // the assignable functions off.
    void changeoverControllerReset(bool keep);
    void changeoverControllerReset(unsigned int part, bool keep);

    // ---- Change origin: jobs bracket their model changes with suspend and resume.

    // Pushes GroupId_FromInstrument (nothing is sent to the instrument), or id.
    void suspendOutputMidi();
    void suspendOutputMidi(unsigned int id);
    void resumeOutputMidi();

    // ---- Action status and the switches of the live model set.

    void changeStatusSendTgiType(bool on);
    void changeStatusSendTgiTypeToWaveform(bool on);
    // The system parameter correction is off while this bit is on.
    void changeStatusReflectMasterExecut(bool on);
    void changeStatusReflectMultiExecut(bool on);
    void changeStatusReflectVoiceExecut(bool on);
    void changeStatusReflectWaveformExecut(bool on);
    bool isStatusSendTgiType() const;
    bool isStatusSendTgiTypeToWaveform() const;
    bool isStatusReflectMasterExecut() const;
    bool isStatusReflectMultiExecut() const;
    bool isStatusReflectVoiceExecut() const;
    bool isStatusReflectWaveformExecut() const;
    // The program-change reaction and the voice common correction together; part is not used.
    void enableProgramChangeFromParamUpdate(unsigned int part, bool on);
    // Kept for its callers; the part voice converter is switched by the multi reflects.
    void enableExecMultiPartVoiceConvertUpdater(bool on);

    // ---- Edit flags ("Mode Edit/Compare" of the multi and of a part's voice).

    void clearEditFlagToMulti();
    void setEditFlagToMulti();
    void clearEditFlagToVoice(unsigned int part);
    void setEditFlagToVoice(unsigned int part);

    // ---- Tone-generator commands, forwarded to the send tools.

    bool storeTgBulkWaveform(unsigned char part, unsigned char element);
    void storeTgPresetWaveform(unsigned char part, unsigned char element, unsigned short number);
    void storeTgUserWaveform(unsigned char part, unsigned char element, unsigned short number);
    void sendTgBulkWaveform(unsigned int part);
    void sendTgBulkUserWaveform(unsigned char part, unsigned char element,
                                const unsigned char* data);
    void sendBulkTriggerToNormalVoice(unsigned char part);
    void sendBulkTriggerToDrumVoice(unsigned char part);

    // ---- The instrument's general-operate and mode-change messages (nothing leaves while the
    // device number is off). The store messages leave only while no origin is pushed
    // (GroupId_UserEdit): 1 when they may, else 0; change-voice only in the voice state.

    unsigned int sendSysExGeneralOperateStoreInformationMessage(unsigned char a, unsigned char b,
                                                                unsigned char c);
    void sendSysExGeneralOperateCopyMixVoice(unsigned char a);
    void sendSysExGeneralOperateChangeMix();
    void sendSysExGeneralOperateChangeVoice();
    unsigned int sendSysExGeneralOperateStoreSystem();
    void sendSysExModeChange(unsigned char mode);

    // ---- Stop events to the MMS side's client (nothing before it connected). request may be
    // null (an empty one is sent); with wait the send waits for the reply.
    bool isConnectMmsEventPort() const { return mmsPort_ != nullptr; }
    void sendMmsEventPortStopArpeggio(bool wait, EvtSrv_vst_rack_qx::MemoryHolder* request);
    void sendMmsEventPortStopAllPlay(bool wait, EvtSrv_vst_rack_qx::MemoryHolder* request);

    // The live models, null without a model set (or for a part it lacks).
    MultiParameterModel* multiModel() const;
    ArpeggioParameterModel* arpeggioModel() const;
    SystemParameterModel* systemModel() const;
    AdditionalParameterModel* additionalModel() const;
    VoiceParameterModel* voiceOf(unsigned int part) const;

private:
    void sendMmsStop(unsigned int eventType, bool wait, EvtSrv_vst_rack_qx::MemoryHolder* request);
    void setStatus(unsigned int bit, bool on);
    bool hasStatus(unsigned int bit) const;
    // Runs body with the tone-generator bulk bit off, when it was on.
    template <typename Body> void withoutTgiBulk(Body body);
    void rewritePartParamWithVoiceChange(unsigned int part, bool drum);
    void copyPartParamWithVoiceChange(unsigned int part, bool drum);
    // Tells the tone generator that a category of part's data was rewritten.
    void trigger(void (SendMessageTools::*send)(std::uint32_t), unsigned int part);
    unsigned int nameResult(unsigned int workResult) const;
    // Writes name into the content model, the type's table rewritten: 1, or 2 when refused.
    unsigned int storeContentName(ContSrv_vst_rack_qx::_ContType type, unsigned int number,
                                  const std::string& name);
    unsigned int mixingResult(unsigned int workResult);

    CoreModel* models_;
    SendMessageTools* messages_;
    GeneralStateManagementTool* states_;
    ActionStateManagementTool* actions_;
    GroupIdManagementTool* groups_;
    RecevedMidiCtrlManagementTool* receivedControl_;
    ContSrv_vst_rack_qx::Work* work_;
    EvtSrv_vst_rack_qx::EventPortManager* manager_;
    unsigned int imageLength_ = 0;
    std::unique_ptr<ContSrv_vst_rack_qx::Data> multiCompare_;
    std::array<std::unique_ptr<ContSrv_vst_rack_qx::Data>, PartSum> voiceCompare_;
    EvtSrv_vst_rack_qx::EventPort* mmsPort_ = nullptr;
    unsigned int mmsClientPortIndex_ = 0;
};

} // namespace CMA_vst_rack_qx
