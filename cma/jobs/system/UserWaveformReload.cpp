/*
 * Walks the elements of the voices in use and sets the keybank count to 0 where an element plays a
 * user waveform that gives no data. The state decides the parts, the voice type decides the
 * elements, and the live voice model gives an element's kind and wave number. Each level fetches
 * tools and voice anew and returns quietly when one is null.
 */
#include "cma/jobs/system/UserWaveformReload.h"

#include "cma/jobs/JobSupport.h"
#include "cma/jobs/ModelValues.h"
#include "cma/model/voice/VoiceParameterModel.h"

namespace CMA_vst_rack_qx {

namespace {

constexpr unsigned int kindIndex = 1;
constexpr unsigned char kindUser = 1;
constexpr unsigned int waveNumberIndex = 0;
constexpr unsigned int normalElements = 8;
constexpr unsigned int drumKeys = 73;
constexpr unsigned int multiParts = 16;

} // namespace

unsigned int UserWaveformReload::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* /*in*/,
                                           EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    reload();
    return JOB::Result_Done;
}

void UserWaveformReload::reload() {
    JobTools* tools = getTools();
    if (tools == nullptr) {
        return;
    }
    unsigned int parts = 0;
    if (tools->isStateVoice()) {
        parts = 1;
    } else if (tools->isStateMulti() || tools->isStateDemo()) {
        parts = multiParts;
    }
    for (unsigned int part = 0; part < parts; ++part) {
        reloadOfPart(part);
    }
}

void UserWaveformReload::reloadOfPart(unsigned int part) {
    JobTools* tools = getTools();
    VoiceParameterModel* voice = tools != nullptr ? tools->voiceOf(part) : nullptr;
    if (voice == nullptr) {
        return;
    }
    unsigned char type = 0;
    voice->common.type.get(type, false);
    // A type that is neither normal nor drum keeps the count at 0, so the loop does not run.
    unsigned int elements = 0;
    if (type == VoiceParameterModel::VoiceType_Normal) {
        elements = normalElements;
    } else if (type == VoiceParameterModel::VoiceType_Drum) {
        elements = drumKeys;
    }
    for (unsigned int element = 0; element < elements; ++element) {
        reloadOfElement(part, element);
    }
}

void UserWaveformReload::reloadOfElement(unsigned int part, unsigned int element) {
    JobTools* tools = getTools();
    VoiceParameterModel* voice = tools != nullptr ? tools->voiceOf(part) : nullptr;
    VoiceParameterModel::ElementNode* node = voice != nullptr ? voice->element(element) : nullptr;
    // The kind is tested before the waveform is opened: a drum voice with 3 user keys makes 3 open
    // attempts, not 73.
    if (node == nullptr || valueOf<unsigned char>(node->param8, kindIndex) != kindUser) {
        return;
    }
    // Only the loss is handled; a waveform that holds data leaves the element's keybank count as
    // it stands.
    if (!userWaveformHoldsData(valueOf(node->param16, waveNumberIndex))) {
        setKeybankTotalCount(part, element, 0);
    }
}

} // namespace CMA_vst_rack_qx
