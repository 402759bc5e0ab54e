#include "console/assistant/CJ5VBulkAssistant.h"

#include "bda/assistant/BulkDumpAssistant.h"
#include "cma/assistant/Assistant.h"
#include "cma/jobs/JobEvents.h"
#include "console/midi/CBridgeToIMemAPI.h"
#include "console/midi/CEditorSendBulk.h"

namespace {

using namespace CMA_vst_rack_qx;

// The jobs the bulk dump's executers reflect and store with, in the order they expect.
constexpr unsigned int kBulkJobs[] = {EvtTyp_ReflectOfVoice,  EvtTyp_ReflectOfMulti,
                                      EvtTyp_ReflectOfSystem, EvtTyp_StoreOfVoice,
                                      EvtTyp_StoreOfMix,      EvtTyp_StoreOfMixVoice};

// The bulk dump's messages go to the one port the memory API writes to.
constexpr BDA_vst_rack_qx::DevicePortNum kPort = 0;

} // namespace

CJ5VBulkAssistant::CJ5VBulkAssistant(Assistant* model,
                                     EvtSrv_vst_rack_qx::EventPortManager* manager,
                                     ModelServiceIMemAPI_vst_rack_qx* api)
    : bridge(std::make_unique<CBridgeToIMemAPI>(api)) {
    if (!model)
        return;
    for (unsigned int event : kBulkJobs)
        model->getJobReceiver(event, jobs);
    // The bulk dump posts its progress on its message model.
    constexpr bool kNoMessageModel = false;
    bulkDump = std::make_unique<BDA_vst_rack_qx::BulkDumpAssistant>(
        manager, &jobs, &model->getBulkReceiver(), model->getJobTools(), model->getWork(),
        kNoMessageModel);
    sender = std::make_unique<CEditorSendBulk>(bulkDump.get(), api);
}

CJ5VBulkAssistant::~CJ5VBulkAssistant() {
    bridge.reset();
    sender.reset();
    bulkDump.reset();
}

bool CJ5VBulkAssistant::receiveBulk(const unsigned char* data, int length) {
    if (!bulkDump || !data || length <= 0)
        return false;
    const auto size = static_cast<std::uint32_t>(length);
    if (bulkDump->checkBulkDumpMessage(data, size) != BDA_vst_rack_qx::BulkMsgType_BulkDump)
        return false;
    bulkDump->receiveBulkDump(data, size, kPort);
    return true;
}

bool CJ5VBulkAssistant::sendStoreToFlash() {
    if (!sender)
        return false;
    // A bulk dump without data to the store address 11 00 00; the checksum makes the byte count
    // and the address sum to 0 in seven bits.
    const auto device = static_cast<unsigned char>(deviceNumber & 0x0F);
    constexpr unsigned char kHigh = 0x11;
    const unsigned char message[] = {0xF0,
                                     0x43,
                                     device,
                                     0x7F,
                                     0x03,
                                     0x00,
                                     0x00,
                                     kHigh,
                                     0x00,
                                     0x00,
                                     static_cast<unsigned char>(-kHigh & 0x7F),
                                     0xF7};
    return sender->writeMIDI(message, static_cast<int>(sizeof message));
}
