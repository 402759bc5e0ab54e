#include "appcs/station/StationServer.h"
#include "console/project/CD6EToD2EConverter.h"
#include "console/project/CImportProjectFile.h"
#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/OlderVoiceFiles.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/Data.h"
#include "contsrv/tests/support/ProjectFileTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ContSrv_vst_rack_qx;
using Bytes = std::vector<char>;
using console_test::containerWithVoice;
using console_test::rackVoiceFile;

constexpr int kEnvc = 576, kEdvc = 8800, kDnvc = 31488, kDdvc = 285472;

std::uint32_t be32At(const Bytes& image, int offset) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(image[offset + i]);
    return value;
}

struct Converted {
    bool ok;
    Bytes first = Bytes(CD6EToD2EConverter::kTargetSize, 'x');
    Bytes second = Bytes(CD6EToD2EConverter::kTargetSize, 'x');
};

Converted convert(const Bytes& source, int firstLength = CD6EToD2EConverter::kTargetSize) {
    Converted out{};
    CD6EToD2EConverter converter;
    out.ok = converter.DataConv(source.data(), static_cast<int>(source.size()), out.first.data(),
                                firstLength, out.second.data());
    return out;
}

std::string nameAt(const Bytes& image, int entry) {
    return {image.data() + entry, 10};
}

TEST(RackVoiceFileTest, ConvertsIntoTwoVoiceEditorFiles) {
    const Converted out = convert(rackVoiceFile());
    ASSERT_TRUE(out.ok);
    for (const Bytes* image : {&out.first, &out.second}) {
        EXPECT_EQ(std::string(image->data(), 16), "Z6360 VCE EDITOR");
        EXPECT_EQ(std::string(image->data() + 48, 4), "PKDM");
        EXPECT_EQ(std::string(image->data() + kEnvc, 4), "ENVC");
        EXPECT_EQ(be32At(*image, kEnvc + 4), 8224u);
        // Entry 128 of both: source voice 128, second bank.
        EXPECT_EQ(nameAt(*image, kEnvc + 32 * 129), "Voice 128 ");
        EXPECT_EQ(be32At(*image, kEnvc + 32 * 129 + 16), 0x90000u);
        EXPECT_EQ(be32At(*image, kEnvc + 32 * 129 + 20), 948u);
        EXPECT_EQ(be32At(*image, kEnvc + 32 * 129 + 24), 32u * 129);
        // Drum entries: zeros after the name, the drum's number and size.
        EXPECT_EQ(nameAt(*image, kEdvc + 32 * 3), "Drum 02   ");
        EXPECT_EQ(std::string(image->data() + kEdvc + 32 * 3 + 10, 6), std::string(6, '\0'));
        EXPECT_EQ(be32At(*image, kEdvc + 32 * 3 + 16), 2u);
        EXPECT_EQ(be32At(*image, kEdvc + 32 * 3 + 20), 5065u);
    }
    EXPECT_EQ(nameAt(out.first, kEnvc + 32), "Voice 000 ");
    EXPECT_EQ(nameAt(out.second, kEnvc + 32), "Voice 256 ");
    EXPECT_EQ(be32At(out.second, kEnvc + 32 + 16), 0x80000u);

    // Voice 0's data item: the common marker and every element's own number.
    const int item = kDnvc + static_cast<int>(be32At(out.first, kDnvc + 32 + 8));
    EXPECT_EQ(item, kDnvc + 8224);
    EXPECT_EQ(out.first[item + 52], 2);
    for (int e = 0; e < 4; ++e) {
        const char* element = out.first.data() + item + 312 + 159 * e;
        EXPECT_EQ(element[1], 0);
        EXPECT_EQ(element[2], e);
        EXPECT_EQ(element[5], 1);
        EXPECT_EQ(element[19], 127);
        EXPECT_EQ(element[24], 0x55);
    }
    // Drum 0's keys: an empty key gets 63 and 16, one with 0 and 5 keeps them.
    const int drum = kDdvc + 1056;
    EXPECT_EQ(out.first[drum + 265 + 8], 63);
    EXPECT_EQ(out.first[drum + 265 + 9], 16);
    EXPECT_EQ(out.first[drum + 265 + 50 + 8], 0);
    EXPECT_EQ(out.first[drum + 265 + 50 + 9], 5);
}

