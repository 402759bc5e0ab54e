/*
 * Pins down the conversion between integer sample rates and the ten-byte extended floats of AIFF,
 * first decoding fixed byte patterns, then encoding and going round trip.
 */
#include "contsrv/samples/AifSampleRate.h"

#include <gtest/gtest.h>

using ContSrv_vst_rack_qx::AifSampleRate;
using Bytes = AifSampleRate::Bytes;

TEST(AifSampleRateTest, DecodesTheWholeExtendedValue) {
    struct Case {
        Bytes bytes;
        uint32_t rate;
    };
    // The value is the mantissa scaled by the exponent less 16383, with any fraction dropped:
    // 0x400C and 0xAC4480 give 11025.125, read as 11025. Negative, infinite and too large values
    // give 0 instead of wrapping or saturating.
    Case const cases[] = {
        {{0x40, 0x0E, 0xAC, 0x44, 0, 0, 0, 0, 0, 0}, 44100},
        {{0x40, 0x0D, 0xAC, 0x44, 0, 0, 0, 0, 0, 0}, 22050},
        {{0x40, 0x0E, 0xBB, 0x80, 0, 0, 0, 0, 0, 0}, 48000},
        {{0x40, 0x0F, 0xBB, 0x80, 0, 0, 0, 0, 0, 0}, 96000},
        {{0x40, 0x0E, 0x56, 0x22, 0, 0, 0, 0, 0, 0}, 22050},    // unnormalised
        {{0x40, 0x0C, 0xAC, 0x44, 0x80, 0, 0, 0, 0, 0}, 11025}, // 11025.0 with a low bit
        {{0x3F, 0xFF, 0x80, 0, 0, 0, 0, 0, 0, 0}, 1},
        {{0x3F, 0xFE, 0x80, 0, 0, 0, 0, 0, 0, 0}, 0},    // 0.5
        {{0xC0, 0x0E, 0xAC, 0x44, 0, 0, 0, 0, 0, 0}, 0}, // negative
        {{0x7F, 0xFF, 0x80, 0, 0, 0, 0, 0, 0, 0}, 0},    // infinity
        {{0x40, 0x1F, 0x80, 0, 0, 0, 0, 0, 0, 0}, 0},    // 2^32
        {{0x40, 0x1E, 0xFF, 0xFF, 0xFF, 0xFE, 0, 0, 0, 0}, 0xFFFFFFFEu},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(AifSampleRate::decode(c.bytes), c.rate) << c.rate;
    }
}

TEST(AifSampleRateTest, EncodesLowRatesInTheInstrumentsOwnFormAndEveryRateExactly) {
    EXPECT_EQ(AifSampleRate::encode(44100), (Bytes{0x40, 0x0E, 0xAC, 0x44, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(AifSampleRate::encode(22050), (Bytes{0x40, 0x0E, 0x56, 0x22, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(AifSampleRate::encode(96000), (Bytes{0x40, 0x0F, 0xBB, 0x80, 0, 0, 0, 0, 0, 0}));
    // The pairs 32767/32768 and 65535/65536 lie on either side of a power of two; from 65536 on a
    // rate no longer fits in the first two mantissa bytes.
    for (uint32_t rate :
         {0u, 1u, 8000u, 32767u, 32768u, 65535u, 65536u, 96000u, 192000u, 0xFFFFFFFFu}) {
        EXPECT_EQ(AifSampleRate::decode(AifSampleRate::encode(rate)), rate) << rate;
    }
}
