/*
 * Turns a control change value into a write to the arpeggio model: an on switch, a part's hold, or
 * the selection of one of five arpeggios. The selection does more than check the gate: it first
 * asks whether a lower part has used up the same change, because one change can be offered for
 * several parts and must move the selection once. That decision combines the receive switches
 * mirrored by the base class with channels and system settings read from the models at each call.
 */
#include "cma/assistant/controllers/ArpeggioControllers.h"

#include "cma/assistant/ActionStateManagementTool.h"
#include "cma/assistant/ActionStatus.h"
#include "cma/jobs/ModelValues.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/receive/ReceiveResult.h"

namespace CMA_vst_rack_qx {

using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;

namespace {

// Arpeggio "param8" (common and part).
constexpr unsigned int SwitchIndex = 0;
constexpr unsigned int HoldIndex = 4;
constexpr unsigned int SelectIndex = 6;
// Hold is written as 1 or 2, while the on switch is written as 0 or 1.
constexpr unsigned char HoldOff = 1;
constexpr unsigned char HoldOn = 2;
constexpr unsigned char ArpeggioSum = 5;

// System "param8".
constexpr unsigned int BasicReceiveChannelIndex = 4;
constexpr unsigned int LayerSwitchIndex = 6;
constexpr unsigned int SelectModeIndex = 26;
constexpr unsigned char SelectModeInc = 0;
constexpr unsigned char SelectModeDirect = 1;
constexpr unsigned char BasicChannelOmni = 16;
constexpr unsigned char BasicChannelOff = 127;
// With the layer switch on, parts 1 to 4 are the layer; the others keep their own channels.
constexpr unsigned int LastLayerPart = 3;
constexpr unsigned int LastPart = 15;

// The lowest value of each arpeggio after the first, in "direct" mode.
constexpr unsigned char DirectSelectFrom[] = {26, 51, 77, 102};

unsigned char onOf(unsigned char value) {
    return value > 63 ? 1 : 0;
}

// Counts the thresholds the value has reached, so the result runs from 0 to 4: 25 gives 0, 60 has
// reached 26 and 51 and gives 2, and 102 or more gives 4.
unsigned char directSelection(unsigned char value) {
    unsigned char selection = 0;
    for (unsigned char from : DirectSelectFrom) {
        selection += value >= from ? 1 : 0;
    }
    return selection;
}

} // namespace

unsigned int ArpeggioSwitch::paramChange(unsigned char value, unsigned int, unsigned char part,
                                         unsigned int state) {
    if (arpeggio_ == nullptr) {
        return ReceiveResult_NoHandler;
    }
    // The voice state writes part 0's switch whatever part the change came for, so this branch
    // stands ahead of the gate and its range check.
    if (state == StateTyp_GeneralVoice) {
        arpeggio_->part(0)->param8.set(onOf(value), SwitchIndex, true);
        return ReceiveResult_Handled;
    }
    if (!passesGate(part, state)) {
        return ReceiveResult_NoHandler;
    }
    arpeggio_->common().param8.set(onOf(value), SwitchIndex, true);
    return ReceiveResult_Handled;
}

unsigned int ArpeggioHold::paramChange(unsigned char value, unsigned int, unsigned char part,
                                       unsigned int state) {
    ArpeggioParameterModel::PartNode* node = arpeggio_ != nullptr ? arpeggio_->part(part) : nullptr;
    if (node == nullptr || !passesGate(part, state)) {
        return ReceiveResult_NoHandler;
    }
    node->param8.set(value > 63 ? HoldOn : HoldOff, HoldIndex, true);
    return ReceiveResult_Handled;
}

unsigned int Arpeggio1to5Type::paramChange(unsigned char value, unsigned int groupId,
                                           unsigned char part, unsigned int state) {
    // Both swallowing cases come before the gate, so even a part that does not receive the change
    // can get the answer "handled" here.
    if ((actions_ != nullptr &&
         actions_->check(ActionStatus_Execut_ReflectMulti | ActionStatus_Execut_AsgnValFromPC)) ||
        hasProcessed(groupId, part, state)) {
        return ReceiveResult_Handled;
    }
    if (arpeggio_ == nullptr || !passesGate(part, state)) {
        return ReceiveResult_NoHandler;
    }
    unsigned char selection = 0;
    // Without a system model the mode reads as 0, which is the inc mode.
    switch (systemValue(SelectModeIndex)) {
    case SelectModeDirect:
        selection = directSelection(value);
        break;
    case SelectModeInc: {
        const unsigned char current = valueOf(arpeggio_->common().param8, SelectIndex);
        // Steps from 0 up to 4 and then back to 0; a stored value above 4 also restarts at 0.
        // Taking one change for two parts would skip an arpeggio.
        selection = current + 1 < ArpeggioSum ? static_cast<unsigned char>(current + 1) : 0;
        break;
    }
    default:
        return ReceiveResult_NoHandler;
    }
    arpeggio_->common().param8.set(selection, SelectIndex, true);
    return ReceiveResult_Handled;
}

bool Arpeggio1to5Type::hasProcessed(unsigned int, unsigned char part, unsigned int state) {
    if (state != StateTyp_GeneralMulti || part > LastPart) {
        return false;
    }
    // Without the layer, any lower part can have taken the change. If only the parts at index 2
    // and 5 share a channel and both receive, index 2 gets false and index 5 gets true.
    if (systemValue(LayerSwitchIndex) != 1) {
        return checkRcvChOfPreParts(part, state, 0, LastPart);
    }
    const unsigned char basic = systemValue(BasicReceiveChannelIndex);
    if (basic == BasicChannelOff) {
        // For the layer parts, index 0 to 3, this range is empty and the answer is false.
        return checkRcvChOfPreParts(part, state, LastLayerPart + 1, LastPart);
    }
    if (basic == BasicChannelOmni) {
        // In omni, one receiving layer part takes the change ahead of every higher part, whatever
        // the channels. Failing that, parts from index 4 still compare channels among themselves.
        return checkRcvSwOfPreParts(part, state, 0, LastLayerPart) ||
               checkRcvChOfPreParts(part, state, LastLayerPart + 1, LastPart);
    }
    if (part == 0) {
        return false;
    }
    if (part <= LastLayerPart) {
        return checkRcvSwOfPreParts(part, state, 0, LastLayerPart);
    }
    // A part above the layer yields to it only on the basic channel. With basic channel 2, index 6
    // on channel 2 yields to a receiving index 1; on channel 5 it yields only to a receiving index
    // 4 or 5 that is also on channel 5.
    return (receiveChannel(part) == basic && checkRcvSwOfPreParts(part, state, 0, LastLayerPart)) ||
           checkRcvChOfPreParts(part, state, LastLayerPart + 1, LastPart);
}

bool Arpeggio1to5Type::checkRcvSwOfPreParts(unsigned char part, unsigned int state,
                                            unsigned int from, unsigned int to) const {
    for (unsigned int i = from; i < part && i <= to && i < PartSum; ++i) {
        if (controlChangeSwitches_[i] == 1 || state == StateTyp_GeneralVoice) {
            return true;
        }
    }
    return false;
}

bool Arpeggio1to5Type::checkRcvChOfPreParts(unsigned char part, unsigned int state,
                                            unsigned int from, unsigned int to) {
    const unsigned char channel = receiveChannel(part);
    for (unsigned int i = from; i < part && i <= to && i < PartSum; ++i) {
        if ((controlChangeSwitches_[i] == 1 || state == StateTyp_GeneralVoice) &&
            receiveChannel(i) == channel) {
            return true;
        }
    }
    return false;
}

unsigned char Arpeggio1to5Type::receiveChannel(unsigned int part) {
    // Without a multi model every part reads as channel 0, so all channels compare equal.
    MultiParameterModel::PartNode* node = multi_ != nullptr ? multi_->part(part) : nullptr;
    return node != nullptr
               ? valueOf(node->param8, MultiParameterModel::PartNode::ReceiveChannelIndex)
               : 0;
}

unsigned char Arpeggio1to5Type::systemValue(unsigned int index) {
    return system_ != nullptr ? valueOf(system_->system().param8, index) : 0;
}

} // namespace CMA_vst_rack_qx
