#pragma once

#include "cma/assistant/ActionStateManagementTool.h"
#include "cma/assistant/BankSelectManagementTool.h"
#include "cma/assistant/DeviceIdManagementTool.h"
#include "cma/assistant/GeneralStateManagementTool.h"
#include "cma/assistant/GroupIdManagementTool.h"
#include "cma/assistant/RecevedMidiCtrlManagementTool.h"
#include "cma/assistant/RegisterdParameterManagementTool.h"
#include "cma/assistant/controllers/ControllerMaps.h"
#include "cma/jobs/JobLists.h"
#include "cma/model/CoreModelSpec.h"
#include "cma/model/ModelParams.h"
#include "cma/send/SendMessageTools.h"
#include "cma/sysex/SysExMessageBuffer.h"

#include "syssrv/evtsrv/EventPort.h"

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace StmcSrv_vst_rack_qx {
class StateMachine;
}
namespace ContSrv_vst_rack_qx {
class Work;
}

namespace CMA_vst_rack_qx {

class AdditionalParameterUpdater;
class ArpeggioParameterUpdater;
class ContentsWork;
class CoreModel;
class CoreModelServer;
class JobReceiver;
class JobTools;
class MultiParameterModel;
class MultiParameterUpdater;
class PhysycalControllerBase;
class SystemExclusiveHolder;
class SystemParameterUpdater;
class VoiceParameterUpdater;
class WaveParameterUpdater;
class ZlmMonitorManagementTool;

// The name under which the assistant's port is published.
extern const char* const CmaEventPortName;
// The client name of the console's MMS side.
extern const char* const CmaToMmsEventPortName;

// The model assistant: the event port that owns the parameter models' cross-cutting state (mode,
// action in progress, change origin, part-set control, device number, pending bank selects and
// parameter numbers) and hands it to the parameter updaters, the receive handlers and the jobs.
// It takes no lock: its callers serialise the calls that reach one model.
class Assistant : public EvtSrv_vst_rack_qx::EventPort {
public:
    static constexpr unsigned int MidiChannelCount = 16;
    static constexpr unsigned int tgMidiInterfaceCommand = 0x01000000;
    static constexpr unsigned int tgMidiInterfaceCommandOfPhyController = 0x01000007;

    // The whole assistant: serves the model set that spec shapes (built on manager), connects
    // its content-service client (ContentsWork, under cmsName: the content server should exist
    // already), builds the receive tree, the jobs, the six updater sets and the model set's
    // correction, program-change and waveform-change updaters, watches the device number of the
    // system block and lets the part bank-select tools watch the multi parts' voice blocks; the
    // port is published as CmaEventPortName. The voice part count of spec limits the part-set
    // control. bridge (may be null: nothing leaves) is where every outgoing message ends; it is
    // deleted with the assistant when ownsBridge is set. machine (not owned, may be null) is
    // asked for mode changes. jobs are the jobs it builds and answers job events with.
    Assistant(EvtSrv_vst_rack_qx::EventPortManager* manager, const CoreModelSpec& spec,
              SendMessageBridge* bridge, StmcSrv_vst_rack_qx::StateMachine* machine = nullptr,
              bool ownsBridge = false,
              std::span<const JobRegistration> jobs = assistantJobRegistrations());
    // The form without a model set of its own, for tests and hosts that attach their own models
    // (setCoreModel) and updaters: no receive tree and no updaters. systemParam8 is the system
    // model's 8-bit block, whose device number the assistant watches (not owned; may be null,
    // which means "all"); voicePartCount limits the part-set control; bridge is not owned.
    // Publishes the port as CmaEventPortName.
    Assistant(EvtSrv_vst_rack_qx::EventPortManager* manager,
              ModelParams<unsigned char>* systemParam8, unsigned int voicePartCount,
              StmcSrv_vst_rack_qx::StateMachine* machine = nullptr,
              SendMessageBridge* bridge = nullptr,
              std::span<const JobRegistration> jobs = assistantJobRegistrations());
    // Undoes the subscriptions first (bank-select tools), deletes the controllers, the updater
    // sets, the jobs and the toolbox, unpublishes the port, then deletes an owned bridge; the
    // model set goes last.
    ~Assistant() override;
    Assistant(const Assistant&) = delete;
    Assistant& operator=(const Assistant&) = delete;

