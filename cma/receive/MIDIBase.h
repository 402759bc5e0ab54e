#pragma once

#include <cstdint>

namespace CMA_vst_rack_qx {

class Assistant;

// An entry of the receive tree: a handler of one parameter or operation, or a node that routes
// by one address byte to its children. address points at the message's three address bytes
// (high, mid, low); data at the first byte after them. The tree hands every entry a bounded copy
// of the message in which the byte after the message's end byte F7 and all later ones read 0,
// so an entry may read address[0..3] and data[0..255] without running past the message.
class MIDIBase {
public:
    MIDIBase() = default;
    virtual ~MIDIBase() = default;
    MIDIBase(const MIDIBase&) = delete;
    MIDIBase& operator=(const MIDIBase&) = delete;

    // Applies a received parameter change; a ReceiveResult_ code.
    virtual int parameterChange(Assistant* assistant, const std::uint8_t* address,
                                const std::uint8_t* data) = 0;
    // Answers a received parameter request; a ReceiveResult_ code.
    virtual int request(Assistant* assistant, const std::uint8_t* address) = 0;
    // Whether data ends where this entry expects its end byte; entries without a fixed data
    // length accept any.
    virtual bool checkEndStatus(const std::uint8_t* /*data*/) { return true; }
    // Places child under key; entries without children ignore it (and do not take child).
    virtual void add(std::uint8_t /*key*/, MIDIBase* /*child*/) {}
    virtual bool isNext(std::uint8_t /*key*/) { return false; }
    // The number of keys with a child.
    virtual std::uint32_t nextSize() { return 0; }
    // The child under key, or null.
    virtual MIDIBase* next(std::uint8_t /*key*/) { return nullptr; }
};

} // namespace CMA_vst_rack_qx
