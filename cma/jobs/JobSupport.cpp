/*
 * Small helpers through which jobs switch model updates and read the state of a part or multi.
 * Each asks the toolbox for the model at call time and tolerates a missing one: switches skip it,
 * and getters return a default. A default looks like a real value, so callers that must tell the
 * two apart have to check the model themselves.
 */
#include "cma/jobs/JobSupport.h"

#include "cma/jobs/ModelValues.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/voice/VoiceParameterModel.h"

namespace CMA_vst_rack_qx {

namespace {

constexpr unsigned int bankSelectMsbIndex = 0;
constexpr unsigned int bankSelectLsbIndex = 1;
constexpr unsigned int programNumberIndex = 2;
constexpr unsigned int partSum = 16;

} // namespace

void enableComparedUpdates(JobTools& tools, bool on) {
    if (MultiParameterModel* multi = tools.multiModel()) {
        multi->enableUpdate(on);
    }
    // Covers parts 0 to 15; a part without a voice is skipped and the rest are still switched.
    for (unsigned int part = 0; part < partSum; ++part) {
        if (VoiceParameterModel* voice = tools.voiceOf(part)) {
            voice->enableUpdate(on);
        }
    }
    if (ArpeggioParameterModel* arpeggio = tools.arpeggioModel()) {
        arpeggio->enableUpdate(on);
    }
}

// The multi and arpeggio switches are shared by all parts, so this call affects more than the
// given part.
void enablePartUpdates(JobTools& tools, unsigned int part, bool on) {
    if (MultiParameterModel* multi = tools.multiModel()) {
        multi->enableUpdate(on);
    }
    if (VoiceParameterModel* voice = tools.voiceOf(part)) {
        voice->enableUpdate(on);
    }
    if (ArpeggioParameterModel* arpeggio = tools.arpeggioModel()) {
        arpeggio->enableUpdate(on);
    }
}

unsigned int voiceNumberOfPart(JobTools& tools, unsigned int part) {
    MultiParameterModel* multi = tools.multiModel();
    MultiParameterModel::PartNode* node = multi != nullptr ? multi->part(part) : nullptr;
    if (node == nullptr) {
        return 0;
    }
    // With MSB 63, LSB 0 and program 5 the number is 63 * 65536 + 0 + 5 = 4128773.
    return JobTools::getVoiceContentNumber(valueOf(node->voice, bankSelectMsbIndex),
                                           valueOf(node->voice, bankSelectLsbIndex),
                                           valueOf(node->voice, programNumberIndex));
}

// Reads the voice model itself, not the bank numbers the multi part selects as voiceNumberOfPart
// does.
unsigned char voiceTypeOfPart(JobTools& tools, unsigned int part) {
    unsigned char type = VoiceParameterModel::VoiceType_Normal;
    if (VoiceParameterModel* voice = tools.voiceOf(part)) {
        voice->common.type.get(type, false);
    }
    return type;
}

unsigned char voiceEditFlag(JobTools& tools, unsigned int part) {
    AdditionalParameterModel* additional = tools.additionalModel();
    // Either the additional model or its node for this part may be null; both cases end in 0.
    auto* node = additional != nullptr ? additional->voice.part(part) : nullptr;
    return node != nullptr ? valueOf<unsigned char>(node->param8, ADD::VoicePart_ModeEditCompare)
                           : 0;
}

unsigned char multiEditFlag(JobTools& tools) {
    AdditionalParameterModel* additional = tools.additionalModel();
    return additional != nullptr
               ? valueOf<unsigned char>(additional->multi.param8, ADD::Multi_ModeEditCompare)
               : 0;
}

unsigned char currentMultiNumber(JobTools& tools) {
    AdditionalParameterModel* additional = tools.additionalModel();
    return additional != nullptr
               ? valueOf<unsigned char>(additional->multi.param8, ADD::Multi_CurrentNumber)
               : 0;
}

} // namespace CMA_vst_rack_qx
