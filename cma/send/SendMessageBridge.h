#pragma once

#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <cstddef>
#include <cstdint>

namespace CMA_vst_rack_qx {

// The one way out of the parameter-model library: the hosting application derives from it and
// overrides what it serves; every operation's default does nothing. All calls are synchronous,
// on the sender's thread.
class SendMessageBridge {
public:
    virtual ~SendMessageBridge();

    // A tone-generator interface command. data is valid only during the call: eight-byte
    // entries for the interface commands (one, or the count in bits 16 and up for bulks), three
    // MIDI bytes for the MIDI commands (0x01000000 | route), four request bytes for a query.
    virtual void sendTgCommand(std::uint32_t command, const unsigned char* data);
    // A tone-generator query (0xF4308004: the four bytes effect kind, unit, block, 1): true when
    // the answer came back, written into the length bytes of reply. The default hands the request
    // on through sendTgCommand and answers false, leaving reply as it is: with no tone generator
    // behind the bridge no answer comes back, and the request is never taken for one.
    virtual bool queryTgCommand(std::uint32_t command, const unsigned char* request,
                                unsigned char* reply, std::size_t length);
    // A finished system-exclusive message addressed to a part (envelope kind 8). The payload,
    // behind the 28-byte event header, is the envelope followed by F0 ... F7 (SysExEnvelope reads
    // it). The holder is reused by the caller after the call and must not be kept.
    virtual void sendMIDIChannelMessage(EvtSrv_vst_rack_qx::MemoryHolder& message,
                                        unsigned int part);
    // A finished system-exclusive message (envelope kind 9); as above.
    virtual void sendMIDICommonMessage(EvtSrv_vst_rack_qx::MemoryHolder& message);
    // A notification for the user interface: 1 keep the instrument powered on, 2 remove that
    // notice, 19 the instrument's mixing-voice memory is full.
    virtual void sendBdaMessage(unsigned short id);
    // A second notification channel; nothing in this library uses it.
    virtual void sendSmpMessage(unsigned short id);
};

} // namespace CMA_vst_rack_qx
