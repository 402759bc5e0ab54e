// A temporary model's multi or voice moved into the live models or the content service, and
// stored contents moved into a temporary model.
#include "cma/jobs/JobTools.h"

#include "cma/jobs/JobEvents.h"
#include "cma/jobs/JobResult.h"
#include "cma/jobs/JobSupport.h"
#include "cma/jobs/ModelValues.h"
#include "cma/jobs/multi/MultiReflect.h"
#include "cma/model/TemporaryCoreModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"

#include "contsrv/files/Data.h"
#include "contsrv/files/OpenMode.h"

namespace CMA_vst_rack_qx {

using ContSrv_vst_rack_qx::Data;

namespace {

// Every transfer goes through a Data buffer in content format, never from model to model directly.
// Reflecting writes the temporary set to a buffer and lets a MultiReflect or VoiceReflect job
// recall it into the live models, with the matching status raised around the recall. Storing
// writes the same format through useContentData, and loading has the reflect job fetch a stored
// content, which the deserialize methods then read into the temporary set.
constexpr unsigned int payloadStart = EvtSrv_vst_rack_qx::EventHeaderSize;
constexpr unsigned int categoryMainIndex = 0;
constexpr unsigned int categorySubIndex = 1;

unsigned char category(ModelParams<unsigned char>& block, unsigned int index) {
    return valueOf(block, index);
}

} // namespace

unsigned int JobTools::reflectMultiFromTemporaryModel(TemporaryCoreModel* model,
                                                      unsigned int parts) {
    // The live multi is checked here as well, before the arpeggio is stopped or any switch is
    // changed.
    if (model == nullptr || multiModel() == nullptr) {
        return JOB::Result_Failed;
    }
    Data data;
    writeMultiContent(*model, &data, parts, true);
    data.seek(payloadStart, 0);
    sendMmsEventPortStopArpeggio(false, nullptr);
    MultiReflect job(this, EvtTyp_ReflectOfMulti);
    changeStatusReflectMultiExecut(true);
    // Both switch-offs must come before the recall; afterwards they would wipe out the insertion
    // and arpeggio switches the recalled data had set.
    turnoffAllInsertionSwitch();
    turnoffAllArpeggioSwitch();
    unsigned int count = 0;
    // Fills count, which then decides how many parts get their voice contents.
    job.recallMultiData(&data, count);
    for (unsigned int part = 0; part < count; ++part) {
        // The voice number is looked up after the recall, so it is the one the new multi gives to
        // the part.
        job.reflectVoiceContents(voiceNumberOfPart(*this, part), part, false);
    }
    changeStatusReflectMultiExecut(false);
    // What the live multi now holds came from a temporary set, so it is marked as edited.
    setEditFlagToMulti();
    return JOB::Result_Done;
}

unsigned int JobTools::reflectVoiceFromTemporaryModel(TemporaryCoreModel* model,
                                                      unsigned int part) {
    if (getTemporaryVoiceModel(model, part) == nullptr || voiceOf(part) == nullptr) {
        return JOB::Result_Failed;
    }
    Data data;
    writeVoiceContent(*model, &data, part, VoiceContentPlan{});
    data.seek(payloadStart, 0);
    // Kept in a variable so that raising and lowering the multi status below follow the same
    // answer, even if the state changed during the recall.
    const bool voiceState = isStateVoice();
    if (voiceState) {
        // Waits for the stop here, unlike the multi version, which sends it and goes on. Outside
        // the voice state no stop is sent.
        sendMmsEventPortStopArpeggio(true, nullptr);
    }
    VoiceReflect job(this, EvtTyp_ReflectOfVoice);
    if (!voiceState) {
        // Outside the voice state the part is changed as a piece of a multi, so the multi status
        // encloses the voice status: raised before it and lowered after it.
        changeStatusReflectMultiExecut(true);
    }
    changeStatusReflectVoiceExecut(true);
    job.recallVoiceData(&data, part);
    job.reflectWaveformFiles(part);
    changeStatusReflectVoiceExecut(false);
    if (!voiceState) {
        changeStatusReflectMultiExecut(false);
    }
    setEditFlagToVoice(part);
    return JOB::Result_Done;
}

namespace {

// Writes what fill appends as the content (type, number).
template <typename Fill>
unsigned int storeContent(JobTools& tools, ContSrv_vst_rack_qx::_ContType type, unsigned int number,
                          Fill fill) {
    return tools.useContentData(type, number, ContSrv_vst_rack_qx::OpenMode_Write,
                                [&](Data& data) -> unsigned int {
                                    // The content is first composed in a buffer of its own, and
                                    // then just its payload is copied into the opened data, so the
                                    // buffer's event header does not end up in the content.
                                    Data content;
                                    fill(content);
                                    data.write(content.getPayload(), content.getPayloadLength());
                                    return JOB::Result_Done;
                                });
}

} // namespace

unsigned int JobTools::storeMultiFromTemporaryModel(TemporaryCoreModel* model,
                                                    ContSrv_vst_rack_qx::_ContType type,
                                                    unsigned int number, unsigned int parts) {
    MultiParameterModel* multi = getTemporaryMultiModel(model);
    if (multi == nullptr) {
        return JOB::Result_Failed;
    }
    return storeContent(*this, type, number, [&](Data& content) {
        writeMultiContent(*model, &content, parts, true);
        // The name and the two categories are registered for performances; other content types get
        // the data without them.
        if (type == ContSrv_vst_rack_qx::ContType_Performance) {
            setPerformanceContentName(number, nameOf(multi->common.name).c_str(),
                                      category(multi->common.param8, categoryMainIndex),
                                      category(multi->common.param8, categorySubIndex));
        }
    });
}

unsigned int JobTools::storeVoiceFromTemporaryModel(TemporaryCoreModel* model,
                                                    unsigned int voiceNumber, unsigned int part) {
    VoiceParameterModel* voice = getTemporaryVoiceModel(model, part);
    if (voice == nullptr) {
        return JOB::Result_Failed;
    }
    return storeContent(
        *this, ContSrv_vst_rack_qx::ContType_Voice, voiceNumber, [&](Data& content) {
            writeVoiceContent(*model, &content, part, VoiceContentPlan{});
            ModelParams<unsigned char>& common = voice->common.param8;
            // Name and categories are taken from the temporary voice being written, so they match
            // the stored data. A voice passes four category values, indexes 0 to 3, where a
            // performance passes two.
            setVoiceContentName(voiceNumber, part, nameOf(voice->common.name).c_str(),
                                category(common, 0), category(common, 1), category(common, 2),
                                category(common, 3));
        });
}

unsigned int JobTools::loadMultiFromTemporaryModel(TemporaryCoreModel* model,
                                                   ContSrv_vst_rack_qx::_ContType type,
                                                   unsigned int number) {
    if (model == nullptr) {
        return JOB::Result_Failed;
    }
    Data data;
    // The job object lives for this one statement; the fetched content stays behind in data.
    MultiReflect(this, EvtTyp_ReflectOfMulti).getMultiData(type, number, data, true);
    data.seek(payloadStart, 0);
    // Needed as an output argument, but the number of parts read is not handed on to the caller.
    unsigned int parts = 0;
    return deserializeMultiDataToTemporaryModel(model, &data, parts);
}

unsigned int JobTools::loadVoiceFromTemporaryModel(TemporaryCoreModel* model,
                                                   unsigned int voiceNumber) {
    if (model == nullptr) {
        return JOB::Result_Failed;
    }
    Data data;
    VoiceReflect(this, EvtTyp_ReflectOfVoice).getVoiceData(voiceNumber, data, true);
    // A loaded voice goes to part 0 of the temporary set, whichever live part it may later be
    // meant for.
    return deserializeVoiceDataToTemporaryModel(model, &data, 0);
}

} // namespace CMA_vst_rack_qx
