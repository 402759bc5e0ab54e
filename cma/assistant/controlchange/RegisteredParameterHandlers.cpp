// The control changes of registered and non-registered parameters: the numbers are kept per part,
// the pitch-bend range is set in the model, fine and coarse tuning go on to the tone generator.
#include "cma/assistant/Assistant.h"
#include "cma/assistant/RegisterdParameterManagementTool.h"
#include "cma/assistant/controlchange/ControlChangeSupport.h"
#include "cma/assistant/controlchange/ConvertControlChangeToModel.h"
#include "cma/jobs/ModelValues.h"

namespace CMA_vst_rack_qx {

using namespace ControlChangeSupport;

namespace {

// Registered parameter numbers.
constexpr unsigned short PitchBendSensitivity = 0;
constexpr unsigned short FineTuning = 1;
constexpr unsigned short CoarseTuning = 2;

// The pitch-bend range: voice common, then multi part "param8".
constexpr unsigned int VoiceRangeUpper = 28;
constexpr unsigned int VoiceRangeLower = 29;
constexpr unsigned int PartRangeUpper = 7;
constexpr unsigned int PartRangeLower = 8;
// The range's centre, and the widest it goes: 24 semitones either way.
constexpr unsigned char RangeCentre = 64;
constexpr unsigned char WidestSpan = 24;

// One step of a range value: at or below low it becomes lowResult, at or above high highResult,
// between them it moves by delta.
struct RangeStep {
    unsigned char low, lowResult, high, highResult;
    int delta;

    unsigned char apply(unsigned char v) const {
        if (v <= low) {
            return lowResult;
        }
        if (v >= high) {
            return highResult;
        }
        return static_cast<unsigned char>(v + delta);
    }
};

struct RangeSteps {
    RangeStep upper, lower;
};
constexpr RangeSteps incrementSteps{{63, 64, 88, 88, +1}, {40, 40, 65, 64, -1}};
constexpr RangeSteps decrementSteps{{64, 64, 89, 88, -1}, {39, 40, 64, 64, +1}};

RegisterdParameterManagementTool* toolOf(Assistant* assistant, unsigned char part) {
    return part < Assistant::MidiChannelCount ? assistant->getRegisterdParameterTool(part)
                                              : nullptr;
}

// A parameter number byte: kept when the part receives control changes (in the multi and demo
// states), and forwarded then.
unsigned int selectNumber(unsigned char value, unsigned char part, Assistant* assistant,
                          void (RegisterdParameterManagementTool::*receive)(unsigned char)) {
    RegisterdParameterManagementTool* tool = toolOf(assistant, part);
    if (tool == nullptr || !gatePasses(assistant, part)) {
        return ControlChange_Taken;
    }
    (tool->*receive)(value);
    return ControlChange_Forward;
}

// The range block of the part: the voice's in the voice state, the multi part's elsewhere.
ModelParams<unsigned char>* rangeOf(Assistant* assistant, unsigned char part, unsigned int& upper,
                                    unsigned int& lower) {
    voiceOrPart(assistant, part, VoiceRangeLower, PartRangeLower, lower);
    return voiceOrPart(assistant, part, VoiceRangeUpper, PartRangeUpper, upper);
}

// The part's range block when the pitch-bend sensitivity is the selected registered parameter
// and the part takes data (passes); otherwise null, with answer what the handler answers then:
// fine and coarse tuning are the tone generator's, anything else is taken unchanged.
ModelParams<unsigned char>* selectedRange(Assistant* assistant, unsigned char part, bool passes,
                                          unsigned int& upper, unsigned int& lower,
                                          unsigned int& answer) {
    answer = ControlChange_Taken;
    RegisterdParameterManagementTool* tool = toolOf(assistant, part);
    unsigned short number = 0;
    if (tool == nullptr || !passes || !tool->isRPN(number)) {
        return nullptr;
    }
    if (number == FineTuning || number == CoarseTuning) {
        answer = ControlChange_Forward;
        return nullptr;
    }
    return number == PitchBendSensitivity ? rangeOf(assistant, part, upper, lower) : nullptr;
}

unsigned int stepRange(unsigned char part, Assistant* assistant, const RangeSteps& steps) {
    unsigned int upper = 0;
    unsigned int lower = 0;
    unsigned int answer = ControlChange_Taken;
    if (ModelParams<unsigned char>* block =
            selectedRange(assistant, part, gatePasses(assistant, part), upper, lower, answer)) {
        const unsigned char up = steps.upper.apply(valueOf(*block, upper));
        const unsigned char down = steps.lower.apply(valueOf(*block, lower));
        block->set(up, upper, false);
        block->set(down, lower, false);
    }
    return answer;
}

} // namespace

unsigned int controlChangeNrpnLsb(unsigned char value, unsigned char, unsigned char part,
                                  Assistant* assistant) {
    return selectNumber(value, part, assistant, &RegisterdParameterManagementTool::receivedNRPNLsb);
}

unsigned int controlChangeNrpnMsb(unsigned char value, unsigned char, unsigned char part,
                                  Assistant* assistant) {
    return selectNumber(value, part, assistant, &RegisterdParameterManagementTool::receivedNRPNMsb);
}

unsigned int controlChangeRpnLsb(unsigned char value, unsigned char, unsigned char part,
                                 Assistant* assistant) {
    return selectNumber(value, part, assistant, &RegisterdParameterManagementTool::receivedRPNLsb);
}

unsigned int controlChangeRpnMsb(unsigned char value, unsigned char, unsigned char part,
                                 Assistant* assistant) {
    return selectNumber(value, part, assistant, &RegisterdParameterManagementTool::receivedRPNMsb);
}

unsigned int controlChangeMsbDataEntry(unsigned char value, unsigned char, unsigned char part,
                                       Assistant* assistant) {
    // Outside the voice state every part decides by its own switch, the main state included.
    const bool passes = assistant->isStateVoice() || receives(assistant, part);
    unsigned int upper = 0;
    unsigned int lower = 0;
    unsigned int answer = ControlChange_Taken;
    if (ModelParams<unsigned char>* block =
            selectedRange(assistant, part, passes, upper, lower, answer)) {
        if (value <= WidestSpan) {
            block->set(static_cast<unsigned char>(RangeCentre + value), upper, true);
            block->set(static_cast<unsigned char>(RangeCentre - value), lower, true);
        } else {
            block->set(RangeCentre + WidestSpan, upper, false);
            block->set(RangeCentre - WidestSpan, lower, false);
        }
    }
    return answer;
}

unsigned int controlChangeLsbDataEntry(unsigned char, unsigned char, unsigned char part,
                                       Assistant* assistant) {
    // The range takes no fine step: only the tuning numbers go on.
    unsigned int upper = 0;
    unsigned int lower = 0;
    unsigned int answer = ControlChange_Taken;
    selectedRange(assistant, part, gatePasses(assistant, part), upper, lower, answer);
    return answer;
}

unsigned int controlChangeDataIncrement(unsigned char, unsigned char, unsigned char part,
                                        Assistant* assistant) {
    return stepRange(part, assistant, incrementSteps);
}

unsigned int controlChangeDataDecrement(unsigned char, unsigned char, unsigned char part,
                                        Assistant* assistant) {
    return stepRange(part, assistant, decrementSteps);
}

} // namespace CMA_vst_rack_qx
