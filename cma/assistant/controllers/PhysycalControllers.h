#pragma once

#include "cma/assistant/controllers/PhysycalController.h"
#include "cma/receive/ReceiveResult.h"

namespace CMA_vst_rack_qx {

class ActionStateManagementTool;
class AdditionalParameterModel;
class VoiceParameterModel;

// A physical controller that only plays: a control change of its number reaches the tone
// generator as controller code Code of the part, when the part receives it.
template <unsigned int NumberParam, unsigned int ReceiveParam, unsigned char Code>
class PhysycalToneController : public PhysycalController<unsigned char, NumberParam, ReceiveParam> {
public:
    using PhysycalController<unsigned char, NumberParam, ReceiveParam>::PhysycalController;

    // 1 when played, 15 when the part does not receive it.
    unsigned int sendTgMidi(unsigned char value, unsigned int, unsigned char part,
                            unsigned int state) override {
        if (!this->passesGate(part, state)) {
            return ReceiveResult_NoHandler;
        }
        return this->sendControllerCode(Code, value, part);
    }
};

using Ribbon = PhysycalToneController<33, 37, 6>;
using FootSwitchAssignable = PhysycalToneController<34, 35, 5>;
using BreathControl = PhysycalToneController<37, 36, 7>;
using FootControl1 = PhysycalToneController<38, 33, 4>;
using FootControl2 = PhysycalToneController<39, 34, 12>;

// An assignable knob played by a control change: the tone generator gets controller code Code,
// and a change that comes from the instrument's own panel (change origins 25 to 28) also moves
// the knob's value in the model: VoiceKnob of part 1's voice in the voice state, MultiKnob of the
// multi otherwise. While it plays, the action status says so, so that the knob's converter does
// not play the value back as a control change. The voice model and the tool are not owned.
template <unsigned int NumberParam, unsigned int ReceiveParam, unsigned char Code,
          unsigned int VoiceKnob, unsigned int MultiKnob>
class AssignControl : public PhysycalController<unsigned char, NumberParam, ReceiveParam> {
public:
    AssignControl(SystemParameterModel* system, MultiParameterModel* multi,
                  SendMessageBridge* bridge, VoiceParameterModel* firstVoice,
                  ActionStateManagementTool* actions)
        : PhysycalController<unsigned char, NumberParam, ReceiveParam>(system, multi, bridge),
          firstVoice_(firstVoice), actions_(actions) {}

    unsigned int sendTgMidi(unsigned char value, unsigned int groupId, unsigned char part,
                            unsigned int state) override;

private:
    VoiceParameterModel* firstVoice_;
    ActionStateManagementTool* actions_;
};

using Assign1Control = AssignControl<35, 38, 8, 17, 26>;
using Assign2Control = AssignControl<36, 39, 9, 18, 27>;

// An assignable function switch: whatever the part receives, the part's switch in the additional
// model (element SwitchIndex of its "asgnSw" block) follows the control change (on above 63);
// then, when the part receives it, the tone generator gets controller code Code. The additional
// model is not owned.
template <unsigned int NumberParam, unsigned int ReceiveParam, unsigned char Code,
          unsigned int SwitchIndex>
class AssignableSwitch : public PhysycalController<unsigned char, NumberParam, ReceiveParam> {
public:
    AssignableSwitch(SystemParameterModel* system, MultiParameterModel* multi,
                     SendMessageBridge* bridge, AdditionalParameterModel* additional)
        : PhysycalController<unsigned char, NumberParam, ReceiveParam>(system, multi, bridge),
          additional_(additional) {}

    unsigned int sendTgMidi(unsigned char value, unsigned int groupId, unsigned char part,
                            unsigned int state) override;

private:
    AdditionalParameterModel* additional_;
};

using AssignableSwitch1 = AssignableSwitch<40, 40, 13, 0>;
using AssignableSwitch2 = AssignableSwitch<41, 41, 14, 1>;

} // namespace CMA_vst_rack_qx