    // The general state: StateTyp_GeneralMain until the first mode change.
    unsigned int currentState() const { return generalState_.current(); }
    bool isStateVoice() const { return generalState_.isStateVoice(); }
    bool isStateMulti() const { return generalState_.isStateMulti(); }
    bool isStateDemo() const { return generalState_.isStateDemo(); }

    // ---- Modes. A change leaves the old mode and enters the new one under GroupId_Derived, so
    // that the model changes it makes are not sent as parameter changes: compare modes are left,
    // mute and solo cleared, the voice mode's edit voice saved and restored, parts and receive
    // switches set, bank selects and controllers reset. The first change away from the main
    // state (or from a state that is no mode) tells the instrument the mode (when the device
    // number allows); every later change sends EvtTyp_StopAll to the MMS side's client instead.
    // A change to the current state does nothing; demo has no entry or exit work. other is
    // handed to the voice and multi steps, which do not use it.
    void changeState(unsigned int state, unsigned int other);
    unsigned int entryStateVoice(unsigned int other);
    unsigned int exitStateVoice(unsigned int other);
    unsigned int entryStateMulti(unsigned int other);
    unsigned int exitStateMulti(unsigned int other);
    unsigned int entryStateDemo() { return 1; }
    unsigned int exitStateDemo() { return 1; }
    // The multi's automatic corrections, the effects' re-initialisation at a type change and the
    // program-change voice load, together (off while a whole multi is written). 1.
    unsigned int enableMultiParamCorrectAndProgramChange(bool on);

    // The device-number setting allows sending (0 to 15, or 16 for all).
    bool checkDeviceId() const { return deviceId_.check(); }
    // The device nibble of outgoing messages.
    unsigned char getDeviceId() const { return deviceId_.get(); }

    // The part (below the voice part count) that voice-block messages address; 0 at start.
    unsigned char getPartSetControl() const;
    // Stores part when it differs from the current part and the current part is below the
    // voice part count; returns the previous part in every case.
    unsigned char setPartSetControl(unsigned char part);

    // The bank select pending on a MIDI channel (the low four bits of channel are used).
    void setPartBankSelectMsb(unsigned char channel, unsigned char msb);
    void setPartBankSelectLsb(unsigned char channel, unsigned char lsb);
    unsigned char getPartBankSelectMsb(unsigned char channel) const;
    unsigned char getPartBankSelectLsb(unsigned char channel) const;
    void resetPartBankSelect(unsigned char channel);
    // Both bytes were received on the channel.
    bool isEffectivePartBankSelect(unsigned char channel) const;
    BankSelectManagementTool* getPartBankSelectTools(unsigned char channel);
    // The bank select received by system-exclusive message for a channel (low four bits).
    BankSelectManagementTool* getSysExBankSelectTools(unsigned char channel);
    RegisterdParameterManagementTool* getRegisterdParameterTool(unsigned char channel);

    // The route of a change origin in tone-generator commands: 0 for 25-28, 1 for 4, 2 for 1
    // and 2, 3 for 11, 12, 17 and 18, 8 for every other id.
    static unsigned int ownerIdFromGroupId(unsigned int groupId);
    static unsigned int getTgiMidiCommand(unsigned int groupId);
    static unsigned int tgiMidiCommand(unsigned int groupId) { return getTgiMidiCommand(groupId); }
    // The command that carries a physical controller's three-byte MIDI message.
    static unsigned int tgiMidiCommandOfPhyController() {
        return tgMidiInterfaceCommandOfPhyController;
    }

    // The outgoing side: the bridge, the send tools over it (with the common, voice and waveform
    // tone-generator buffers) and the one message buffer every updater builds its parameter
    // changes in.
    SendMessageBridge* getSendMessageBridge() { return bridge_; }
    SendMessageTools* getSendMessageTools() { return &sendTools_; }
    SysExMessageBuffer* getSysExMessageBuffer() { return &sysExBuffer_; }

    // The model set the updaters and handlers work on: the served one, or in the form without
    // one, null until one is attached (not owned). Subscriptions made at construction stay with
    // the served set when another is attached.
    CoreModel* getCoreModel() { return coreModel_; }
    void setCoreModel(CoreModel* model);
    // The content-service work client: the assistant's own ContentsWork, or in the form without
    // a model set the one attached (not owned; null until then).
    ContSrv_vst_rack_qx::Work* getWork() { return work_; }
    void setWork(ContSrv_vst_rack_qx::Work* work);

    // ---- Jobs.