TEST(RackVoiceFileTest, WrongSizesOrSignatureWriteNothing) {
    const Bytes good = rackVoiceFile();
    std::vector<Converted> refused;
    refused.push_back(convert(Bytes(good.begin(), good.end() - 1)));
    refused.push_back(convert(good, CD6EToD2EConverter::kTargetSize - 1));
    for (int i = 0; i < 16; ++i) {
        Bytes signature = good;
        signature[i] ^= 0x20;
        refused.push_back(convert(signature));
    }
    for (const Converted& out : refused) {
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.first, Bytes(CD6EToD2EConverter::kTargetSize, 'x'));
        EXPECT_EQ(out.second, Bytes(CD6EToD2EConverter::kTargetSize, 'x'));
    }
}

std::unique_ptr<Data> bufferOf(const Bytes& bytes) {
    return std::unique_ptr<Data>(test::bufferOf(std::string(bytes.begin(), bytes.end())));
}

class OlderVoiceImportTest : public console_test::ConsoleFixture {
protected:
    Server* server() { return assistant().stationServer(); }
};

TEST_F(OlderVoiceImportTest, ConvertedRackVoicesImportThroughTheOlderReader) {
    const Converted out = convert(rackVoiceFile());
    ASSERT_TRUE(out.ok);
    std::unique_ptr<Data> file = bufferOf(out.first);
    _ContSrvResult result = ContSrvResult_InvalidArgument;
    CImportKoralProjectFile reader(file.get(), server(), 1, result);
    ASSERT_EQ(result, ContSrvResult_Success);

    Data voice;
    EXPECT_EQ(reader.loadVoiceData(voice, 0x3F0800), ContSrvResult_Success);
    EXPECT_GT(voice.getPayloadLength(), 0u);
    Data drum;
    EXPECT_EQ(reader.loadVoiceData(drum, 0x3F2805), ContSrvResult_Success);
    EXPECT_GT(drum.getPayloadLength(), 0u);
    Data absent;
    EXPECT_EQ(reader.loadVoiceData(absent, 0x3F0F00), ContSrvResult_Success);
    EXPECT_EQ(absent.getPayloadLength(), 0u);
}

TEST_F(OlderVoiceImportTest, CurrentSeriesVoicesAreCopiedUnchanged) {
    std::string payload(10000, '\0');
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char>(i * 7);
    std::unique_ptr<Data> file(test::bufferOf(containerWithVoice(0x3F0805, payload)));
    _ContSrvResult result = ContSrvResult_InvalidArgument;
    CImportProjectFile reader(file.get(), server(), 1, result);
    ASSERT_EQ(result, ContSrvResult_Success);
    Data out;
    EXPECT_EQ(reader.loadVoiceData(out, 0x3F0805), ContSrvResult_Success);
    EXPECT_EQ(test::payload(out), payload);
    Data other;
    EXPECT_EQ(reader.loadVoiceData(other, 0x3F0806), ContSrvResult_BadArgument);
    EXPECT_EQ(other.getPayloadLength(), 0u);

    // Cut inside the voice's data item: nothing is read.
    const std::string whole = containerWithVoice(0x3F0805, payload);
    std::unique_ptr<Data> cut(test::bufferOf(whole.substr(0, whole.size() - 100)));
    CImportProjectFile damaged(cut.get(), server(), 1, result);
    Data none;
    EXPECT_TRUE(result != ContSrvResult_Success ||
                damaged.loadVoiceData(none, 0x3F0805) != ContSrvResult_Success);
    EXPECT_EQ(none.getPayloadLength(), 0u);
}

} // namespace
