// The control changes that set a part's parameters, its bank select, and the ones that reach the
// tone generator as they are.
#include "cma/assistant/Assistant.h"
#include "cma/assistant/controlchange/ControlChangeSupport.h"
#include "cma/assistant/controlchange/ConvertControlChangeToModel.h"
#include "cma/jobs/ModelValues.h"
#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"

namespace CMA_vst_rack_qx {

using namespace ControlChangeSupport;

namespace {

enum class ValueRule : unsigned char {
    Copy,
    OnAbove63,  // a switch: on above 63
    MonoUpTo16, // mono, taken unchanged for a value above 16
    PolyAlways, // poly, whatever the value
};

struct VoicePartParameter {
    unsigned char voiceIndex;  // voice common "param8"
    unsigned char partIndex;   // multi part "param8"
    unsigned char extraSwitch; // multi part "param8", NoSwitch for none
    ValueRule rule;
};

constexpr VoicePartParameter voicePartParameters[VoicePartRowSum] = {
    {32, 21, NoSwitch, ValueRule::Copy},                // portamento time
    {23, 11, ReceiveVolumeExpression, ValueRule::Copy}, // volume
    {5, 12, ReceivePan, ValueRule::Copy},               // pan
    {31, 20, NoSwitch, ValueRule::OnAbove63},           // portamento switch
    {16, 53, NoSwitch, ValueRule::Copy},                // resonance
    {10, 46, NoSwitch, ValueRule::Copy},                // AEG release time
    {7, 43, NoSwitch, ValueRule::Copy},                 // AEG attack time
    {15, 52, NoSwitch, ValueRule::Copy},                // cutoff frequency
    {8, 44, NoSwitch, ValueRule::Copy},                 // AEG decay time
    {35, 14, NoSwitch, ValueRule::Copy},                // reverb send
    {36, 15, NoSwitch, ValueRule::Copy},                // chorus send
    {25, 2, NoSwitch, ValueRule::MonoUpTo16},           // mono/poly mode := mono
    {25, 2, NoSwitch, ValueRule::PolyAlways},           // mono/poly mode := poly
};

constexpr unsigned char Mono = 0;
constexpr unsigned char Poly = 1;
constexpr unsigned char LastMonoValue = 16;

// The code under which the tone generator takes the modulation wheel.
constexpr unsigned char ModulationCode = 1;

// A bank select byte taken (in the multi and demo states) only while the part receives control
// changes and bank selects and no multi change is under way.
unsigned int bankSelect(unsigned char value, unsigned char part, Assistant* assistant,
                        void (Assistant::*store)(unsigned char, unsigned char)) {
    if (part >= Assistant::MidiChannelCount) {
        return ControlChange_TakenUnchanged;
    }
    if (switchesCount(assistant)) {
        CoreModel* models = assistant->getCoreModel();
        AdditionalParameterModel* additional = models != nullptr ? models->additional() : nullptr;
        if (!receives(assistant, part, ReceiveBankSelect) || additional == nullptr ||
            valueOf(additional->multi.param8, ADD::Multi_ChangeDisturb) != 0) {
            return ControlChange_Taken;
        }
    }
    (assistant->*store)(part, value);
    return ControlChange_Taken;
}

// Forwarded outside the multi and demo states and when the part receives it there.
unsigned int forwardWhenReceived(unsigned char part, Assistant* assistant, unsigned int extra) {
    if (!switchesCount(assistant) || receives(assistant, part, extra)) {
        return ControlChange_Forward;
    }
    return ControlChange_Taken;
}

} // namespace

unsigned int controlChangeVoicePartRow(unsigned int row, unsigned char value, unsigned char part,
                                       Assistant* assistant) {
    if (row >= VoicePartRowSum) {
        return ControlChange_TakenUnchanged;
    }
    const VoicePartParameter& parameter = voicePartParameters[row];
    unsigned char set = value;
    switch (parameter.rule) {
    case ValueRule::Copy:
        break;
    case ValueRule::OnAbove63:
        set = value > 63 ? 1 : 0;
        break;
    case ValueRule::MonoUpTo16:
        if (value > LastMonoValue) {
            return ControlChange_Taken;
        }
        set = Mono;
        break;
    case ValueRule::PolyAlways:
        set = Poly;
        break;
    }
    if (!assistant->isStateVoice() && !receives(assistant, part, parameter.extraSwitch)) {
        return ControlChange_Taken;
    }
    unsigned int index = 0;
    if (ModelParams<unsigned char>* block =
            voiceOrPart(assistant, part, parameter.voiceIndex, parameter.partIndex, index)) {
        block->set(set, index, true);
    }
    return ControlChange_Taken;
}

unsigned int controlChangeNone(unsigned char, unsigned char, unsigned char, Assistant*) {
    return ControlChange_TakenUnchanged;
}

unsigned int controlChangeForwarded(unsigned char, unsigned char, unsigned char, Assistant*) {
    return ControlChange_Forward;
}

unsigned int controlChangeMsbBankSelect(unsigned char value, unsigned char, unsigned char part,
                                        Assistant* assistant) {
    return bankSelect(value, part, assistant, &Assistant::setPartBankSelectMsb);
}

unsigned int controlChangeLsbBankSelect(unsigned char value, unsigned char, unsigned char part,
                                        Assistant* assistant) {
    return bankSelect(value, part, assistant, &Assistant::setPartBankSelectLsb);
}

unsigned int controlChangeMsbModulation(unsigned char value, unsigned char, unsigned char part,
                                        Assistant* assistant) {
    if (switchesCount(assistant) && !receives(assistant, part, ReceiveModulationWheel)) {
        return ControlChange_Forward;
    }
    sendControlChange(assistant, Assistant::tgiMidiCommandOfPhyController(), part, ModulationCode,
                      value);
    return ControlChange_Taken;
}

unsigned int controlChangeMsbExpression(unsigned char, unsigned char, unsigned char part,
                                        Assistant* assistant) {
    return forwardWhenReceived(part, assistant, ReceiveVolumeExpression);
}

unsigned int controlChangeSosutenutoPedal(unsigned char, unsigned char, unsigned char part,
                                          Assistant* assistant) {
    return forwardWhenReceived(part, assistant, ReceiveSustain);
}

unsigned int controlChangeAllSoundOff(unsigned char, unsigned char, unsigned char part,
                                      Assistant* assistant) {
    return forwardWhenReceived(part, assistant, NoSwitch);
}

} // namespace CMA_vst_rack_qx