    // One job event: the receivers of the job list, then of the bulk list, then (under the
    // dialog's "Execute" indicator) of the store list are offered it until one takes it. With a
    // reply, its first slot carries the job's result (its low byte) and the job's own values
    // follow. EvtResult_Success when a job took the event, EvtResult_NotConnected when none did
    // (logged, "Execute" 2). The sender is not used.
    unsigned int receiveMain(const char* sender, unsigned int eventType,
                             EvtSrv_vst_rack_qx::MemoryHolder* in,
                             EvtSrv_vst_rack_qx::MemoryHolder* out) override;
    // The toolbox every job shares.
    JobTools* getJobTools() { return jobTools_.get(); }
    // The job list; the store list; the bulk list, which the bulk-dump library fills with jobs
    // it owns.
    const std::vector<JobReceiver*>& getJobList() { return jobs_.jobs(); }
    std::vector<JobReceiver*>& getJobReceiveHolder() { return jobs_.store(); }
    std::vector<JobReceiver*>& getBulkReceiver() { return jobs_.bulk(); }
    // Appends the receiver of eventType (job list, then store list, then bulk list) to found;
    // false with found unchanged when none answers it.
    bool getJobReceiver(unsigned int eventType, std::vector<JobReceiver*>& found) const;

    // ---- Tone-generator bulks. The collecting runs between start and finish (finish toggles
    // the bulk bit, as every turning-off of an action bit does); the senders hand over what the
    // voice or waveform buffer collected while a bulk bit is set.
    void startAsSendTgBulk();
    void finishAsSendTgBulk();
    void sendTgBulk(unsigned int id, unsigned int category);
    void sendTgBulkOfVoice(unsigned int id);
    void sendTgBulkOfEffect();
    void sendTgBulkOfInsertion(unsigned int id);
    void sendTgBulkOfWaveform(unsigned int id);
    // The store command of part's voice (of its voice type) or of a waveform, while a bulk bit
    // is set; false otherwise.
    bool storeTgBulkVoice(unsigned char part);
    bool storeTgBulkWaveform(unsigned char a, unsigned char b);
    void sendBulkTriggerToNormalVoice(unsigned char part);
    void sendBulkTriggerToDrumVoice(unsigned char part);

    // The controllers by controller id: general, foot controllers, arpeggio and foot switch.
    // The whole assistant builds the twelve over its model set; the form without one has none.
    using ControllerMap = CMA_vst_rack_qx::ControllerMap;
    ControllerMap& getGeneralControllers() { return generalControllers_; }
    ControllerMap& getFootControllers() { return footControllers_; }
    ControllerMap& getArpeggioControllers() { return arpeggioControllers_; }
    ControllerMap& getFootSwitchControllers() { return footSwitchControllers_; }

    // ---- Received MIDI, from the instrument or the host, on a channel (part) 0 to 15. Each
    // answers 1 when the message was taken and 15 when it was not; a channel, control number or
    // data byte outside MIDI's ranges is not taken and changes nothing.

    // Notes, polyphonic after touch, system common messages and bulk dumps are not taken here.
    unsigned int receiveNoteOn(unsigned char channel, unsigned char note, unsigned char velocity,
                               unsigned int groupId);
    unsigned int receiveNoteOff(unsigned char channel, unsigned char note, unsigned char velocity,
                                unsigned int groupId);
    unsigned int receivePolyAfter(unsigned char channel, unsigned char note,
                                  unsigned char pressure);
    unsigned int receiveSystemCommon(const unsigned char* bytes, unsigned int a, unsigned int b);
    unsigned int receiveSysExBulk(const unsigned char* address, const unsigned char* data,
                                  unsigned int flag);
    // Never applied: 1 tells that the part keeps channel after touch out (multi and demo), 15
    // that it is the tone generator's.
    unsigned int receiveAfterTouch(unsigned char channel, unsigned char pressure);
    // To the tone generator, unless the part keeps pitch bends out in the multi and demo states
    // (then 1); 15 when handed on.
    unsigned int receivePitchBend(unsigned char channel, unsigned char lsb, unsigned char msb,
                                  unsigned int groupId);
    // The part of channel plays program of its bank: a bank select received before on the
    // channel moves the part to that bank first when it is a voice bank (in the voice state only
    // on channel 0, and not the mixing voices); a program beyond the bank becomes its last. The
    // part's voice is then loaded by the program-change updater. Nothing in the multi and demo
    // states when the part does not receive program changes or a multi change is under way. The
    // pending bank select is forgotten in every case. 1.
    unsigned int receiveProgramChange(unsigned char channel, unsigned char program,
                                      unsigned int groupId);
    // A control change of channel's part, under GroupId_UserEdit: offered to the controllers
    // that have number assigned (foot controllers, foot switch, general, then, unless groupId is
    // 4 or 10, the arpeggio functions); when none has it, or for modulation, volume, expression
    // and the pedals as well, to the number's control-change handler, and what the handler does
    // not take to the tone generator. 1.
    unsigned int receiveControlChange(unsigned char number, unsigned char value,
                                      unsigned int groupId, unsigned char channel);
    // A continue (0xFB) of the sequencer (kind 3) restarts the arpeggio: 1; anything else 15.
    unsigned int receiveRealTimeMessage(unsigned char status, unsigned int kind);

