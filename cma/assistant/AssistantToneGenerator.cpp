// The model assistant's tone-generator bulk helpers.
#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/voice/VoiceParameterModel.h"

namespace CMA_vst_rack_qx {

// The bulk helpers here pass straight through to sendTools_ and keep no state of their own. Only
// storeTgBulkVoice works something out first.
void Assistant::startAsSendTgBulk() {
    sendTools_.startAsSendTgBulk();
}

void Assistant::finishAsSendTgBulk() {
    sendTools_.finishAsSendTgBulk();
}

void Assistant::sendTgBulk(unsigned int id, unsigned int category) {
    sendTools_.sendTgBulkVoice(id, category);
}

void Assistant::sendTgBulkOfVoice(unsigned int id) {
    sendTools_.sendTgBulkCategoryVoice(id);
}

// Effects take no id from the caller; the category is sent with id 0.
void Assistant::sendTgBulkOfEffect() {
    sendTools_.sendTgBulkCategoryEffect(0);
}

void Assistant::sendTgBulkOfInsertion(unsigned int id) {
    sendTools_.sendTgBulkCategoryInsertion(id);
}

void Assistant::sendTgBulkOfWaveform(unsigned int id) {
    sendTools_.sendTgBulkWaveform(id);
}

// Without a core model, or without a voice for this part, the type stays VoiceType_Normal and the
// store goes to the normal row. Otherwise only the lowest bit of the type counts, so a type of 3
// selects the drum row just as 1 does. The returned bool is that of sendTools_.
bool Assistant::storeTgBulkVoice(unsigned char part) {
    // The store row follows the voice type: even for a normal voice, odd for a drum voice.
    unsigned char type = VoiceParameterModel::VoiceType_Normal;
    if (VoiceParameterModel* voice = coreModel_ != nullptr ? coreModel_->voice(part) : nullptr) {
        voice->common.type.get(type, false);
    }
    return sendTools_.storeTgBulkVoice(part, (type & 1) != 0);
}

bool Assistant::storeTgBulkWaveform(unsigned char a, unsigned char b) {
    return sendTools_.storeTgBulkWaveform(a, b);
}

void Assistant::sendBulkTriggerToNormalVoice(unsigned char part) {
    sendTools_.sendBulkTriggerToNormalVoice(part);
}

void Assistant::sendBulkTriggerToDrumVoice(unsigned char part) {
    sendTools_.sendBulkTriggerToDrumVoice(part);
}

} // namespace CMA_vst_rack_qx
