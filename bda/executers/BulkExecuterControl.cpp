/*
 * Brackets a run of bulk blocks with its opening and closing step. The header swaps the temporary
 * model that the executers reach through one shared pointer, prepares it by direction and block
 * type, and sets the flag that tells the blocks which models to use. The blocks in between work on
 * that state, and on receiving the footer hands the same model to the store job, so it relies on
 * the header having run first. Both messages carry zero data bytes; the address alone names the
 * target.
 */
#include "bda/executers/BulkExecuterControl.h"

#include "bda/common/Diagnostics.h"
#include "bda/table/BulkBlockType.h"

#include "cma/jobs/JobResult.h"
#include "cma/jobs/JobTools.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "syssrv/evtsrv/UDebug.h"

namespace BDA_vst_rack_qx {

using CMA_vst_rack_qx::JobTools;
using CMA_vst_rack_qx::TemporaryCoreModel;
using CMA_vst_rack_qx::VoiceParameterModel;

namespace {

constexpr const char* SourceName = "BulkExecuterControl";

// Line and function come from the caller because __LINE__ and __PRETTY_FUNCTION__ expand where
// they are written; used in here they would name this helper.
void report(int line, const char* function, const char* text) {
    dumpPosition(SourceName, line, function);
    UDebug::dumpError("%s", text);
}

} // namespace

BDAErr BulkExecuterHeader::execBulkBlock(std::uint8_t*, std::uint32_t, BulkDumpType direction) {
    const std::uint32_t type = getBulkBlockType();
    // Other header types reset the shared number to 0, so a part from an earlier run does not
    // carry over.
    setVoicePartNum(type == BulkBlockType_HeaderPartVoice ? getAddressLo() : 0);
    JobTools& jobs = *tools();
    // The old model goes first, as its pointer is lost once replaced. Until the next line has
    // finished, the shared pointer still names the destroyed model, so nothing may read it in
    // between.
    jobs.destroyTemporaryModel(currentModel());
    replaceCurrentModel(jobs.createTemporaryModel());
    if (direction == BulkDumpType_Receive) {
        return initialiseForReceive(currentModel());
    }
    switch (type) {
    case BulkBlockType_HeaderEditVoice:
    case BulkBlockType_HeaderEditDrum:
    case BulkBlockType_HeaderPartVoice:
    case BulkBlockType_HeaderMulti:
        // What is being edited is read from the live models.
        setServerModel(true);
        return BDAErrChecker::SUCCESS;
    default:
        break;
    }
    if (jobs.loadForReceivedSysExBulk(currentModel(), getAddress().getMidAddress(),
                                      getAddressLo()) != CMA_vst_rack_qx::JOB::Result_Done) {
        report(__LINE__, __PRETTY_FUNCTION__, "loadForReceivedSysExBulk Error !!!\n");
        return BDAErrChecker::ERROR_ALL;
    }
    setServerModel(false);
    return BDAErrChecker::SUCCESS;
}

BDAErr BulkExecuterHeader::initialiseForReceive(TemporaryCoreModel* model) {
    JobTools& jobs = *tools();
    const std::uint32_t type = getBulkBlockType();
    switch (type) {
    case BulkBlockType_HeaderPresetVoice:
    case BulkBlockType_HeaderGmVoice:
    case BulkBlockType_HeaderUserVoice:
    case BulkBlockType_HeaderEditVoice:
    case BulkBlockType_HeaderMixingVoice:
    case BulkBlockType_HeaderPresetDrum:
    case BulkBlockType_HeaderUserDrum:
    case BulkBlockType_HeaderGmDrum:
    case BulkBlockType_HeaderEditDrum: {
        // Leans on the enumerator order: within this group the preset, GM and user voice headers
        // must not exceed the edit voice, and the drum headers must lie above it. The mixing voice
        // is named on its own because the comparison does not cover it.
        const bool normal =
            type <= BulkBlockType_HeaderEditVoice || type == BulkBlockType_HeaderMixingVoice;
        jobs.initTemporaryVoiceModel(model, 0, normal);
        jobs.initTemporaryMultiModel(model);
        jobs.initTemporaryArpeggioModel(model, true, 0, true);
        break;
    }
    case BulkBlockType_HeaderPartVoice: {
        // The voice of the part takes the voice type the part plays now.
        const unsigned int part = getAddressLo() & 0x0F;
        VoiceParameterModel* live = jobs.voiceOf(part);
        // This start value remains when the part has no live voice, and the check below then
        // refuses the header. It must differ from both voice types.
        unsigned char voiceType = 0xFF;
        if (live != nullptr) {
            live->common.type.get(voiceType, false);
        }
        if (voiceType != VoiceParameterModel::VoiceType_Normal &&
            voiceType != VoiceParameterModel::VoiceType_Drum) {
            report(__LINE__, __PRETTY_FUNCTION__, "Voice Type Error !!!\n");
            return BDAErrChecker::ERROR_ALL;
        }
        jobs.initTemporaryVoiceModel(model, part,
                                     voiceType == VoiceParameterModel::VoiceType_Normal);
        jobs.initTemporaryMultiModel(model);
        jobs.initTemporaryArpeggioModel(model, false, 0, true);
        break;
    }
    case BulkBlockType_HeaderMulti:
        jobs.initTemporaryMultiModel(model);
        jobs.initTemporaryArpeggioModel(model, false, 0, true);
        break;
    default:
        report(__LINE__, __PRETTY_FUNCTION__, "Model Initialization Error !!!\n");
        return BDAErrChecker::ERROR_ALL;
    }
    // Reached only after a case has prepared the model; the error returns leave the flag as it
    // was.
    setServerModel(false);
    return BDAErrChecker::SUCCESS;
}

BDAErr BulkExecuterHeader::getBulkDumpMessageImplement(BulkDumpMessage& message) {
    // Runs before the message is built so that the models are ready for the blocks dumped after
    // this header. The lambda passes result on, which keeps its bits in the value buildMessage
    // returns.
    const BDAErr result = execBulkBlock(nullptr, 0, BulkDumpType_Dump);
    if (BDAErrChecker::isError(result)) {
        message.clear();
        return result;
    }
    return buildMessage(message, 0, [result](std::uint8_t*) { return result; });
}

BDAErr BulkExecuterFooter::execBulkBlock(std::uint8_t*, std::uint32_t, BulkDumpType direction) {
    // The footer's own message is built below without this method, so a dump request arriving here
    // is refused before anything is stored.
    if (direction != BulkDumpType_Receive) {
        report(__LINE__, __PRETTY_FUNCTION__, "RWFlag Error !!!\n");
        return BDAErrChecker::ERROR_ALL;
    }
    if (tools()->storeForReceivedSysExBulk(currentModel(), getAddress().getMidAddress(),
                                           getAddress().getLoAddress()) !=
        CMA_vst_rack_qx::JOB::Result_Done) {
        report(__LINE__, __PRETTY_FUNCTION__, "storeForReceivedSysExBulk Error !!!\n");
        return BDAErrChecker::ERROR_ALL;
    }
    return BDAErrChecker::SUCCESS_RECEIVED_FOOTER;
}

BDAErr BulkExecuterFooter::getBulkDumpMessageImplement(BulkDumpMessage& message) {
    // The bitwise OR evaluates both sides, so the message is built and an error bit from it shows
    // beside the footer bit.
    return BDAErrChecker::SUCCESS_RECEIVED_FOOTER |
           buildMessage(message, 0, [](std::uint8_t*) { return BDAErrChecker::SUCCESS; });
}

} // namespace BDA_vst_rack_qx
