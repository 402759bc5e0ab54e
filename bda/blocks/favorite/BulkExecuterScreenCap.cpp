/*
 * Builds the one message that answers a screen capture request, with a short description in place
 * of pixels.
 */
#include "bda/blocks/favorite/BulkExecuterScreenCap.h"

namespace BDA_vst_rack_qx {

namespace {
constexpr std::uint32_t DescriptionSize = 7;
} // namespace

BulkExecuterScreenCap::BulkExecuterScreenCap(const BulkExecuterContext& context)
    : BulkExecuter(context, SCREEN_CAP_BLOCK_SIZE) {}

BDAErr BulkExecuterScreenCap::getBulkDumpMessage(BulkDumpMessages& messages) {
    messages.resize(1);
    return buildMessage(messages[0], DescriptionSize, [](std::uint8_t* data) {
        // Each size is split into its upper and lower seven bits, since a MIDI data byte holds no
        // more: 160 becomes 1 and 32 (1 * 128 + 32), and 64 becomes 0 and 64.
        data[2] = static_cast<std::uint8_t>((DISPLAY_X_SIZE >> 7) & 0x7F);
        data[3] = static_cast<std::uint8_t>(DISPLAY_X_SIZE & 0x7F);
        data[4] = static_cast<std::uint8_t>((DISPLAY_Y_SIZE >> 7) & 0x7F);
        data[5] = static_cast<std::uint8_t>(DISPLAY_Y_SIZE & 0x7F);
        return BDAErrChecker::SUCCESS;
    });
}

std::uint32_t BulkExecuterScreenCap::getScreenData(std::uint8_t*) {
    return 0;
}

} // namespace BDA_vst_rack_qx
