#pragma once

#include <cstdint>

namespace BDA_vst_rack_qx {

// What a system-exclusive message is, as the bulk dump judges it, and what became of it.
enum BulkMsgType : std::uint32_t {
    // A bulk dump with a correct checksum.
    BulkMsgType_BulkDump = 0,
    // A bulk request; as a result of receiving one: the request was taken (answered, refused or
    // ignored).
    BulkMsgType_BulkRequest = 1,
    BulkMsgType_ParameterChange = 2,
    BulkMsgType_ParameterRequest = 3,
    // A message of type nibble 4 (meter data).
    BulkMsgType_TypeNibble4 = 4,
    // Another maker's or model's message, or one shorter than a bulk request.
    BulkMsgType_NotThisModel = 5,
    // Not a system-exclusive message.
    BulkMsgType_NotSysEx = 6,
    BulkMsgType_CheckSumError = 7,
    // The device number setting is off: nothing is exchanged.
    BulkMsgType_DeviceNumberOff = 8,
    BulkMsgType_WrongDeviceNumber = 9,
    BulkMsgType_BulkReceiveOff = 10,
    // A bulk dump shorter than its frame, a request of other than 9 bytes, an unknown type.
    BulkMsgType_WrongLength = 11,
    // A request that named a block with nothing to send.
    BulkMsgType_NothingToSend = 12,
};

} // namespace BDA_vst_rack_qx