    // A system-exclusive message of length bytes from the instrument or the host, received under
    // the change origin groupId (7 from the console). The maker's parameter changes and requests
    // go to the receive tree, under groupId (GroupId_UserEdit for 12 and 27) and, for a request,
    // GroupId_RequestAnswer; universal messages to receiveSystemExclusiveOtherThanOrvane. A message
    // too short for what it claims to be is dropped. Always 1: the message is taken.
    unsigned int receiveSystemExclusive(unsigned int length, const unsigned char* bytes,
                                        unsigned int groupId, unsigned char source);
    // receiveSystemExclusive with its outcome, for callers that must tell a message the model
    // took from one it dropped: the receive tree's answer for a parameter change or request
    // (ReceiveResult_Handled when a handler took it, ReceiveResult_NoHandler or
    // ReceiveResult_RefusedState when not); ReceiveResult_Handled for a universal message it
    // knows; ReceiveResult_RefusedState while the device number is off; ReceiveResult_NoHandler
    // for anything else it leaves alone (another form, a bulk kind, an editor change of another
    // origin, an unknown universal message).
    int takeSystemExclusive(unsigned int length, const unsigned char* bytes, unsigned int groupId);
    // Universal messages: master volume sets the system's "Master Volume" (forced); GM on, in
    // the multi and demo states and unless the mix or a voice is compared or kept for a store's
    // comparison, initialises the mix as GM and sets the master volume to its maximum and the
    // layer switch off; an identity request for device 0 to 15 is answered with the identity
    // reply. Everything else is ignored. Always 1.
    unsigned int receiveSystemExclusiveOtherThanOrvane(unsigned int length,
                                                       const unsigned char* bytes,
                                                       unsigned int groupId, unsigned char source);

    // One step of both effect-meter monitors: each measures on every 51st step while it is on.
    void cycleZlmMonitoring();

    // A parameter change or request at the address that message starts with (three address bytes,
    // the data and the end byte for a change, the end byte for a request; length counts them),
    // handed to the receive tree under the change origin in force. The entry's answer; 15 without
    // an entry, without a receive tree, or for fewer than three bytes.
    int receiveSysExParameterChange(const unsigned char* message, std::size_t length);
    int requestSysExParameterChange(const unsigned char* message, std::size_t length);
    // The base behaviour; the first client that connects under CmaToMmsEventPortName becomes
    // the MMS side: the assistant's own port and that client's index are recorded and handed to
    // the served model set. Later connections under that name change nothing.
    unsigned int receiveConnection(const char* client,
                                   EvtSrv_vst_rack_qx::MemoryHolder* data) override;
    // The port events to the MMS side leave through (null until its client connects) and that
    // client's index.
    EvtSrv_vst_rack_qx::EventPort* getMmsEventPort() { return mmsPort_; }
    unsigned int getMmsClientPortIndex() const { return mmsClientPortIndex_; }

    // The receive tree: null in the form without a model set.
    SystemExclusiveHolder* getSystemExclusiveHolder() { return sysExHolder_.get(); }

    // Creates the six updater sets over the send tools' buffers and the message buffer, and
    // subscribes them to the model set in the order multi, voice (every part), waveform,
    // arpeggio, system, additional: each is then the first updater of its blocks. Nothing without
    // a model set, or when they exist. deleteUpdaters() unsubscribes and deletes them.
    void initUpdaters();
    void deleteUpdaters();

    // The multi updater set (null until initUpdaters ran).
    MultiParameterUpdater* getMultiParameterUpdater() { return multiUpdater_.get(); }

