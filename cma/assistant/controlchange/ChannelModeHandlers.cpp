// The channel mode messages: reset all controllers, all notes off and the omni switches.
#include "cma/assistant/Assistant.h"
#include "cma/assistant/controlchange/ControlChangeSupport.h"
#include "cma/assistant/controlchange/ConvertControlChangeToModel.h"
#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"

namespace CMA_vst_rack_qx {

using namespace ControlChangeSupport;

namespace {

constexpr unsigned char AllNotesOff = 123;
// A registered or non-registered number byte that selects nothing.
constexpr unsigned char NullNumber = 127;
// System "param8" "Basic Receive Channel" and its "omni" value.
constexpr unsigned int BasicReceiveChannelIndex = 4;
constexpr unsigned char BasicChannelOmni = 16;

// In the voice state the instrument's basic channel follows the omni switch.
void setBasicChannel(Assistant* assistant, bool omni) {
    CoreModel* models = assistant->getCoreModel();
    SystemParameterModel* system = models != nullptr ? models->system() : nullptr;
    if (!assistant->isStateVoice() || system == nullptr) {
        return;
    }
    ModelParams<unsigned char>& block = system->system().param8;
    const unsigned char channel =
        omni ? BasicChannelOmni : block.getSpec()->initial(BasicReceiveChannelIndex);
    block.set(channel, BasicReceiveChannelIndex, true);
}

} // namespace

unsigned int controlChangeResetAllController(unsigned char, unsigned char groupId,
                                             unsigned char part, Assistant* assistant) {
    if (part >= Assistant::MidiChannelCount || !gatePasses(assistant, part)) {
        return ControlChange_Taken;
    }
    controlChangePortamento(0, groupId, part, assistant);
    controlChangeRpnLsb(NullNumber, groupId, part, assistant);
    controlChangeRpnMsb(NullNumber, groupId, part, assistant);
    controlChangeNrpnLsb(NullNumber, groupId, part, assistant);
    controlChangeNrpnMsb(NullNumber, groupId, part, assistant);
    CoreModel* models = assistant->getCoreModel();
    AdditionalParameterModel* additional = models != nullptr ? models->additional() : nullptr;
    if (additional != nullptr) {
        if (AdditionalParameterModel::AsgnSwNode::PartNode* node = additional->asgnSw.part(part)) {
            node->param8.set(0, ADD::AsgnSw_Switch1, false);
            node->param8.set(0, ADD::AsgnSw_Switch2, false);
        }
    }
    return ControlChange_Forward;
}

unsigned int controlChangeAllNoteOff(unsigned char, unsigned char groupId, unsigned char part,
                                     Assistant* assistant) {
    if (part >= Assistant::MidiChannelCount || !gatePasses(assistant, part)) {
        return ControlChange_Taken;
    }
    sendControlChange(assistant, Assistant::tgiMidiCommand(groupId), part, AllNotesOff, 0);
    return ControlChange_Taken;
}

unsigned int controlChangeOmuniOff(unsigned char, unsigned char groupId, unsigned char part,
                                   Assistant* assistant) {
    controlChangeAllNoteOff(0, groupId, part, assistant);
    setBasicChannel(assistant, false);
    return ControlChange_Taken;
}

unsigned int controlChangeOmuniOn(unsigned char, unsigned char groupId, unsigned char part,
                                  Assistant* assistant) {
    controlChangeAllNoteOff(0, groupId, part, assistant);
    setBasicChannel(assistant, true);
    return ControlChange_Taken;
}

} // namespace CMA_vst_rack_qx
