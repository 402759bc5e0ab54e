#pragma once

#include "cma/ActionStateManagementTool.h"
#include "cma/BankSelectManagementTool.h"
#include "cma/DeviceIdManagementTool.h"
#include "cma/GeneralStateManagementTool.h"
#include "cma/GroupIdManagementTool.h"
#include "cma/ModelParams.h"
#include "cma/RecevedMidiCtrlManagementTool.h"
#include "cma/RegisterdParameterManagementTool.h"
#include "cma/SendMessageTools.h"
#include "cma/SysExMessageBuffer.h"

#include "syssrv/EventPort.h"

namespace StmcSrv_vst_rack_qx {
class StateMachine;
}
namespace ContSrv_vst_rack_qx {
class Work;
}

namespace CMA_vst_rack_qx {

class CoreModel;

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

    // Publishes the port as CmaEventPortName. systemParam8 is the system model's 8-bit block,
    // whose device number the assistant watches (not owned; may be null, which means "all");
    // voicePartCount limits the part-set control; machine (not owned, may be null) is asked
    // for mode changes; bridge (not owned, may be null: nothing leaves) is where every outgoing
    // message ends.
    Assistant(EvtSrv_vst_rack_qx::EventPortManager* manager,
              ModelParams<unsigned char>* systemParam8, unsigned int voicePartCount,
              StmcSrv_vst_rack_qx::StateMachine* machine = nullptr,
              SendMessageBridge* bridge = nullptr);
    ~Assistant() override;
    Assistant(const Assistant&) = delete;
    Assistant& operator=(const Assistant&) = delete;

    // The general state: StateTyp_GeneralMain until the first mode change.
    unsigned int currentState() const { return generalState_.current(); }
    bool isStateVoice() const { return generalState_.isStateVoice(); }
    bool isStateMulti() const { return generalState_.isStateMulti(); }
    bool isStateDemo() const { return generalState_.isStateDemo(); }

    // The device-number setting allows sending (0 to 15, or 16 for all).
    bool checkDeviceId() const { return deviceId_.check(); }
    // The device nibble of outgoing messages.
    unsigned char getDeviceId() const { return deviceId_.get(); }

    // The part (below the voice part count) that voice-block messages address; 0 at start.
    unsigned char getPartSetControl() const;
    // Stores part when it differs from the current part and is below the voice part count;
    // returns the previous part in every case.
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

    // The model set the updaters and handlers work on (not owned; null until one is attached).
    CoreModel* getCoreModel() { return coreModel_; }
    void setCoreModel(CoreModel* model) { coreModel_ = model; }
    // The content-service work client (not owned; null until one is attached).
    ContSrv_vst_rack_qx::Work* getWork() { return work_; }
    void setWork(ContSrv_vst_rack_qx::Work* work) { work_ = work; }

    GeneralStateManagementTool* getGeneralStateTool() { return &generalState_; }
    ActionStateManagementTool* getActionStateTool() { return &actionState_; }
    GroupIdManagementTool* getGroupIdTool() { return &groupId_; }
    RecevedMidiCtrlManagementTool* getRecevedMidiCtrlTool() { return &recevedMidiCtrl_; }
    DeviceIdManagementTool* getDeviceIdTool() { return &deviceId_; }

private:
    static unsigned int channelOf(unsigned char channel) { return channel & 0x0F; }

    GeneralStateManagementTool generalState_;
    ActionStateManagementTool actionState_;
    GroupIdManagementTool groupId_;
    RecevedMidiCtrlManagementTool recevedMidiCtrl_;
    DeviceIdManagementTool deviceId_;
    BankSelectManagementTool partBankSelect_[MidiChannelCount];
    BankSelectManagementTool sysExBankSelect_[MidiChannelCount];
    RegisterdParameterManagementTool registerdParameter_[MidiChannelCount];
    CoreModel* coreModel_ = nullptr;
    ContSrv_vst_rack_qx::Work* work_ = nullptr;
    SendMessageBridge* bridge_;
    SendMessageTools sendTools_;
    SysExMessageBuffer sysExBuffer_;
};

} // namespace CMA_vst_rack_qx
