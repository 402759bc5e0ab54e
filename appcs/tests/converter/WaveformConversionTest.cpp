/*
 * Converts older keybank records into WaveformData, and tests the step from tuning to sample rate
 * by itself. keybanks() lays out a count and its records, run() wraps them as content data and
 * converts them into the waveform member, and keybank() reads one result back. That member lives
 * for a whole test, so a test that converts repeatedly and reads index 0 has to empty it first.
 */
#include "appcs/tests/support/ConverterFixture.h"

#include "contsrv/waveform/WaveformData.h"

namespace AppcsTest {
namespace {

using ContSrv_vst_rack_qx::ContSrvResult_ReadError;
using ContSrv_vst_rack_qx::ContSrvResult_Success;
using ContSrv_vst_rack_qx::WaveformData;

// u16 keybank count, then the records.
Bytes keybanks(std::uint16_t count, const std::vector<Record>& records) {
    // High byte first. The count is passed separately from the records so that a test can announce
    // more than it supplies.
    Bytes b = {static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count)};
    for (const Record& r : records) {
        b.insert(b.end(), r.bytes().begin(), r.bytes().end());
    }
    return b;
}

class WaveformConversionTest : public ConverterFixture {
protected:
    unsigned int run(const Bytes& bytes) {
        input = dataOf(bytes);
        // The event header is skipped first, so the conversion starts reading at the count.
        input->seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
        return converter->convertWaveform(*input, waveform);
    }
    WaveformData::Keybank keybank(unsigned int index) {
        WaveformData::Keybank k;
        EXPECT_EQ(waveform.getKeybank(k, index), ContSrvResult_Success);
        return k;
    }
    WaveformData waveform;
};

TEST(TuneToSampleRateTest, ExactTuningsGiveTheirRateAndOthersTheNearestCoarseTune) {
    // The corrections are what remains between the given tuning and that of the chosen rate. 48000
    // belongs to 65/123, so 66/64 leaves +1 and -59, and 200/0 leaves 135 and -123. Only coarse
    // decides among inexact tunings: 28/60 is closer to 28/63 (5512) but gets 5513 with -4.
    const struct {
        unsigned int coarse, fine;
        std::uint32_t rate;
        int coarseCorrection, fineCorrection;
    } cases[] = {
        {64, 64, 44100, 0, 0},  {65, 123, 48000, 0, 0},     {28, 63, 5512, 0, 0},
        {22, 121, 4000, 0, 0},  {66, 64, 48000, 1, -59},    {28, 60, 5513, 0, -4},
        {47, 121, 16000, 1, 0}, {200, 0, 48000, 135, -123},
    };
    for (const auto& c : cases) {
        const auto fs = ContentConverter_vst_rack_qx::convertTuneToFs(c.coarse, c.fine);
        EXPECT_EQ(fs.sampleRate, c.rate) << c.coarse << "/" << c.fine;
        EXPECT_EQ(fs.coarseCorrection, c.coarseCorrection) << c.coarse << "/" << c.fine;
        EXPECT_EQ(fs.fineCorrection, c.fineCorrection) << c.coarse << "/" << c.fine;
    }
}

TEST_F(WaveformConversionTest, AMonoRecordFillsOneKeybank) {
    // Each field gets its own value. Bytes 30 to 32 are packed: 5 << 1 in byte 31 returns as
    // lpcCoef 5, and the top three bits of 0xE0 as loopFraction 7. A nibbles() field spans eight
    // bytes, enough for a full 32-bit address.
    Record r = keybankRecord();
    r.byte(33, 36).byte(35, 96).byte(36, 0).byte(37, 100).byte(0, 13).byte(58, 20).byte(60, 1);
    r.byte(1, 60).byte(4, 3).byte(56, 2).byte(30, 1).byte(31, 0x40 | (5 << 1)).byte(32, 0xE0);
    r.nibbles(40, 0x1000).nibbles(6, 0x100).nibbles(14, 0x200).nibbles(48, 0x300);
    r.nibbles(22, 0xABCDEF01);
    ASSERT_EQ(run(keybanks(1, {r})), ContSrvResult_Success);
    ASSERT_EQ(waveform.getKeybankSum(), 1u);
    const WaveformData::Keybank k = keybank(0);
    EXPECT_EQ(k.noteLimitLow, 36);
    EXPECT_EQ(k.noteLimitHigh, 96);
    // The record holds 0, but the lowest velocity limit is 1.
    EXPECT_EQ(k.velocityLimitLow, 1);
    EXPECT_EQ(k.velocityLimitHigh, 100);
    EXPECT_EQ(k.volume, (63 - 13) * 2 + 1);
    EXPECT_EQ(k.pan, 20);
    EXPECT_EQ(k.protect, 1);
    EXPECT_EQ(k.centerNote, 60);
    EXPECT_EQ(k.sampleBlockCount, 1);
    EXPECT_EQ(k.loopTune, 3);
    EXPECT_EQ(k.format, 2);
    EXPECT_EQ(k.playMode, 3);
    EXPECT_EQ(k.loopFraction, 7);
    EXPECT_EQ(k.lpcCoef, 5);
    EXPECT_EQ(k.pad, 255);
    // Older fine tune 128 at 64/64: the keybank plays at 44.1 kHz with coarse 64, fine 64.
    EXPECT_EQ(k.sampleRate, 44100u);
    EXPECT_EQ(k.tuneCoarse, 64);
    EXPECT_EQ(k.tuneFine, 64);
    // The other points are relative to the loop start 0x1000: the start lies 0x100 before it
    // (0xF00), the loop end 0x200 and the sample end 0x300 after it.
    EXPECT_EQ(k.loopStartSamplePoint, 0x1000u);
    EXPECT_EQ(k.startSamplePoint, 0x1000u - 0x100u);
    EXPECT_EQ(k.loopEndSamplePoint, 0x1200u);
    EXPECT_EQ(k.sampleLength, 0x1300u);
    EXPECT_EQ(k.waveStartAddressL, 0xABCDEF01u);
    EXPECT_EQ(k.waveStartAddressR, 0u);
}

TEST_F(WaveformConversionTest, TuneCorrectionsMoveTheCoarseAndFineTune) {
    // New fine is (older fine - 128) / 2 + 64 plus half the fine correction, and 128 fine steps
    // make one coarse step. Halving drops the fraction towards zero: -59 gives -29, hence 35 and
    // not 34.
    const struct {
        unsigned int coarse, fine, olderFine;
        unsigned int tuneCoarse, tuneFine;
    } cases[] = {
        {64, 64, 128, 64, 64}, // exact: fine 64 stays
        {64, 64, 0, 64, 0},    // (0 - 128) / 2 + 64 = 0
        {66, 64, 128, 65, 35}, // 48 kHz, +1 coarse, -59 fine: 64 - 29 = 35
        {28, 60, 0, 63, 126},  // 0 - 2 = -2: one coarse down
        {64, 64, 300, 65, 22}, // 150: one coarse up, 150 - 128
    };
    for (const auto& c : cases) {
        Record r = keybankRecord();
        r.byte(38, static_cast<std::uint8_t>(c.coarse)).byte(39, static_cast<std::uint8_t>(c.fine));
        r.pair(2, c.olderFine);
        // Without this reset the keybank of the first case would still be at index 0, and the
        // later cases would compare against it.
        waveform.setKeybankSum(0);
        waveform.adjustMemorySize();
        ASSERT_EQ(run(keybanks(1, {r})), ContSrvResult_Success);
        const WaveformData::Keybank k = keybank(0);
        EXPECT_EQ(k.tuneCoarse, c.tuneCoarse) << c.coarse << "/" << c.fine << "/" << c.olderFine;
        EXPECT_EQ(k.tuneFine, c.tuneFine) << c.coarse << "/" << c.fine << "/" << c.olderFine;
    }
}

TEST_F(WaveformConversionTest, AStereoPairTakesTwoRecordsAndMakesOneKeybank) {
    Record left = keybankRecord();
    // Byte 59 marks the record as the left half of a pair, so the next record is consumed with it.
    // Its pan of 10 is replaced by the centre, 64.
    left.byte(59, 1).byte(58, 10).nibbles(22, 0x100);
    Record right = keybankRecord();
    right.nibbles(22, 0x2000);
    Record mono = keybankRecord();
    mono.nibbles(22, 0x3000);
    ASSERT_EQ(run(keybanks(3, {left, right, mono})), ContSrvResult_Success);
    ASSERT_EQ(waveform.getKeybankSum(), 2u);
    EXPECT_EQ(keybank(0).sampleBlockCount, 2);
    EXPECT_EQ(keybank(0).pan, 64);
    EXPECT_EQ(keybank(0).waveStartAddressL, 0x100u);
    EXPECT_EQ(keybank(0).waveStartAddressR, 0x2000u);
    // The mono record lands at index 1, not 2, which shows that the right half took no keybank of
    // its own.
    EXPECT_EQ(keybank(1).waveStartAddressL, 0x3000u);
}

TEST_F(WaveformConversionTest, CountsBeyondTheRecordsThereAreReadErrors) {
    // Three ways to run out: the count itself is cut off, the second record is absent, or a stereo
    // record has no right half.
    EXPECT_EQ(run({0}), ContSrvResult_ReadError);
    EXPECT_EQ(run(keybanks(2, {keybankRecord()})), ContSrvResult_ReadError);
    Record stereo = keybankRecord();
    stereo.byte(59, 1);
    EXPECT_EQ(run(keybanks(2, {stereo})), ContSrvResult_ReadError);
}

} // namespace
} // namespace AppcsTest
