#pragma once

#include "cma/receive/MIDIBase.h"
#include "cma/receive/ReceiveEntryMap.h"
#include "cma/receive/ReceiveLeafFamilies.h"

#include <cstddef>
#include <cstdint>

namespace CMA_vst_rack_qx {

class Assistant;
class GeneralStateManagementTool;
struct ReceiveDispatcherPlan;

// The root of the receive tree: routes a parameter change or request received from the
// instrument by its address high byte to the dispatcher or operation handler placed under it.
// It owns its entries. Received bytes are untrusted: the entries see a bounded copy of the
// message (see MIDIBase), so no handler reads past what was received. Calls must not overlap.
class SystemExclusiveHolder : public ReceiveEntryMap {
public:
    // Bytes of a message the entries can look at: the three address bytes and room for any
    // data length an entry may check its end byte at.
    static constexpr std::size_t ViewSize = 3 + 256;

    // Builds the whole tree: every handler under the addresses the block updaters send in each
    // state (from the same address and data-length tables), the operation handlers under theirs.
    // stateTool (not owned) is kept for the mode-change handler; null lets it use the
    // assistant's own.
    explicit SystemExclusiveHolder(GeneralStateManagementTool* stateTool);
    // A tree with no entries, for callers that place their own with add.
    struct EmptyTree {};
    static constexpr EmptyTree emptyTree{};
    SystemExclusiveHolder(GeneralStateManagementTool* stateTool, EmptyTree);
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
    // The builders, one per dispatcher (the editor communication places several), each inserting
    // its entries under their high bytes.
    void newSystem();
    void newNormalVoiceCommon();
    void newNormalVoiceElement1();
    void newNormalVoiceElement2();
    void newDrumVoiceCommon();
    void newDrumVoiceElement();
    void newMultiCommon();
    void newMultiPart();
    void newMultiPartAdditional();
    void newMultiAudioInPart();
    void newEditorCmmunication();
    void placeDispatcher(const ReceiveDispatcherPlan& plan);

    // Adds to node a leaf of the family for every row that checkSysExTable accepts, with the
    // row as its index and the row's data length as its size: the first row of a low byte wins,
    // so a leaf stands for every parameter packed into its message.
    static void addLeaves(MIDIBase* node, std::uint8_t high, std::uint8_t mid,
                          ReceiveLeaves family);
    // Whether row of table has an address at high and mid whose low byte node does not hold.
    static bool checkSysExTable(MIDIBase* node, std::uint8_t high, std::uint8_t mid,
                                const std::uint8_t* const* table, std::uint32_t row);

    GeneralStateManagementTool* stateTool;
};

} // namespace CMA_vst_rack_qx
