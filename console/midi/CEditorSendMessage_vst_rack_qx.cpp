/*
 * Takes a finished message out of its holder and writes it through the bridge once the state and
 * the envelope pass.
 */
#include "console/midi/CEditorSendMessage_vst_rack_qx.h"

#include "cma/sysex/SysExEnvelope.h"
#include "console/midi/CBridgeToIMemAPI.h"

CEditorSendMessage_vst_rack_qx::CEditorSendMessage_vst_rack_qx(ModelServiceIMemAPI_vst_rack_qx* api)
    : bridge(std::make_unique<CBridgeToIMemAPI>(api)) {}

CEditorSendMessage_vst_rack_qx::~CEditorSendMessage_vst_rack_qx() = default;

void CEditorSendMessage_vst_rack_qx::sendMIDIChannelMessage(EvtSrv_vst_rack_qx::MemoryHolder&,
                                                            unsigned int) {}

void CEditorSendMessage_vst_rack_qx::sendMIDICommonMessage(
    EvtSrv_vst_rack_qx::MemoryHolder& message) {
    // kOnline must read 2; at other values only a bulk transfer holding the synchronisation token
    // lets the message out.
    if (!bridge->isOnline() && !bridge->isBulkTransmitting())
        return;
    // The envelope's announced length is checked against the holder's written bytes.
    CMA_vst_rack_qx::SysExEnvelope envelope;
    // A message that fails this check is dropped without a report.
    if (!CMA_vst_rack_qx::SysExEnvelope::read(message, envelope))
        return;
    bridge->MAPI_writeMIDI(envelope.message, static_cast<int>(envelope.length));
}
