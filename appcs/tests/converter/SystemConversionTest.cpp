/*
 * Runs the two system conversions, convertSystemForVt and convertSystemForLx, over hand-built
 * older records and checks the content data they write. The series table supplies each record
 * size, its byte offsets and the converter method, so one test body covers both series. The output
 * is split into node images by records(), and settings() loads the first image into a system model
 * to read single values back by index. The output-number mapping is tested apart, without a
 * converter or fixture.
 */
#include "appcs/tests/support/ConverterFixture.h"

#include "cma/model/system/SystemModelSystemNode.h"

#include <string>
#include <vector>

namespace AppcsTest {
namespace {

using ContSrv_vst_rack_qx::ContSrvResult_ReadError;
using ContSrv_vst_rack_qx::ContSrvResult_Success;

// System settings ("param8").
constexpr unsigned int masterVolume = 0, powerOnMode = 23, fsAssign = 34;
constexpr unsigned int bulkReceive = 42, deviceNumber = 43, dawType = 44;

using SystemConversion = unsigned int (ContentConverter_vst_rack_qx::*)(Data&, Data&);

// Offsets count bytes from the start of the older record. Only those that differ between the
// series are kept here; 96, 127 and 145 in the tests hold for both.
struct Series {
    const char* name;
    std::size_t size;
    std::size_t device;
    std::size_t sequencer;
    std::size_t remote;
    SystemConversion conversion;
};
const Series series[] = {
    {"VT", 1556, 1222, 1241, 1555, &ContentConverter_vst_rack_qx::convertSystemForVt},
    {"LX", 545, 243, 262, 544, &ContentConverter_vst_rack_qx::convertSystemForLx},
};

// The node records of content data, in order; empty when the data does not split into records.
std::vector<Bytes> records(Data& data) {
    std::vector<Bytes> out;
    data.seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
    std::uint32_t length = 0;
    while (data.getRemainingLength() > 0) {
        // The length is compared with what is left before the buffer is allocated, so a damaged
        // length cannot ask for a huge vector. Giving up drops the records already read too, which
        // makes the callers' count check or at(0) fail.
        if (data.read(&length) != 1 || length > data.getRemainingLength()) {
            return {};
        }
        Bytes bytes(length);
        data.read(bytes.data(), length);
        out.push_back(bytes);
    }
    return out;
}

class SystemConversionTest : public ConverterFixture {
protected:
    // The system block of record 0 as a system model reads it back.
    std::vector<unsigned int> settings(const Bytes& image,
                                       std::initializer_list<unsigned int> wanted) {
        // Declared first, so released last: the manager stays locked while the model is built,
        // loaded, read and destroyed. The values are copied out because the node goes away with
        // the model.
        std::lock_guard<EvtSrv_vst_rack_qx::EventPortManager> hold(manager);
        TemporaryCoreModel models(
            &manager, CoreModelSpec{{1, 1, 2}, {1, 2, 1}, {1, 1, 1}, {0, 1, 1, 3}, true});
        auto& node = models.system()->system();
        node.setMemoryImage(image.data(), static_cast<unsigned int>(image.size()), true,
                            ModelSrv_vst_rack_qx::ModelPartIndex_All);
        std::vector<unsigned int> values;
        for (unsigned int index : wanted) {
            values.push_back(ConvertedVoice::value(node.param8, index));
        }
        return values;
    }
};

TEST_F(SystemConversionTest, BothSeriesGiveEveryNodeWithEightNumberedMicroTunings) {
    for (const Series& s : series) {
        Record r(s.size);
        r.byte(96, 101).byte(s.device, 0).byte(s.device + 1, 5);
        input = dataOf(r.bytes());
        output = std::make_unique<Data>();
        ASSERT_EQ((converter.get()->*s.conversion)(*input, *output), ContSrvResult_Success)
            << s.name;
        const std::vector<Bytes> images = records(*output);
        // System, two audio-input parts, master, eight micro tunings, sequencer, three quick
        // setups.
        ASSERT_EQ(images.size(), 16u) << s.name;
        EXPECT_EQ(images[1], images[2]) << s.name;
        for (unsigned int i = 0; i < 8; ++i) {
            // The text before the digit is 12 characters long, so byte 12 is the digit. Comparing
            // whole images against the first tuning shows that they differ nowhere else.
            Bytes expected = images[4];
            expected.at(12) = static_cast<std::uint8_t>('1' + i);
            EXPECT_EQ(images[4 + i], expected) << s.name << " " << i;
            EXPECT_EQ(std::string(images[4 + i].begin(), images[4 + i].begin() + 13),
                      "Init Tuning " + std::to_string(i + 1));
        }
        EXPECT_EQ(settings(images[0], {masterVolume, bulkReceive, deviceNumber}),
                  (std::vector<unsigned int>{101, 0, 5}))
            << s.name;
    }
}

TEST_F(SystemConversionTest, SettingsTheCurrentSeriesLacksTakeItsNearestMeaning) {
    // Each case changes one byte of a fresh record. The remote byte turns 2 into 1 and the other
    // values tried into 0; power-on mode 3 is kept but 4 and 200 fall back to 0; assign 95 is kept
    // while 96 becomes 88.
    const struct {
        std::size_t at; // 0: the series' remote byte
        std::uint8_t older;
        unsigned int index;
        unsigned int converted;
    } cases[] = {
        {0, 2, dawType, 1},         {0, 0, dawType, 0},       {0, 1, dawType, 0},
        {0, 3, dawType, 0},         {127, 3, powerOnMode, 3}, {127, 4, powerOnMode, 0},
        {127, 200, powerOnMode, 0}, {145, 95, fsAssign, 95},  {145, 96, fsAssign, 88},
    };
    for (const Series& s : series) {
        for (const auto& c : cases) {
            Record r(s.size);
            r.byte(c.at == 0 ? s.remote : c.at, c.older);
            input = dataOf(r.bytes());
            output = std::make_unique<Data>();
            ASSERT_EQ((converter.get()->*s.conversion)(*input, *output), ContSrvResult_Success);
            EXPECT_EQ(settings(records(*output).at(0), {c.index}).at(0), c.converted)
                << s.name << " byte " << c.at << " = " << int{c.older};
        }
    }
}

// One byte short is enough to be refused: the remote byte is the last of either layout (1555 of
// 1556, 544 of 545). The empty payload shows that nothing was written before the error.
TEST_F(SystemConversionTest, ARecordShorterThanItsSeriesLayoutIsRefused) {
    for (const Series& s : series) {
        Data out;
        EXPECT_EQ((converter.get()->*s.conversion)(*dataOf(Bytes(s.size - 1, 0)), out),
                  ContSrvResult_ReadError)
            << s.name;
        EXPECT_EQ(out.getPayloadLength(), 0u);
    }
}

TEST(OutputSelectTest, OlderOutputNumbersMapOntoTheCurrentOnes) {
    // The cases sit on the edges of two shifted ranges: 8 to 15 move down by 7 (15 gives 8) and 64
    // to 79 by 55 (79 gives 24). The neighbours 16 and 80 stay as they are.
    const std::pair<unsigned int, unsigned int> cases[] = {{0, 0},   {8, 1},  {9, 2},   {15, 8},
                                                           {16, 16}, {64, 9}, {79, 24}, {80, 80}};
    for (const auto& [older, current] : cases) {
        EXPECT_EQ(ContentConverter_vst_rack_qx::getOutputSelectNnumber(older), current) << older;
    }
}

} // namespace
} // namespace AppcsTest
