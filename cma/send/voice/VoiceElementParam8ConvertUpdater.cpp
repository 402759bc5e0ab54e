/*
 * Decides what actually goes out when an 8-bit element parameter changes. execUpdate passes most
 * values on as they are, but replaces an element switch with the outcome of the solo and mute
 * check, and a grouped switch with a bit field read from the element's block. The result then goes
 * one of two ways: into the tone-generator entries while a bulk is collected, or through
 * sendMessageToNormal.
 */
#include "cma/send/voice/VoiceElementParam8ConvertUpdater.h"

#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/voice/VoiceTypeLookup.h"

#include "syssrv/modelsrv/ModelLeavesBase.h"

namespace CMA_vst_rack_qx {
namespace {

// Elements of a normal voice that solo and mute apply to.
constexpr unsigned int kLastSoloElement = 7;
// The additional model's element parameter "Mute Switch".
constexpr unsigned int kElementMuteSwitch = 0;

// A read that does not return exactly one value counts as 0, so a switch that cannot be read is
// taken as off.
unsigned char valueOf(ModelParams<unsigned char>& block, unsigned int index) {
    unsigned char v = 0;
    return block.get(v, index, false) == 1 ? v : 0;
}

} // namespace

void VoiceElementParam8ConvertUpdater::execUpdate(Part* part, const unsigned char& value,
                                                  unsigned int index) {
    const bool controlBox = index >= FirstControlBoxSwIndex && index <= LastControlBoxSwIndex;
    const bool lfoBox = index >= FirstLfoBoxSwIndex && index <= LastLfoBoxSwIndex;
    // In a bulk, one entry per bit field: the group's last switch carries it, so the others
    // need not gather the group's bits at all.
    const bool bulk = inBulk();
    if (bulk && ((controlBox && index != LastControlBoxSwIndex) ||
                 (lfoBox && index != LastLfoBoxSwIndex))) {
        return;
    }
    unsigned char sent = value;
    if (index == ElementSwitchIndex) {
        sent = elementSwitchValue(part, value);
    } else if (controlBox) {
        sent = getDataExceptionalControlBoxSw(part);
    } else if (lfoBox) {
        sent = getDataExceptionalLfoBoxSw(part);
    }
    if (bulk) {
        // An index without a tone-generator code adds nothing. The return below applies either
        // way, so a bulk never falls through to the normal message.
        if (sendTgCommands && tgiTable.code(index) != nullptr) {
            drawUpTgIParameterCode(part, sent, index);
        }
        return;
    }
    sendMessageToNormal(part, sent, index);
}

unsigned char VoiceElementParam8ConvertUpdater::elementSwitchValue(Part* part,
                                                                   unsigned char value) {
    const unsigned int element = getElementNumber(part);
    // Element numbers start at 0, so 7 is the eighth element. Drum keys and higher elements keep
    // their own switch value.
    if (voiceTypeOfPart(part) == VoiceType_Drum || element > kLastSoloElement) {
        return value;
    }
    CoreModel* models = assistant->getCoreModel();
    AdditionalParameterModel* additional = models != nullptr ? models->additional() : nullptr;
    auto* voicePart = additional != nullptr ? additional->voice.part(getPartNumber(part)) : nullptr;
    if (voicePart == nullptr) {
        return value;
    }
    // Solo is decided before mute and returns in both cases, so the selected element keeps its
    // value even if it is muted. With solo on and element 2 selected, element 2 sends its value
    // and element 3 sends 0.
    if (valueOf(voicePart->param8, ADD::VoicePart_SoloSwitch) == 1) {
        const unsigned char selected =
            valueOf(additional->voice.param8, ADD::Voice_CurrentSelectElement);
        return selected != element ? 0 : value;
    }
    auto* elementMute = voicePart->element(element);
    if (elementMute != nullptr && valueOf(elementMute->param8, kElementMuteSwitch) == 1) {
        return 0;
    }
    return value;
}

unsigned char VoiceElementParam8ConvertUpdater::getDataExceptionalControlBoxSw(Part* part) {
    return bitField(part, FirstControlBoxSwIndex, LastControlBoxSwIndex);
}

unsigned char VoiceElementParam8ConvertUpdater::getDataExceptionalLfoBoxSw(Part* part) {
    return bitField(part, FirstLfoBoxSwIndex, LastLfoBoxSwIndex);
}

unsigned char VoiceElementParam8ConvertUpdater::bitField(Part* part, unsigned int first,
                                                         unsigned int last) {
    scratch = 0;
    elementNode = part;
    // A part that is null or not an 8-bit block gives a null pointer here, which ends the loop at
    // once and yields an empty field.
    auto* block = dynamic_cast<ModelSrv_vst_rack_qx::ModelLeavesBase<unsigned char>*>(elementNode);
    for (unsigned int i = first; block != nullptr && i <= last; ++i) {
        unsigned char on = 0;
        if (block->get(on, i, false) == 1 && on != 0) {
            // Bits count from the group's first switch: with 22 and 25 on, the field is 1 + 8 = 9.
            scratch = static_cast<unsigned char>(scratch | (1u << (i - first)));
        }
    }
    elementNode = nullptr;
    return scratch;
}

} // namespace CMA_vst_rack_qx
