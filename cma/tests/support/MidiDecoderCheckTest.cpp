#include "cma/tests/support/MidiDecoderCheck.h"

#include <gtest/gtest.h>

namespace krqx::test {
namespace {

// The end-of-run check is only worth something if the decoder really refuses broken framing.
TEST(MidiDecoderCheck, AcceptsFramedMessagesAndRefusesBrokenOnes) {
    std::string report;
    EXPECT_TRUE(
        decodeWithMido({{0xF0, 0x43, 0x10, 0x7F, 0x03, 0x0A, 0x00, 0x01, 0x03, 0xF7}}, report))
        << report;
    const std::vector<Bytes> broken[] = {
        {{0xF0, 0x43, 0x90, 0x7F, 0xF7}}, // status byte inside
        {{0xF0, 0x43, 0x10, 0x7F}},       // no end byte
        {{0x43, 0x10, 0xF7}},             // no start byte
    };
    for (const auto& messages : broken) {
        EXPECT_FALSE(decodeWithMido(messages, report));
        EXPECT_NE(report.find("message 1"), std::string::npos) << report;
    }
}

} // namespace
} // namespace krqx::test