    GeneralStateManagementTool* getGeneralStateTool() { return &generalState_; }
    ActionStateManagementTool* getActionStateTool() { return &actionState_; }
    GroupIdManagementTool* getGroupIdTool() { return &groupId_; }
    RecevedMidiCtrlManagementTool* getMidiCtrlTool() { return &midiCtrl_; }
    DeviceIdManagementTool* getDeviceIdTool() { return &deviceId_; }

private:
    Assistant(EvtSrv_vst_rack_qx::EventPortManager* manager,
              std::unique_ptr<CoreModelServer> models, ModelParams<unsigned char>* systemParam8,
              unsigned int voicePartCount, StmcSrv_vst_rack_qx::StateMachine* machine,
              SendMessageBridge* bridge, bool ownsBridge, std::span<const JobRegistration> jobs);
    // The dialog's "Execute" indicator of the store jobs (forced, then flushed); nothing without
    // an additional model.
    void setStoreIndicator(unsigned char value);
    void clearControllers();
    static unsigned int channelOf(unsigned char channel) { return channel & 0x0F; }
    void subscribePartBankSelects();
    void unsubscribePartBankSelects();
    void answerIdentityRequest();
    void receiveGmModeOn();
    // A universal message: acted on when known; whether it was one the assistant knows.
    bool takeUniversal(unsigned int length, const unsigned char* bytes);
    // The twelve controllers and the two effect-meter monitors over the served model set.
    void createControllersAndMonitors();
    // Some controller of controllers has number assigned in state.
    static bool anyControllerMatches(ControllerMap& controllers, unsigned char number,
                                     unsigned int state);
    // Each controller of controllers that has number assigned plays the change (as an arpeggio
    // function or to the tone generator); true when one did.
    static bool offerToControllers(ControllerMap& controllers, unsigned char number,
                                   unsigned char value, unsigned int groupId, unsigned char channel,
                                   unsigned int state, bool arpeggio);
    // The handler of number, and the tone generator when the handler hands the change on.
    void handleControlChange(unsigned char number, unsigned char value, unsigned int groupId,
                             unsigned char channel);
    // The jobs' part in construction: the part voice converter for the multi reflects, the
    // program-change and waveform-change updaters, the content client's jobs.
    void connectJobs();
    JobReceiver* job(unsigned int eventType) const;
    // The tone generator's system blocks handed to their converters again.
    void refreshSystemConverters();

    // The owned model set comes first so that it goes last, the content client right after it.
    std::unique_ptr<CoreModelServer> models_;
    std::unique_ptr<ContentsWork> contentsWork_;
    GeneralStateManagementTool generalState_;
    ActionStateManagementTool actionState_;
    GroupIdManagementTool groupId_;
    RecevedMidiCtrlManagementTool midiCtrl_;
    DeviceIdManagementTool deviceId_;
    BankSelectManagementTool partBankSelect_[MidiChannelCount];
    BankSelectManagementTool sysExBankSelect_[MidiChannelCount];
    RegisterdParameterManagementTool registeredParameter_[MidiChannelCount];
    CoreModel* coreModel_ = nullptr;
    ContSrv_vst_rack_qx::Work* work_ = nullptr;
    SendMessageBridge* bridge_;
    bool ownsBridge_;
    SendMessageTools sendTools_;
    SysExMessageBuffer sysExBuffer_;
    std::unique_ptr<SystemExclusiveHolder> sysExHolder_;
    std::unique_ptr<JobTools> jobTools_;
    JobLists jobs_;
    ControllerMap generalControllers_;
    ControllerMap footControllers_;
    ControllerMap arpeggioControllers_;
    ControllerMap footSwitchControllers_;
    std::array<std::unique_ptr<ZlmMonitorManagementTool>, 2> zlmMonitors_;
    std::unique_ptr<MultiParameterUpdater> multiUpdater_;
    std::unique_ptr<VoiceParameterUpdater> voiceUpdater_;
    std::unique_ptr<WaveParameterUpdater> waveUpdater_;
    std::unique_ptr<ArpeggioParameterUpdater> arpeggioUpdater_;
    std::unique_ptr<SystemParameterUpdater> systemUpdater_;
    std::unique_ptr<AdditionalParameterUpdater> additionalUpdater_;
    // The model set the updaters and the multi the bank-select tools are subscribed to.
    CoreModel* updatedModels_ = nullptr;
    MultiParameterModel* bankSelectMulti_ = nullptr;
    EvtSrv_vst_rack_qx::EventPort* mmsPort_ = nullptr;
    unsigned int mmsClientPortIndex_ = 0;
};

} // namespace CMA_vst_rack_qx
