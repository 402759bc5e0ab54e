#pragma once

#include "cma/MIDIBase.h"
#include "cma/ReceiveEntryMap.h"

#include <cstddef>
#include <cstdint>

namespace CMA_vst_rack_qx {

class Assistant;
class GeneralStateManagementTool;

// The root of the receive tree: routes a parameter change or request received from the
// instrument by its address high byte to the dispatcher or operation handler placed under it.
// It owns its entries. Received bytes are untrusted: the entries see a bounded copy of the
// message (see MIDIBase), so no handler reads past what was received. Calls must not overlap.
class SystemExclusiveHolder : public ReceiveEntryMap {
public:
    // Bytes of a message the entries can look at: the three address bytes and room for any
    // data length an entry may check its end byte at.
    static constexpr std::size_t ViewSize = 3 + 256;

    // stateTool (not owned) is kept for the handlers that ask for mode changes. The tree starts
    // empty; entries are placed with add.
    explicit SystemExclusiveHolder(GeneralStateManagementTool* stateTool);
    // Deletes every entry once, then empties the map.
    virtual ~SystemExclusiveHolder();
    SystemExclusiveHolder(const SystemExclusiveHolder&) = delete;
    SystemExclusiveHolder& operator=(const SystemExclusiveHolder&) = delete;

    // Places entry under high and takes it; a high byte that has an entry keeps it (see
    // placeReceiveEntry).
    void add(std::uint8_t high, MIDIBase* entry);

    // A received parameter change. address points at its three address bytes; length counts the
    // bytes from there to the end of the message (address, data and end byte F7). The answer of
    // the entry under address[0]; 15 without one, or when fewer than three address bytes are
    // given or the assistant is missing.
    int receivedParameterChange(Assistant* assistant, const std::uint8_t* address,
                                std::size_t length);
    // A received parameter request (the address bytes, then F7), as receivedParameterChange.
    int receivedRequest(Assistant* assistant, const std::uint8_t* address, std::size_t length);

    GeneralStateManagementTool* getStateTool() const { return stateTool; }

private:
    GeneralStateManagementTool* stateTool;
};

} // namespace CMA_vst_rack_qx
