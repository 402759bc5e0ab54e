/*
 * Turns calls from a client into job events for the assistant's event port, and compare flags into
 * writes on the additional parameter model. Most calls list their values for request, which packs
 * them into a payload and hands it to sendEvent; there the wait argument decides whether a reply
 * is read. Results therefore come from two sets: event results for the delivery and job results
 * for the work itself. Comparing a voice needs both a flag in the model and an event, while
 * beginning, reflecting and finishing a multi comparison only write to the model.
 */
#include "cma/assistant/ClientInterface.h"

#include "cma/assistant/Assistant.h"
#include "cma/jobs/JobEvents.h"
#include "cma/jobs/JobPayload.h"
#include "cma/jobs/JobResult.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"

#include "contsrv/content/ContentTypes.h"
#include "syssrv/evtsrv/EventBehavior.h"
#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

namespace CMA_vst_rack_qx {

using EvtSrv_vst_rack_qx::EvtBehave_Void;
using EvtSrv_vst_rack_qx::EvtResult_Success;
using EvtSrv_vst_rack_qx::MemoryHolder;

namespace {

// Payload values start behind the event header, so a holder is moved here before anything is read
// from it.
constexpr unsigned int payloadStart = EvtSrv_vst_rack_qx::EventHeaderSize;
constexpr std::uint32_t muteSoloOff = 1;
constexpr std::uint32_t notRead = 1;
constexpr unsigned char comparisonBegins = 1;
constexpr unsigned char comparisonEnds = 0;
constexpr unsigned char compareModeHighest = 1;
// All bits set, so that "no number" cannot be confused with number 0.
constexpr unsigned int unknownNumber = 0xFFFFFFFFu;

} // namespace

ClientInterface::ClientInterface(EvtSrv_vst_rack_qx::EventPortManager* manager,
                                 const char* originName)
    : EventPort(manager), manager_(manager) {
    // A failed connection is not fatal: every send then answers that nothing is connected.
    connect(CmaEventPortName, originName, nullptr);
}

ClientInterface::~ClientInterface() {
    delAllModel();
    disconnect(nullptr);
}

// Without waiting, the result only tells whether the event was delivered, and a null payload is
// passed on as it is. With waiting, a null payload is replaced by an empty holder, and the result
// is the first payload byte of the reply, unless the delivery itself failed.
unsigned int ClientInterface::sendEvent(bool wait, unsigned int eventId, MemoryHolder* payload) {
    if (!wait) {
        return sendServerPort(eventId, payload, nullptr, EvtBehave_Void);
    }
    MemoryHolder empty(JobEventPayloadSize);
    MemoryHolder reply(JobEventPayloadSize);
    const unsigned int sent =
        sendServerPort(eventId, payload != nullptr ? payload : &empty, &reply, EvtBehave_Void);
    // On a failed delivery there is no reply to read, so the delivery's own code is returned in
    // place of a job result.
    if (sent != EvtResult_Success) {
        return sent;
    }
    std::uint8_t result = 0;
    if (reply.seek(payloadStart, 0) != 0 || !reply.readU8(result)) {
        // Delivered, but the receiver wrote no result: not a job of this system.
        return JOB::Result_Failed;
    }
    return result;
}

// The values must stand in the order the event's payload expects, since they are packed by event
// id and position alone. The payload is a local object and lives only until sendEvent returns.
unsigned int ClientInterface::request(unsigned int eventId, bool wait,
                                      std::initializer_list<std::uint32_t> values) {
    MemoryHolder payload(JobEventPayloadSize);
    writeJobPayload(eventId, payload, values);
    return sendEvent(wait, eventId, &payload);
}

// The three whole-multi calls send the same event and differ only in the content type that says
// which set the number counts in.
unsigned int ClientInterface::reflectMulti(unsigned char number, bool wait) {
    return request(EvtTyp_ReflectOfMulti, wait,
                   {ContSrv_vst_rack_qx::ContType_MultiTemplate, number, muteSoloOff});
}

unsigned int ClientInterface::reflectPresetMulti(unsigned short number, bool wait) {
    return request(EvtTyp_ReflectOfMulti, wait,
                   {ContSrv_vst_rack_qx::ContType_PresetMultiTemplate, number, muteSoloOff});
}

unsigned int ClientInterface::reflectInitialMulti(unsigned short number, bool wait) {
    return request(EvtTyp_ReflectOfMulti, wait,
                   {ContSrv_vst_rack_qx::ContType_InitialMultiTemplate, number, muteSoloOff});
}

// Unlike the part block below, the common block also carries the mute and solo value, as its last
// entry.
unsigned int ClientInterface::reflectMultiCommon(unsigned char number, bool duringCompare,
                                                 bool wait) {
    return request(EvtTyp_ReflectOfMultiCommonBlock, wait,
                   {number, duringCompare ? 1u : 0u, muteSoloOff});
}

unsigned int ClientInterface::reflectMultiPart(unsigned char part, bool duringCompare, bool wait) {
    return request(EvtTyp_ReflectOfMultiPartBlock, wait, {part, duringCompare ? 1u : 0u});
}

unsigned int ClientInterface::reflectDemoCommon(unsigned char number, bool wait) {
    return request(EvtTyp_ReflectOfDemoCommonBlock, wait, {number, muteSoloOff});
}

unsigned int ClientInterface::reflectDemoPart(unsigned char part, bool wait) {
    return request(EvtTyp_ReflectOfDemoPartBlock, wait, {part});
}

// Always waits for the reply, and reads it here because sendEvent would return the result byte and
// drop the number that follows it.
unsigned int ClientInterface::getVoiceContentsNumber(unsigned char multiNumber, unsigned char part,
                                                     unsigned int& number) {
    // Set before anything can fail, so each early return leaves the number unknown and not at the
    // caller's old value.
    number = unknownNumber;
    MemoryHolder payload(JobEventPayloadSize);
    MemoryHolder reply(JobEventPayloadSize);
    writeJobPayload(EvtTyp_GetProgramNumberForAppointPart, payload,
                    {ContSrv_vst_rack_qx::ContType_MultiTemplate, multiNumber, part});
    const unsigned int sent =
        sendServerPort(EvtTyp_GetProgramNumberForAppointPart, &payload, &reply, EvtBehave_Void);
    if (sent != EvtResult_Success) {
        return sent;
    }
    std::uint8_t result = 0;
    std::uint32_t answered = 0;
    if (reply.seek(payloadStart, 0) != 0 || !reply.readU8(result)) {
        return JOB::Result_Failed;
    }
    // A reply may hold a result and no number. The result is still returned then, and the number
    // stays unknown, so callers have to check both.
    if (reply.readU32(answered)) {
        number = answered;
    }
    return result;
}

unsigned int ClientInterface::storeUtility() {
    return sendEvent(false, EvtTyp_StoreOfSystem, nullptr);
}

unsigned int ClientInterface::reloadUserWaveform() {
    return sendEvent(false, EvtTyp_UserWaveformReload, nullptr);
}

// Reports success whatever the delivery returned, as do jobVoiceInitDrum and storeVoice.
// jobMixInit, storeMix and storeMixVoice pass the delivery's result on.
unsigned int ClientInterface::jobVoiceInitNormal(unsigned char all, unsigned char withWave,
                                                 unsigned char common, unsigned char elementMask) {
    request(EvtTyp_JobVoiceInit_Normal, false, {all, withWave, common, elementMask});
    return EvtResult_Success;
}

unsigned int ClientInterface::jobVoiceInitDrum(unsigned char all, unsigned char withWave,
                                               unsigned char common, unsigned char keySwitch,
                                               unsigned char key) {
    request(EvtTyp_JobVoiceInit_Drum, false, {all, withWave, common, keySwitch, key});
    return EvtResult_Success;
}

unsigned int ClientInterface::jobNormalVoiceBulk() {
    return sendEvent(false, EvtTyp_JobNormalVoiceBulk, nullptr);
}

unsigned int ClientInterface::jobDrumVoiceBulk() {
    return sendEvent(false, EvtTyp_JobDrumVoiceBulk, nullptr);
}

unsigned int ClientInterface::jobMixBulk() {
    return sendEvent(false, EvtTyp_JobMixBulk, nullptr);
}

unsigned int ClientInterface::jobAllBulk() {
    return sendEvent(false, EvtTyp_JobAllBulk, nullptr);
}

// The bank is a row index into the bank select table, not a MIDI bank number. An index beyond the
// table is turned down before the table is read or an event is sent.
unsigned int ClientInterface::storeVoice(unsigned char bank, unsigned char program) {
    if (bank >= MultiParameterModel::voiceBankSelSum) {
        return JOB::Result_OutOfRange;
    }
    const unsigned char* row = MultiParameterModel::voiceBankSelTable[bank];
    request(EvtTyp_StoreOfVoice, false, {row[0], row[1], program});
    return EvtResult_Success;
}

unsigned int ClientInterface::jobMixInit(unsigned char all, unsigned char gm, unsigned char common,
                                         unsigned short partMask, unsigned char audioParts) {
    return request(EvtTyp_JobMixInit, false, {all, gm, common, partMask, audioParts});
}

unsigned int ClientInterface::storeMix(unsigned char number, bool copyVoices, bool wait) {
    return request(EvtTyp_StoreOfMix, wait, {number, copyVoices ? 1u : 0u});
}

unsigned int ClientInterface::storeMixVoice(unsigned int part, unsigned char bank,
                                            unsigned char program) {
    if (bank >= MultiParameterModel::voiceBankSelSum) {
        return JOB::Result_OutOfRange;
    }
    const unsigned char* row = MultiParameterModel::voiceBankSelTable[bank];
    // Goes out with the row's first two bytes in place of the index, as in storeVoice, but with
    // the part in front.
    return request(EvtTyp_StoreOfMixVoice, false, {part, row[0], row[1], program});
}

// The flag is set before the event goes out, so it already stands when the recall is handled.
unsigned int ClientInterface::beginComparisonOfVoice(unsigned int part, bool wait) {
    setVoiceCompareFlag(part, comparisonBegins);
    return request(EvtTyp_RecallCompareOfVoiceAtPreStore, wait, {comparisonBegins, part});
}

unsigned int ClientInterface::reflectVoiceForComparison(unsigned char msb, unsigned char lsb,
                                                        unsigned char program, unsigned int part,
                                                        bool wait) {
    return request(EvtTyp_ReflectOfVoiceAtPreStore, wait, {msb, lsb, program, part, notRead});
}

// Mirrors the beginning in reverse: the recall goes out first and the flag is cleared after it, so
// the flag covers the recall too. Without waiting, "after" means after sending, not after a job
// result was read.
unsigned int ClientInterface::finishComparisonOfVoice(unsigned int part, bool wait) {
    const unsigned int result =
        request(EvtTyp_RecallCompareOfVoiceAtPreStore, wait, {comparisonEnds, part});
    setVoiceCompareFlag(part, comparisonEnds);
    return result;
}

// No event is sent, so there is nothing to wait for. Success is returned even if there is no
// additional model to write to.
unsigned int ClientInterface::beginComparisonOfMulti(bool /*wait*/) {
    setMultiParam(ADD::Multi_StoreCompareFlag, comparisonBegins);
    return EvtResult_Success;
}

// Selects the multi by writing its number to the model, in place of sending a reflect event.
unsigned int ClientInterface::reflectMultiForComparison(unsigned char number, bool /*wait*/) {
    setMultiParam(ADD::Multi_ProgramNumber, number);
    return EvtResult_Success;
}

unsigned int ClientInterface::finishComparisonOfMulti(bool /*wait*/) {
    setMultiParam(ADD::Multi_StoreCompareFlag, comparisonEnds);
    return EvtResult_Success;
}

// Takes mode 0 or 1; a mode of 2 or more is answered as out of range and nothing is sent.
unsigned int ClientInterface::changeComparisonOfMulti(unsigned char mode, bool wait) {
    if (mode > compareModeHighest) {
        return JOB::Result_OutOfRange;
    }
    return request(EvtTyp_RecallCompareOfMultiAtPreStore, wait, {mode});
}

// Unpacks a request that carries its own event id and sends it on as a fresh event. Only voice
// reflection is forwarded; other ids are answered as accepted without anything being sent. A
// holder that is null, has nothing behind its header or ends too early gives NoHolder.
unsigned int ClientInterface::reflect(MemoryHolder* request) {
    if (request == nullptr || request->getLength() <= payloadStart ||
        request->seek(payloadStart, 0) != 0) {
        return JOB::Result_NoHolder;
    }
    std::uint32_t eventId = 0;
    std::uint32_t content = 0;
    std::uint32_t part = 0;
    std::uint8_t muteSolo = 0;
    if (!request->readU32(eventId)) {
        return JOB::Result_NoHolder;
    }
    if (eventId != EvtTyp_ReflectOfVoice) {
        return JOB::Result_Accepted;
    }
    // Read in payload order: two 32-bit values, then a single byte for mute and solo. With the
    // event id that makes 13 bytes.
    if (!request->readU32(content) || !request->readU32(part) || !request->readU8(muteSolo)) {
        return JOB::Result_NoHolder;
    }
    // The parameter hides the method of the same name, hence this->. Any nonzero mute and solo
    // byte is sent as 1, so 5 becomes 1.
    return this->request(EvtTyp_ReflectOfVoice, false, {content, part, muteSolo != 0 ? 1u : 0u});
}

// The part number is checked against PartSum before the part is looked up. With a number out of
// range, no model or no node, nothing is written and the caller is not told.
void ClientInterface::setVoiceCompareFlag(unsigned int part, unsigned char value) {
    AdditionalParameterModel* additional = getAddModel();
    auto* node = additional != nullptr && part < AdditionalParameterModel::PartSum
                     ? additional->voice.part(part)
                     : nullptr;
    if (node != nullptr) {
        node->param8.set(value, ADD::VoicePart_StoreCompareFlag, true);
    }
}

void ClientInterface::setMultiParam(unsigned int index, unsigned char value) {
    if (AdditionalParameterModel* additional = getAddModel()) {
        additional->multi.param8.set(value, index, true);
    }
}

} // namespace CMA_vst_rack_qx
