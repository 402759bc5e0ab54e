#include "appcs/tests/support/ConverterFixture.h"

#include "cma/jobs/JobTools.h"
#include "cma/model/multi/MultiPartNode.h"

#include <map>

namespace AppcsTest {
namespace {

using ContSrv_vst_rack_qx::ContSrvResult_BadArgument;
using ContSrv_vst_rack_qx::ContSrvResult_ReadError;
using ContSrv_vst_rack_qx::ContSrvResult_Success;

class ContentDataEditsTest : public ConverterFixture {};

// An older voice whose elements play user wave 3 (element 0), preset wave 4 (element 1) and
// user wave 6 (element 2).
Bytes voiceWithWaves() {
    Record r = normalVoice("Waves", 1, 0);
    auto element = [](std::size_t n, std::size_t offset) {
        return NormalElementStart + NormalElementSize * n + offset;
    };
    r.byte(element(0, 1), 1).pair(element(0, 3), 3);
    r.byte(element(1, 1), 0).pair(element(1, 3), 4);
    r.byte(element(2, 1), 1).pair(element(2, 3), 6);
    return r.bytes();
}

TEST_F(ContentDataEditsTest, PresetWavesAreNotRenumbered) {
    Data voice;
    auto record = dataOf(voiceWithWaves());
    ASSERT_EQ(converter->convertNormalVoice(*record, voice), ContSrvResult_Success);
    const Bytes before(voice.getPayload(), voice.getPayload() + voice.getPayloadLength());
    // The current specification selects preset waves only: every element's wave is a preset
    // one, whatever number the map holds for it.
    const std::map<unsigned int, unsigned int> map = {{4, 40}, {32, 9}, {7, 70}};
    EXPECT_EQ(converter->exchangeWaveformNumber(voice, map), ContSrvResult_Success);
    EXPECT_EQ(Bytes(voice.getPayload(), voice.getPayload() + voice.getPayloadLength()), before);
}

TEST_F(ContentDataEditsTest, AVoiceNameIsReplacedInPlace) {
    Data voice;
    auto record = dataOf(voiceWithWaves());
    ASSERT_EQ(converter->convertNormalVoice(*record, voice), ContSrvResult_Success);
    EXPECT_EQ(converter->exchangeVoiceName(voice, "A name longer than twenty"),
              ContSrvResult_Success);
    ConvertedVoice back(manager, voice);
    EXPECT_EQ(back.name(), "A name longer than t");
    EXPECT_EQ(ConvertedVoice::value(back.element(0).param16, 0), 4u);
    EXPECT_EQ(converter->exchangeVoiceName(voice, nullptr), ContSrvResult_BadArgument);
}

TEST_F(ContentDataEditsTest, DataThatEndsEarlyIsARefusal) {
    const std::map<unsigned int, unsigned int> map = {{4, 40}};
    Data empty;
    EXPECT_EQ(converter->exchangeWaveformNumber(empty, map), ContSrvResult_ReadError);
    EXPECT_EQ(converter->exchangeVoiceName(empty, "x"), ContSrvResult_ReadError);
    EXPECT_FALSE(converter->isUserVoiceInPerformance(empty));
    // A voice cut inside its elements.
    Data voice;
    auto record = dataOf(voiceWithWaves());
    ASSERT_EQ(converter->convertNormalVoice(*record, voice), ContSrvResult_Success);
    auto cut = dataOf(Bytes(voice.getPayload(), voice.getPayload() + voice.getPayloadLength() / 2));
    EXPECT_EQ(converter->exchangeWaveformNumber(*cut, map), ContSrvResult_ReadError);
}

// Multi content data written from a model set of its own, its parts playing the banks given.
class UserVoiceInMultiTest : public ConverterFixture {
protected:
    std::unique_ptr<Data>
    multiPlaying(std::initializer_list<std::pair<unsigned char, unsigned char>> banks) {
        TemporaryCoreModel set(&manager, {{16, 2, 2}, {1, 2, 1}, {1, 1, 1}, {0, 1, 1, 1}, true});
        JobTools tools(&set, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &manager);
        MultiParameterModel& multi = *set.multi();
        multi.initialize(false);
        unsigned int p = 0;
        for (const auto& [msb, lsb] : banks) {
            multi.part(p)->voice.set(msb, 0, false);
            multi.part(p++)->voice.set(lsb, 1, false);
        }
        auto data = std::make_unique<Data>();
        tools.serializeDataFromMultiCommonNode(data.get());
        tools.serializeDataFromMultiReverbNode(data.get());
        tools.serializeDataFromMultiChorusNode(data.get());
        tools.serializeDataFormMultiInsertionNode(data.get());
        tools.serializeDataFromMultiMasterEqNode(data.get());
        tools.serializeDataFromMultiMasterEffectNode(data.get());
        data->write(std::uint32_t{16});
        for (unsigned int part = 0; part < 16; ++part) {
            tools.serializeDataFromMultiPartNode(data.get(), part);
        }
        return data;
    }
};

TEST_F(UserVoiceInMultiTest, OnlyUserBanksCount) {
    EXPECT_FALSE(converter->isUserVoiceInPerformance(*multiPlaying({{63, 0}, {0, 0}, {127, 0}})));
    for (const auto& bank :
         {std::pair<unsigned char, unsigned char>{63, 8}, {63, 9}, {63, 10}, {63, 40}}) {
        EXPECT_TRUE(converter->isUserVoiceInPerformance(*multiPlaying({{63, 1}, bank})))
            << int{bank.second};
    }
}

} // namespace
} // namespace AppcsTest
