/*
 * Routes a change of a voice's common block to the tone generator, to a parameter change and, for
 * some indices, on to other models' settings. execUpdate settles the tone-generator side first,
 * where part offsets go by way of the multi part's updater; outside a bulk it then sends the
 * parameter change and sets the edit flag, and last it plays the assignable knobs. Both detours
 * need the voice state and do nothing when the core model lacks what they look up.
 */
#include "cma/send/voice/VoiceCommonParam8ConvertUpdater.h"

#include "cma/model/CoreModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceTypeLookup.h"

namespace CMA_vst_rack_qx {
namespace {

// The multi part parameter of each common index from 5 (Pan) to 16 (Resonance).
constexpr unsigned int kMultiPartParameter[12] = {12, 17, 43, 44, 45, 46, 47, 48, 50, 51, 52, 53};
// A drum voice does not shift the part's notes: its note shift reaches the part centred.
constexpr unsigned char kCentredNoteShift = 64;

} // namespace

unsigned int VoiceCommonParam8ConvertUpdater::multiPartParameterOf(unsigned int index) {
    // The range test also keeps the unsigned subtraction from wrapping. Index 5 reads entry 0
    // (12), index 6 entry 1 (17) and index 16 entry 11 (53).
    if (index < FirstPartOffsetIndex || index > LastPartOffsetIndex) {
        return 0;
    }
    return kMultiPartParameter[index - FirstPartOffsetIndex];
}

void VoiceCommonParam8ConvertUpdater::execUpdate(Part* part, const unsigned char& value,
                                                 unsigned int index) {
    const bool bulk = inBulk();
    if (index >= FirstPartOffsetIndex && index <= LastPartOffsetIndex) {
        // Only this copy is centred for a drum voice; the parameter change further down still
        // carries the value as it was set.
        unsigned char handedOn = value;
        if (index == NoteShiftIndex && voiceTypeOfPart(part) != VoiceType_Normal) {
            handedOn = kCentredNoteShift;
        }
        updateToMultiPartParameter(part, handedOn, multiPartParameterOf(index));
    } else if (bulk) {
        if (sendTgCommands && tgiTable.code(index) != nullptr) {
            drawUpTgIParameterCode(part, value, index);
        }
    } else if (sendTgCommands && originId() != GroupId_RequestAnswer) {
        // The answer to a request skips this step, while the parameter change below has a test of
        // its own.
        sendTgInterface(part, value, index);
    }
    if (!bulk) {
        if (midiStepAllowed()) {
            sendMidiMessage(part, value, index);
        }
        if (editFlagStepAllowed()) {
            execEditFlag(part, index);
        }
    }
    if (index == AssignableKnob1Index) {
        updateToAssignableKnobValue(part, value, 35);
    } else if (index == AssignableKnob2Index) {
        updateToAssignableKnobValue(part, value, 36);
    }
}

bool VoiceCommonParam8ConvertUpdater::drawUpTgIParameterCode(Part* part, unsigned char value,
                                                             unsigned int index) {
    // Works on this method's own copy, so the parameter change keeps the stored sense: 0 becomes
    // 1, and any other value becomes 0.
    if (index == MonoPolyModeIndex) {
        // The tone generator counts the other way round: 1 is mono.
        value = value == 0 ? 1 : 0;
    }
    return VoiceTgConvertUpdater::drawUpTgIParameterCode(part, value, index);
}

void VoiceCommonParam8ConvertUpdater::updateToMultiPartParameter(Part* part, unsigned char value,
                                                                 unsigned int m) {
    CoreModel* models = assistant->getCoreModel();
    MultiParameterModel* multi = models != nullptr ? models->multi() : nullptr;
    if (!assistant->isStateVoice() || multi == nullptr) {
        return;
    }
    MultiParameterModel::PartNode* node = multi->part(getPartNumber(part));
    if (node == nullptr) {
        return;
    }
    // Set up only after the early returns, so each setup() is paired with its returns().
    GroupIdManagementTool* origins = assistant->getGroupIdTool();
    origins->setup(GroupId_Derived);
    node->param8.setCurrentIndex(m);
    if (ModelSrv_vst_rack_qx::ModelUpdater<unsigned char>* first = node->param8.firstUpdater()) {
        first->update(&node->param8, value, m);
    }
    origins->returns();
}

unsigned char
VoiceCommonParam8ConvertUpdater::updateToAssignableKnobValue(Part* part, unsigned char value,
                                                             unsigned int systemParameter) {
    if (assistant->getActionStateTool()->check(ActionStatus_Execut_AsgnValFromCC) ||
        !assistant->isStateVoice()) {
        return 0;
    }
    CoreModel* models = assistant->getCoreModel();
    SystemParameterModel* system = models != nullptr ? models->system() : nullptr;
    if (system == nullptr) {
        return 0;
    }
    unsigned char control = 0;
    // Control number 0 counts as no assignment, and so does a failed read. With 74 stored in
    // setting 35, knob 1 moved to 100 is played as controller 74 with value 100.
    if (system->system().param8.get(control, systemParameter, false) != 1 || control == 0) {
        return 0;
    }
    assistant->receiveControlChange(control, value, GroupId_UserEdit,
                                    static_cast<unsigned char>(getPartNumber(part)));
    return control;
}

} // namespace CMA_vst_rack_qx
