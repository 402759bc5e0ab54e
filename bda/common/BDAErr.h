#pragma once

#include <cstdint>

namespace BDA_vst_rack_qx {

// The outcome of every receive, request and executer operation of the bulk dump: a bit set in
// which bit 31 marks a failure (the other high bits say which) and the low bits report what a
// success did.
using BDAErr = std::uint32_t;

struct BDAErrChecker {
    // A failure; also the mask that tests for any failure.
    static constexpr BDAErr ERROR_ALL = 0x80000000;
    static constexpr BDAErr ERROR_MSG_SIZE = 0x88000000;
    static constexpr BDAErr ERROR_NOT_FOUND_ADRS = 0x84000000;
    static constexpr BDAErr ERROR_MEMORY_OVER_FLOW = 0x82000000;
    static constexpr BDAErr ERROR_MIXING_VOICE_FULL = 0x81000000;

    static constexpr BDAErr SUCCESS = 0;
    static constexpr BDAErr SUCCESS_RECEIVED_HEADER = 0x8000;
    static constexpr BDAErr SUCCESS_RECEIVED_FOOTER = 0x4000;
    static constexpr BDAErr SUCCESS_RECEIVED_BLOCK_BULK = 0x2000;
    static constexpr BDAErr SUCCESS_RECEIVED_FILEDUMP = 0x1000;
    static constexpr BDAErr SUCCESS_RECEIVED_FILEDUMP_STORE_TO_FLASH = 0x800;
    static constexpr BDAErr SUCCESS_RECEIVED_1BLOCK_BULK = 0x400;
    static constexpr BDAErr SUCCESS_TX_MSG_START = 0x200;
    static constexpr BDAErr SUCCESS_TX_MSG_END = 0x100;
    static constexpr BDAErr SUCCESS_RC_MSG_START = 0x80;
    static constexpr BDAErr SUCCESS_RC_MSG_END = 0x40;
    static constexpr BDAErr SUCCESS_KEEP_POWER_ON_MSG_START = 0x20;
    static constexpr BDAErr SUCCESS_KEEP_POWER_ON_MSG_END = 0x10;
    static constexpr BDAErr SUCCESS_DO_NOTHING = 0x8;
    static constexpr BDAErr SUCCESS_RECEIVED_SYSTEM_BULK = 0x4;

    // The outcomes that end a reception: after them the run's state is discarded.
    static constexpr BDAErr ENDS_RECEPTION =
        SUCCESS_RECEIVED_FOOTER | SUCCESS_RECEIVED_1BLOCK_BULK | SUCCESS_RECEIVED_SYSTEM_BULK |
        SUCCESS_RECEIVED_FILEDUMP_STORE_TO_FLASH;
    // The outcomes the instrument is told of with an acknowledge.
    static constexpr BDAErr ACKNOWLEDGED = ENDS_RECEPTION | SUCCESS_RECEIVED_FILEDUMP;

    static constexpr bool isError(BDAErr result) { return (result & ERROR_ALL) != 0; }
    static constexpr bool has(BDAErr result, BDAErr bits) { return (result & bits) != 0; }
    // Whether a failure carries the reason of error (one of the ERROR_ constants but ERROR_ALL).
    static constexpr bool hasReason(BDAErr result, BDAErr error) {
        return isError(result) && (result & error & ~ERROR_ALL) != 0;
    }
};

} // namespace BDA_vst_rack_qx
