/*
 * Builds the model assistant's shared tools, publishes its event port and answers the callers'
 * per-channel and part queries by forwarding to those tools. Bank selects and parameter numbers
 * sit in arrays of 16, and every channel argument passes through channelOf first, so channel 17
 * reaches entry 1 and no index leaves the arrays. Tone-generator commands are computed from the
 * change-origin id alone, without any object state.
 */
#include "cma/Assistant.h"

#include "cma/SysExConstants.h"

namespace CMA_vst_rack_qx {

const char* const CmaEventPortName = "Port_CoreModelandAssistant";
const char* const CmaToMmsEventPortName = "Port_CmaToMms";

Assistant::Assistant(EvtSrv_vst_rack_qx::EventPortManager* manager,
                     ModelParams<unsigned char>* systemParam8, unsigned int voicePartCount,
                     StmcSrv_vst_rack_qx::StateMachine* machine, SendMessageBridge* bridge)
    : EventPort(manager),
      generalState_(manager, machine, StmcSrv_vst_rack_qx::StateTyp_GeneralMain), actionState_(0),
      recevedMidiCtrl_(voicePartCount, 0), deviceId_(systemParam8), bridge_(bridge),
      sendTools_(bridge, &actionState_, &recevedMidiCtrl_, &deviceId_),
      sysExBuffer_(sysExHeaderFormatBulkDump, 128) {
    // Publishing waits until every member is built, because sendTools_ already holds pointers to
    // the action state, part-set control and device number declared before it; keep that
    // declaration order.
    makePublic(CmaEventPortName);
    deviceId_.watchBegins();
}

Assistant::~Assistant() {
    // Withdraws the port while the members still exist; they are destroyed after this body ends.
    makeLocal();
}

unsigned char Assistant::getPartSetControl() const {
    return static_cast<unsigned char>(recevedMidiCtrl_.getPartSetCtrl());
}

unsigned char Assistant::setPartSetControl(unsigned char part) {
    return static_cast<unsigned char>(recevedMidiCtrl_.setPartSetCtrl(part));
}

void Assistant::setPartBankSelectMsb(unsigned char channel, unsigned char msb) {
    partBankSelect_[channelOf(channel)].setMsb(msb);
}

void Assistant::setPartBankSelectLsb(unsigned char channel, unsigned char lsb) {
    partBankSelect_[channelOf(channel)].setLsb(lsb);
}

unsigned char Assistant::getPartBankSelectMsb(unsigned char channel) const {
    return partBankSelect_[channelOf(channel)].getMsb();
}

unsigned char Assistant::getPartBankSelectLsb(unsigned char channel) const {
    return partBankSelect_[channelOf(channel)].getLsb();
}

void Assistant::resetPartBankSelect(unsigned char channel) {
    partBankSelect_[channelOf(channel)].reset();
}

bool Assistant::isEffectivePartBankSelect(unsigned char channel) const {
    return partBankSelect_[channelOf(channel)].isEffective();
}

BankSelectManagementTool* Assistant::getPartBankSelectTools(unsigned char channel) {
    return &partBankSelect_[channelOf(channel)];
}

BankSelectManagementTool* Assistant::getSysExBankSelectTools(unsigned char channel) {
    return &sysExBankSelect_[channelOf(channel)];
}

RegisterdParameterManagementTool* Assistant::getRegisterdParameterTool(unsigned char channel) {
    return &registerdParameter_[channelOf(channel)];
}

unsigned int Assistant::ownerIdFromGroupId(unsigned int groupId) {
    switch (groupId) {
    case 25:
    case 26:
    case 27:
    case 28:
        return 0;
    case 4:
        return 1;
    case 1:
    case 2:
        return 2;
    case 11:
    case 12:
    case 17:
    case 18:
        return 3;
    default:
        // Ids without a route of their own share 8, so a new origin needs a case here to be told
        // apart.
        return 8;
    }
}

unsigned int Assistant::getTgiMidiCommand(unsigned int groupId) {
    // Routes fit in the low bits that the base leaves clear: id 17 gives 3, hence 0x01000003. No
    // route is 7, which keeps 0x01000007 for the physical controller.
    return tgMidiInterfaceCommand | ownerIdFromGroupId(groupId);
}

} // namespace CMA_vst_rack_qx
