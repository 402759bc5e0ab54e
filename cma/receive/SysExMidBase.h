#pragma once

#include "cma/receive/MIDIBase.h"
#include "cma/receive/ReceiveEntryMap.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// A node of the receive tree that owns its children by one address byte and routes by the low
// address byte. A parameter change reaches the child only when the child's end check accepts the
// data; a request only when the end byte F7 follows the three address bytes.
class SysExMidBase : public MIDIBase {
public:
    SysExMidBase() = default;
    // Deletes every child once, also one that stands under several keys.
    ~SysExMidBase() override;

    // The child's answer; 15 when address[2] has no child or the data does not end where the
    // child expects.
    int parameterChange(Assistant* assistant, const std::uint8_t* address,
                        const std::uint8_t* data) override;
    // The child's answer; 15 when address[2] has no child or address[3] is not F7.
    int request(Assistant* assistant, const std::uint8_t* address) override;

    // Places child under key and takes it; a key that has a child keeps it (see
    // placeReceiveEntry). A null child is ignored.
    void add(std::uint8_t key, MIDIBase* child) override;
    bool isNext(std::uint8_t key) override;
    std::uint32_t nextSize() override;
    MIDIBase* next(std::uint8_t key) override;

    // The part whose voice receives voice-block messages (as SysExLowBase::getPartSetControl).
    static std::uint8_t getPartSetControl(Assistant* assistant);

protected:
    // Looks key up and remembers the position found (the end when none); the child or null.
    MIDIBase* find(std::uint8_t key);
    // The key of the child found by the last routing call; false when none was found.
    bool currentKey(std::uint8_t& key) const;

    ReceiveEntryMap children;
    ReceiveEntryMap::const_iterator current = children.end();
};

} // namespace CMA_vst_rack_qx
