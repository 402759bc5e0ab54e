#pragma once

#include "bda/executers/BulkExecuter.h"

namespace BDA_vst_rack_qx {

inline constexpr std::uint32_t SCREEN_CAP_BLOCK_SIZE = 10240;
inline constexpr std::uint32_t DISPLAY_X_SIZE = 160;
inline constexpr std::uint32_t DISPLAY_Y_SIZE = 64;

// Answers a request for a screen capture with the display's size alone: the editor has no
// display pixels to give. A received screen capture is refused (the base's ERROR_ALL).
class BulkExecuterScreenCap : public BulkExecuter {
public:
    explicit BulkExecuterScreenCap(const BulkExecuterContext& context);

    // One message: F0 43 0n 7F 03 00 07 51 00 00, 00 00, the width and height as 7-bit pairs,
    // 00, checksum, F7. ERROR_ALL (nothing to send) while the device number is off.
    BDAErr getBulkDumpMessage(BulkDumpMessages& messages) override;
    // No screen data: 0 bytes.
    std::uint32_t getScreenData(std::uint8_t* buffer);
};

} // namespace BDA_vst_rack_qx
