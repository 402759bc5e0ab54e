/*
 * Writes the live multi into a multi content and can bring the current multi's mixing voices
 * along. The store job goes through storeMultiContents, which names the content only after
 * storeMultiFile has written it; the requested voice copy follows a successful store, and the
 * check of the copied voices comes last. A second job answers queries for a part's voice number
 * with a fixed unknown value.
 */
#include "cma/jobs/multi/MultiStore.h"

#include "cma/jobs/JobSupport.h"

#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/Data.h"
#include "contsrv/files/OpenMode.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

namespace CMA_vst_rack_qx {

using ContSrv_vst_rack_qx::_ContType;

namespace {

constexpr unsigned int payloadStart = EvtSrv_vst_rack_qx::EventHeaderSize;
constexpr unsigned int partSum = 16;
constexpr std::uint32_t unknownNumber = 0xFFFFFFFFu;

} // namespace

unsigned int MultiStoreBase::storeMultiFile(_ContType type, unsigned int number,
                                            unsigned int parts) {
    // Pattern and song multis are stored with centred knobs, while a template multi, the type
    // JobMixStore writes, keeps the live knob values.
    const bool resetKnobs = type == ContSrv_vst_rack_qx::ContType_PatternMulti ||
                            type == ContSrv_vst_rack_qx::ContType_SongMulti;
    return getTools()->useContentData(type, number, ContSrv_vst_rack_qx::OpenMode_ReadWrite,
                                      [&](ContSrv_vst_rack_qx::Data& data) -> unsigned int {
                                          // The stored multi is exactly what is written now.
                                          data.seek(payloadStart, 0);
                                          data.setCurrentOffset(payloadStart);
                                          escapeMultiData(&data, parts, resetKnobs);
                                          return JOB::Result_Done;
                                      });
}

unsigned int MultiStoreBase::storeMultiContents(_ContType type, unsigned int number,
                                                unsigned int parts) {
    const unsigned int result = storeMultiFile(type, number, parts);
    // After a failed write the name is left alone.
    if (result == JOB::Result_Done) {
        getTools()->setTemplateName(number, nullptr);
    }
    return result;
}

unsigned int JobMixStore::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                                    EvtSrv_vst_rack_qx::MemoryHolder* out) {
    JobPayloadFields fields;
    if (const unsigned int read = readRequest(*this, in, fields); read != JOB::Result_Done) {
        return read;
    }
    JobTools& tools = *getTools();
    const unsigned int destination = fields[0];
    const bool copyVoices = fields[1] != 0;
    unsigned int result =
        storeMultiContents(ContSrv_vst_rack_qx::ContType_MultiTemplate, destination, partSum);
    tools.clearEditFlagToMulti();
    const unsigned int current = currentMultiNumber(tools);
    // The copy is skipped when source and destination are the same multi: with multi 5 current,
    // storing to 5 copies nothing, while storing to 7 copies the voices of 5 into 7.
    if (result == JOB::Result_Done && copyVoices && current != destination) {
        const unsigned int copied =
            tools.copyMixingVoiceAll(ContSrv_vst_rack_qx::ContType_MultiTemplate, current,
                                     ContSrv_vst_rack_qx::ContType_MultiTemplate, destination);
        // A BadArgument answer from the copy does not turn the store into a failure; another
        // failure replaces the result and so reaches the reply.
        if (copied != JOB::Result_Done &&
            copied != ContSrv_vst_rack_qx::ContSrvResult_BadArgument) {
            result = copied;
        }
    }
    // Written before the outcomes part: after a success the reply holds 1 while the call itself
    // returns JOB::Result_Accepted.
    if (out != nullptr) {
        out->writeU8(static_cast<std::uint8_t>(result));
    }
    if (result != JOB::Result_Done) {
        return result;
    }
    tools.checkCopyVoiceInMultiStore();
    return JOB::Result_Accepted;
}

unsigned int GetVceContNumberFromMltCont::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                                                    EvtSrv_vst_rack_qx::MemoryHolder* out) {
    JobPayloadFields fields;
    if (out == nullptr) {
        return JOB::Result_NoHolder;
    }
    if (const unsigned int read = readRequest(*this, in, fields); read != JOB::Result_Done) {
        return read;
    }
    // The reply is filled only once the request has been read, so a refused request gets no
    // number.
    out->writeU32(unknownNumber);
    return getContentsNumberFromContents();
}

unsigned int GetVceContNumberFromMltCont::getContentsNumberFromContents() {
    return JOB::Result_OutOfRange;
}

} // namespace CMA_vst_rack_qx
