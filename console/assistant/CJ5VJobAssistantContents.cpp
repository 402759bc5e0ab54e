/*
 * Reads, writes, clears and reflects stored voices and user multis through the model assistant's
 * job tools and content client. Voices are addressed by the content number that getContNumber
 * computes, and ContentNumber_Void stops a read or write before it begins. Multis take the plain
 * slot number, and copySong builds on reflectSongMulti. The assistant, its tools and its content
 * client are tested for null on each call, and a missing one makes the call answer false.
 */
#include "console/assistant/CJ5VJobAssistant.h"

#include "cma/assistant/Assistant.h"
#include "cma/assistant/ClientInterface.h"
#include "cma/jobs/JobEvents.h"
#include "cma/jobs/voice/VoiceReflect.h"
#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "console/libraries/LibraryTables.h"
#include "console/storage/VoiceContents.h"
#include "contsrv/clients/Work.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/Data.h"

// The voices stored in the banks, the user multis of songs and the reflection of a user bank
// file's voice.

using namespace ContSrv_vst_rack_qx;

namespace {

constexpr unsigned int kDone = 1;
constexpr int kMultis = 128;
constexpr int kPartCount = 16;
// The additional model's current multi, the first of its multi values.
constexpr unsigned int kCurrentMulti = 0;

bool validMulti(int number) {
    return number >= 0 && number < kMultis;
}

} // namespace

unsigned int CJ5VJobAssistant::getVoiceParamBufferSize(VoiceBank::Bank bank) {
    switch (bank) {
    case VoiceBank::kUS1:
    case VoiceBank::kUS2:
    case VoiceBank::kUS3:
        return 1640;
    case VoiceBank::kUD:
        return 11000;
    default:
        return 0;
    }
}

unsigned int CJ5VJobAssistant::getContNumber(VoiceBank::Bank bank, int number) {
    const LibraryTables::VoiceBankInfo* info =
        LibraryTables::voiceBank(static_cast<unsigned int>(bank));
    if (!info)
        return ContentNumber_Void;
    // An msb of 63, an lsb of 8 and number 5, for example, give 0x3F0805. The number is added
    // without a range check, so 256 would carry into the lsb; callers keep it within the bank.
    return (info->msb << 16 | info->lsb << 8) + static_cast<unsigned int>(number);
}

bool CJ5VJobAssistant::getVoiceParam(Data& out, VoiceBank::Bank bank, int number) {
    const unsigned int content = getContNumber(bank, number);
    CMA_vst_rack_qx::JobTools* tools = assistant ? assistant->getJobTools() : nullptr;
    // When the bank has no content number or the tools are missing, the read is not reached and
    // out stays as it was.
    return content != ContentNumber_Void && tools && VoiceContents::read(*tools, content, out);
}

bool CJ5VJobAssistant::setVoiceParam(const char* name, Data& data, VoiceBank::Bank bank,
                                     int number) {
    const unsigned int content = getContNumber(bank, number);
    Work* work = assistant ? assistant->getWork() : nullptr;
    CMA_vst_rack_qx::JobTools* tools = assistant ? assistant->getJobTools() : nullptr;
    // Tested before either branch, so a refused call neither clears nor writes a slot.
    if (content == ContentNumber_Void || !work || !tools)
        return false;
    // The result of the removal is not looked at, so clearing a slot answers true whether or not
    // it held a voice.
    if (data.getPayloadLength() == 0) {
        // An empty slot; the mixing voices belong to multi 0's parts.
        if (bank == VoiceBank::kMV)
            work->removeMixingVoice(ContType_MultiTemplate, 0, static_cast<unsigned int>(number));
        else
            work->removeContent(ContType_Voice, content);
        return true;
    }
    if (!VoiceContents::write(*tools, content, data.getPayload(), data.getPayloadLength()))
        return false;
    // Reached only after a successful write, so a failed one does not rename the content. A null
    // name is stored as an empty string.
    work->setContentName(ContType_Voice, content, name ? name : "", false);
    return true;
}

bool CJ5VJobAssistant::reflectSongMulti(int number) {
    Work* work = assistant ? assistant->getWork() : nullptr;
    CMA_vst_rack_qx::CoreModel* models = assistant ? assistant->getCoreModel() : nullptr;
    if (!validMulti(number) || !work || !models)
        return false;
    // validMulti has limited the number to 0 to 127, so the cast keeps its value.
    const auto multi = static_cast<unsigned char>(number);
    work->setCurrentMultiNumber(ContType_MultiTemplate, multi);
    // The instrument is told even when the number is the one it has.
    models->additional()->multi.param8.set(multi, kCurrentMulti, true);
    return model->reflectMulti(multi, true) == kDone;
}

bool CJ5VJobAssistant::copySong(int from, int to) {
    Work* work = assistant ? assistant->getWork() : nullptr;
    if (!validMulti(from) || !validMulti(to) || !work)
        return false;
    // The target is emptied first, and finding nothing there counts as success. If a later step
    // fails, the target has already been removed.
    const unsigned int removed =
        work->removeContent(ContType_MultiTemplate, static_cast<unsigned int>(to));
    if (removed != ContSrvResult_Success && removed != ContSrvResult_NoContent)
        return false;
    // The copy goes by way of the model: the source is made current and reflected, then stored
    // under the target's number. This method does not set the earlier current multi back.
    if (!reflectSongMulti(from))
        return false;
    const unsigned int stored = model->storeMix(static_cast<unsigned char>(to), true, true);
    // Both 0 and kDone count as success here, while the reflections accept kDone alone.
    return stored == 0 || stored == kDone;
}

bool CJ5VJobAssistant::reflectVoiceFile(int part) {
    CMA_vst_rack_qx::JobTools* tools = assistant ? assistant->getJobTools() : nullptr;
    // The part is checked while still signed, since -1 cast to unsigned would become a huge part
    // number.
    if (!tools || part < 0 || part >= kPartCount)
        return false;
    CMA_vst_rack_qx::VoiceReflect reflect(tools, CMA_vst_rack_qx::EvtTyp_ReflectOfVoice);
    return reflect.reflectVoiceContents(ContentNumber_Temporary, static_cast<unsigned int>(part),
                                        true) == kDone;
}
