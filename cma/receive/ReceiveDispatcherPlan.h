#pragma once

#include "cma/receive/ReceiveLeafFamilies.h"

#include <cstdint>
#include <initializer_list>
#include <span>

namespace CMA_vst_rack_qx {

// The state test of a first-level dispatcher: SysExHigh, SysExHighMulti, SysExHighVoice,
// SysExHighNormalVoice, SysExHighDrumVoice.
enum class ReceiveDispatcherKind { Any, Multi, Voice, NormalVoice, DrumVoice };

// One node of a dispatcher: it stands under the mid keys firstMid to lastMid (one object for the
// whole run: the parts, elements, drum keys, scales or quick setups it serves) and holds the
// leaves of its families, added in order from the table rows whose mid byte is scanMid.
struct ReceiveNodePlan {
    static constexpr unsigned int MaxLeaves = 4;

    std::uint8_t firstMid;
    std::uint8_t lastMid;
    std::uint8_t scanMid;
    unsigned int leafCount;
    ReceiveLeaves leaves[MaxLeaves];

    constexpr ReceiveNodePlan(std::uint8_t firstMid, std::uint8_t lastMid, std::uint8_t scanMid,
                              std::initializer_list<ReceiveLeaves> families)
        : firstMid(firstMid), lastMid(lastMid), scanMid(scanMid), leafCount(0), leaves{} {
        for (ReceiveLeaves family : families) {
            leaves[leafCount++] = family; // more than MaxLeaves does not compile as a constant
        }
    }
    // A node under its own mid byte, filled from rows of that mid.
    constexpr ReceiveNodePlan(std::uint8_t mid, std::initializer_list<ReceiveLeaves> families)
        : ReceiveNodePlan(mid, mid, mid, families) {}
};

// The parameter dispatcher of one high byte; its table rows are scanned with that high byte.
struct ReceiveDispatcherPlan {
    std::uint8_t high;
    ReceiveDispatcherKind kind;
    std::span<const ReceiveNodePlan> nodes;
};

} // namespace CMA_vst_rack_qx
