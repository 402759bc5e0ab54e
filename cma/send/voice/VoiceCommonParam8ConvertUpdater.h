#pragma once

#include "cma/send/UpdaterToSendBulkMeassage.h"
#include "cma/send/voice/CommonParamsSysExSpecIFaceTableForVoiceMode.h"
#include "cma/send/voice/VoiceConvertUpdater.h"

namespace CMA_vst_rack_qx {

// The common block of a voice (93 parameters). Beyond the framework:
// - indices 5 to 16 are offsets of the part the voice plays: in the voice state they reach the
//   tone generator through the multi part's converter (under change origin GroupId_Derived) instead
//   of a tone-generator command of their own, and a drum voice hands on note shift 64;
// - Mono/Poly Mode reaches the tone generator inverted (1 for mono);
// - the assignable knob values act as their assigned controllers on the part (below).
// The part offsets and the knobs are handed on whatever the change origin or bulk state.
class VoiceCommonParam8ConvertUpdater
    : public VoiceTgConvertUpdater<UpdaterToSendBulkMeassage<unsigned char, 93>, unsigned char> {
public:
    using VoiceTgConvertUpdater::VoiceTgConvertUpdater;

    static constexpr unsigned int FirstPartOffsetIndex = 5;
    static constexpr unsigned int LastPartOffsetIndex = 16;
    static constexpr unsigned int NoteShiftIndex = 6;
    static constexpr unsigned int MonoPolyModeIndex = 25;
    static constexpr unsigned int AssignableKnob1Index = 17;
    static constexpr unsigned int AssignableKnob2Index = 18;

    // The multi part parameter that common index (5 to 16) offsets; 0 for any other index.
    static unsigned int multiPartParameterOf(unsigned int index);

    // In the voice state, and unless the value itself came from a received control change, plays
    // an assignable knob's value as the control change of the system setting systemParameter
    // ("Assign1/2 Control Number") on the voice's part, through the assistant's control-change
    // entry. The control number played; 0 when nothing is to happen.
    unsigned char updateToAssignableKnobValue(Part* part, unsigned char value,
                                              unsigned int systemParameter);

protected:
    void execUpdate(Part* part, const unsigned char& value, unsigned int index) override;
    bool drawUpTgIParameterCode(Part* part, unsigned char value, unsigned int index) override;

    // In the voice state, hands value to the first updater of the multi part block of the voice's
    // part as a change of parameter m, under change origin GroupId_Derived; the multi model keeps
    // its value.
    void updateToMultiPartParameter(Part* part, unsigned char value, unsigned int m);
};

} // namespace CMA_vst_rack_qx
