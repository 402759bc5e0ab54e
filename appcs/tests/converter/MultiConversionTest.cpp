#include "appcs/tests/support/ConvertedMulti.h"
#include "appcs/tests/support/ConverterFixture.h"

#include "cma/effects/MasterEqNode.h"

#include <string>

namespace AppcsTest {
namespace {

using ContSrv_vst_rack_qx::ContSrvResult_ReadError;
using ContSrv_vst_rack_qx::ContSrvResult_Success;

constexpr std::size_t PerformanceSize = 787;
constexpr std::size_t MultiSize = 1483;
constexpr std::size_t FirstPart = 365;
constexpr std::size_t PartSize = 58;

// Multi part parameters ("param8"), audio-input part and common parameters.
constexpr unsigned int partSwitch = 0, receiveChannel = 1, detune = 13, insertionSwitch = 54;
constexpr unsigned int audioInsertion = 7, audioDryLevel = 5;
constexpr unsigned int categoryMain = 0, categorySub = 1, commonPan = 3, commonVolume = 21;
constexpr unsigned int commonReverbSend = 24;
// Arpeggio part parameters.
constexpr unsigned int arpMidiOutSwitch = 1, arpMidiOutChannel = 2, arpHold = 4;

std::size_t part(std::size_t n, std::size_t offset) {
    return FirstPart + PartSize * n + offset;
}

class MultiConversionTest : public ConverterFixture {
protected:
    std::unique_ptr<ConvertedMulti> convertMix(Conversion conversion, const Bytes& record) {
        input = dataOf(record);
        output = std::make_unique<Data>();
        EXPECT_EQ((converter.get()->*conversion)(*input, *output), ContSrvResult_Success);
        return std::make_unique<ConvertedMulti>(manager, *output);
    }
    static unsigned int value(ModelParams<unsigned char>& block, unsigned int index) {
        return ConvertedVoice::value(block, index);
    }
};

TEST_F(MultiConversionTest, APerformancePlaysOnTheFirstFourChannelsWithItsSwitchesAndMask) {
    Record r(PerformanceSize);
    r.text(0, "Perf One").byte(12, 2).byte(53, 40);
    // Insertion mask: parts 1 and 3, and the first audio-input part (bit 19).
    r.byte(97, 1 << 5).byte(99, 0b0101);
    for (std::size_t n = 0; n < 4; ++n) {
        r.byte(part(n, 3), 9).byte(part(n, 31), n % 2 == 0 ? 1 : 0);
    }
    r.byte(part(1, 16), 3).byte(part(1, 17), 0x25);
    r.byte(771 + 6, 90).byte(779 + 6, 80);
    auto mix = convertMix(&ContentConverter_vst_rack_qx::convertPerformance, r.bytes());

    ASSERT_TRUE(mix->complete(4));
    EXPECT_EQ(mix->name(), "Perf One");
    // Older performance category 2 is the current 5/11.
    EXPECT_EQ(value(mix->multi().common.param8, categoryMain), 5u);
    EXPECT_EQ(value(mix->multi().common.param8, categorySub), 11u);
    EXPECT_EQ(value(mix->multi().common.param8, commonPan), 40u);
    ASSERT_EQ(mix->partCount(), 4u);
    for (unsigned int n = 0; n < 4; ++n) {
        auto& p = mix->part(n);
        EXPECT_EQ(value(p.param8, receiveChannel), n) << n;
        EXPECT_EQ(value(p.param8, partSwitch), n % 2 == 0 ? 1u : 0u) << n;
        EXPECT_EQ(value(p.param8, insertionSwitch), n % 2 == 0 ? 1u : 0u) << n;
    }
    EXPECT_EQ(value(mix->part(1).param8, detune), 3u * 16 + 5);
    // Only the first audio-input part can have its insertion on.
    EXPECT_EQ(value(mix->audioInputPart(0).param8, audioInsertion), 1u);
    EXPECT_EQ(value(mix->audioInputPart(0).param8, audioDryLevel), 90u);
    EXPECT_EQ(value(mix->audioInputPart(1).param8, audioInsertion), 0u);
    EXPECT_EQ(value(mix->audioInputPart(1).param8, audioDryLevel), 80u);
}

TEST_F(MultiConversionTest, AMultiKeepsItsChannelsWithOffForSixteenAndMoreAndTheNameBefore) {
    Record performance(PerformanceSize);
    performance.text(0, "Keep Me");
    ASSERT_EQ(
        converter->convertPerformance(*dataOf(performance.bytes()), *std::make_unique<Data>()),
        ContSrvResult_Success);

    Record r(MultiSize);
    r.text(0, "Not Read").byte(53, 10).byte(96, 0x7F).byte(97, 0x7F).byte(98, 0x7F).byte(99, 0x7F);
    const std::uint8_t channels[] = {5, 15, 16, 200};
    for (std::size_t n = 0; n < 16; ++n) {
        r.byte(part(n, 3), n < 4 ? channels[n] : 0);
    }
    auto mix = convertMix(&ContentConverter_vst_rack_qx::convertMulti, r.bytes());

    ASSERT_TRUE(mix->complete(16));
    EXPECT_EQ(mix->name(), "Keep Me");
    // A multi keeps no sound of its own: its common sound parameters are constants.
    EXPECT_EQ(value(mix->multi().common.param8, categoryMain), 7u);
    EXPECT_EQ(value(mix->multi().common.param8, commonPan), 64u);
    EXPECT_EQ(value(mix->multi().common.param8, commonVolume), 127u);
    EXPECT_EQ(value(mix->multi().common.param8, commonReverbSend), 40u);
    ASSERT_EQ(mix->partCount(), 16u);
    const unsigned int expected[] = {5, 15, 127, 127};
    for (unsigned int n = 0; n < 4; ++n) {
        auto& p = mix->part(n);
        EXPECT_EQ(value(p.param8, receiveChannel), expected[n]) << n;
        // Every part of a multi plays, whatever its switch byte says.
        EXPECT_EQ(value(p.param8, partSwitch), 1u) << n;
    }
}

TEST_F(MultiConversionTest, OnlyPartsWithTheirArpeggioBitTakeTheRecordsArpeggio) {
    Record r(PerformanceSize);
    // The current type (7) is none of the five: it becomes the first.
    r.byte(17, 5).byte(18, 1).pair(20, 7).byte(23, 2).pair(42, 1).pair(44, 2);
    r.byte(part(1, 31), 1 << 1);
    auto mix = convertMix(&ContentConverter_vst_rack_qx::convertPerformance, r.bytes());

    auto& withArpeggio = mix->arpeggioPart(1);
    EXPECT_EQ(value(withArpeggio.param8, arpMidiOutSwitch), 1u);
    EXPECT_EQ(value(withArpeggio.param8, arpMidiOutChannel), 5u);
    EXPECT_EQ(value(withArpeggio.param8, arpHold), 2u);
    EXPECT_EQ(ConvertedVoice::value(withArpeggio.param16, 0),
              ContentConverter_vst_rack_qx::getArpeggioTypeNumber(r.bytes().data() + 20));
    // The others keep the initial arpeggio part, alike.
    EXPECT_NE(value(mix->arpeggioPart(0).param8, arpMidiOutChannel), 5u);
    for (unsigned int index = 0; index < 36; ++index) {
        const unsigned int initial = value(mix->arpeggioPart(0).param8, index);
        for (unsigned int n : {2u, 3u}) {
            EXPECT_EQ(value(mix->arpeggioPart(n).param8, index), initial) << n << " " << index;
        }
    }
}

TEST_F(MultiConversionTest, MasterEqFrequenciesAreTakenAsStoredAndItsBytesMapByName) {
    Record r(PerformanceSize);
    // Low band "peak" (shape 1) at a frequency below the peak's lowest; byte 12 is the high-mid
    // gain, parameter 11; the master effect switch is byte 34 of its block.
    r.byte(242 + 1, 5).byte(242 + 3, MasterEqNode::kPeak).byte(242 + 12, 70).byte(242 + 11, 99);
    r.byte(262 + 34, 1);
    auto mix = convertMix(&ContentConverter_vst_rack_qx::convertPerformance, r.bytes());

    auto& eq = mix->multi().masterEq.getParam8();
    // Read as the jobs read it: stored values as they are.
    eq.changeCorrectType(false);
    mix->read(JobTools::SearchPos_MasterEq, 0, mix->multi().masterEq);
    EXPECT_EQ(value(eq, MasterEqNode::kLowFrequency), 5u);
    EXPECT_EQ(value(eq, 11), 70u);
    mix->read(JobTools::SearchPos_MasterEffect, 0, mix->multi().masterEffect);
    EXPECT_EQ(value(mix->multi().masterEffect.getParam8(), 0), 1u);
}

TEST_F(MultiConversionTest, ARecordShorterThanItsLayoutIsRefusedWithNothingWritten) {
    for (std::size_t size : {std::size_t{0}, PerformanceSize - 1}) {
        Data out;
        EXPECT_EQ(converter->convertPerformance(*dataOf(Bytes(size, 0)), out),
                  ContSrvResult_ReadError);
        EXPECT_EQ(converter->convertMulti(*dataOf(Bytes(MultiSize - 1, 0)), out),
                  ContSrvResult_ReadError);
        EXPECT_EQ(out.getPayloadLength(), 0u);
    }
}

} // namespace
} // namespace AppcsTest
