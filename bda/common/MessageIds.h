#pragma once

#include <cstdint>

namespace CMA_vst_rack_qx::BDA_vst_rack_qx {

// The numbers the bulk dump posts on its message model ("Model_BDAMessage"). The starts are
// indicators: each is ended by its partner before anything else is posted.
enum _MessageId : std::uint16_t {
    MessageId_None = 0,
    // A reception that stores into the content service (or a file dump) begins and ends.
    MessageId_StoreReceiveStart = 1,
    MessageId_StoreReceiveEnd = 2,
    // Any other reception begins and ends.
    MessageId_ReceiveStart = 7,
    MessageId_ReceiveEnd = 8,
    // Answering a bulk request begins and ends.
    MessageId_TransmitStart = 9,
    MessageId_TransmitEnd = 10,
    MessageId_CheckSumError = 13,
    MessageId_BulkReceiveOff = 14,
    MessageId_DeviceNumberOff = 15,
    MessageId_WrongDeviceNumber = 16,
    // Any other failure of a reception or a request.
    MessageId_BulkError = 17,
    // The block is not allowed in the current mode, or its voice type is wrong.
    MessageId_WrongModeOrVoiceType = 18,
    MessageId_MixingVoiceFull = 19,
};

} // namespace CMA_vst_rack_qx::BDA_vst_rack_qx
