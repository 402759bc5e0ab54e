/*
 * Answers, for the control-change handlers, whether a part listens and which parameter block a
 * change lands in, and passes three-byte messages to the tone generator. Block lookups walk from
 * the assistant through its core model and turn a missing link into null, which the switch tests
 * in turn read as off. The assistant's state is read afresh on each call; nothing is kept here.
 */
#include "cma/assistant/controlchange/ControlChangeSupport.h"

#include "cma/assistant/Assistant.h"
#include "cma/jobs/ModelValues.h"
#include "cma/model/CoreModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/model/voice/VoiceParameterModelMap.h"

namespace CMA_vst_rack_qx {
namespace ControlChangeSupport {

namespace {

constexpr unsigned char ControlChangeStatus = 0xB0;

} // namespace

bool switchesCount(Assistant* assistant) {
    return assistant->isStateMulti() || assistant->isStateDemo();
}

ModelParams<unsigned char>* multiPart(Assistant* assistant, unsigned char part) {
    CoreModel* models = assistant->getCoreModel();
    MultiParameterModel* multi = models != nullptr ? models->multi() : nullptr;
    MultiParameterModel::PartNode* node = multi != nullptr ? multi->part(part) : nullptr;
    return node != nullptr ? &node->param8 : nullptr;
}

// The count checks come before the voice lookup because asking for a part can create its model. A
// non-null map also proves the core model non-null, so it is used unchecked below.
ModelParams<unsigned char>* voiceCommon(Assistant* assistant, unsigned char part) {
    CoreModel* models = assistant->getCoreModel();
    VoiceParameterModelMap* voices = models != nullptr ? models->voice() : nullptr;
    // The map makes a model for a part it does not hold: only the parts it holds are asked for.
    if (voices == nullptr || part >= voices->getPartSum() || part >= Assistant::MidiChannelCount) {
        return nullptr;
    }
    VoiceParameterModel* voice = models->voice(part);
    return voice != nullptr ? &voice->common.param8 : nullptr;
}

// Only the exact value 1 is on: a stored 2 or 127 reads as off. NoSwitch is answered before the
// block is looked up, so it holds even without a multi part.
bool switchOn(Assistant* assistant, unsigned char part, unsigned int index) {
    if (index == NoSwitch) {
        return true;
    }
    ModelParams<unsigned char>* block = multiPart(assistant, part);
    return block != nullptr && valueOf(*block, index) == 1;
}

bool receives(Assistant* assistant, unsigned char part, unsigned int extra) {
    return switchOn(assistant, part, ReceiveControlChange) && switchOn(assistant, part, extra);
}

// Outside the multi and demo states the multi part is never read, so a missing block cannot stop
// the change there.
bool gatePasses(Assistant* assistant, unsigned char part, unsigned int extra) {
    return !switchesCount(assistant) || receives(assistant, part, extra);
}

// The index is written even when the result is null, so a caller may use one call for the index
// alone.
ModelParams<unsigned char>* voiceOrPart(Assistant* assistant, unsigned char part,
                                        unsigned int voiceIndex, unsigned int partIndex,
                                        unsigned int& index) {
    if (assistant->isStateVoice()) {
        index = voiceIndex;
        return voiceCommon(assistant, part);
    }
    index = partIndex;
    return multiPart(assistant, part);
}

void sendControlChange(Assistant* assistant, std::uint32_t command, unsigned char part,
                       unsigned char number, unsigned char value) {
    // The mask keeps the part out of the status bits: part 9 gives 0xB9, and part 16 would wrap to
    // 0xB0.
    const unsigned char bytes[3] = {static_cast<unsigned char>(ControlChangeStatus | (part & 0x0F)),
                                    number, value};
    assistant->getSendMessageTools()->sendTgCommand(command, bytes);
}

} // namespace ControlChangeSupport
} // namespace CMA_vst_rack_qx
