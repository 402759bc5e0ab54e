#include "console/project/CMultiDataConverter.h"
#include "modelservice/ModelServiceIMemAPI_vst_rack_qx.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <map>
#include <tuple>

namespace {

using Key = std::tuple<short, short, short>; // element, param, channel

// The memory API as the converters see it: every write recorded.
class RecordingMemAPI : public ModelServiceIMemAPI_vst_rack_qx {
public:
    HRESULT MAPI_setIndParam(short element, short param, short channel, int value, unsigned int,
                             IMemAPI::EPostAction) override {
        writes[{element, param, channel}] = value;
        return S_OK;
    }
    HRESULT MAPI_setStringParam(short element, short param, short channel,
                                const QString& text) override {
        names[{element, param, channel}] = text;
        return S_OK;
    }
    HRESULT QueryInterface(CFUUIDBytes, void** object) override {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    std::uint32_t AddRef() override { return 1; }
    std::uint32_t Release() override { return 1; }
    int MAPI_incDecMode() const override { return 0; }

    int at(short element, short param, short channel = 0) const {
        auto it = writes.find({element, param, channel});
        return it == writes.end() ? -999 : it->second;
    }

    std::map<Key, int> writes;
    std::map<Key, QString> names;
};

struct Format {
    const char* name;
    int size;
    int firstPart; // offset of part 1's block in the multi data
    int masterEq;
    int effect;
};
const Format kB3E{"B3E", 553550, 229, 174, 1157};
const Format kB4E{"B4E", 524750, 365, 242, 1293};

class MultiPartFileTest : public ::testing::TestWithParam<Format> {
protected:
    MultiPartFileTest() : file(GetParam().size, '\0') {}

    char& multi(int offset) { return file[file.size() - 1614 + offset]; }
    char& part(int index, int byte) { return multi(GetParam().firstPart + 58 * index + byte); }
    bool convert() {
        if (std::string(GetParam().name) == "B3E")
            return CMultiDataConverterB3ETOH4E(&api).convert(file);
        return CMultiDataConverterB4ETOH4E(&api).convert(file);
    }
    bool isB3E() const { return std::string(GetParam().name) == "B3E"; }

    QByteArray file;
    RecordingMemAPI api;
};

TEST_P(MultiPartFileTest, PartsCommonAndEqReachTheirParameters) {
    std::memcpy(&multi(0), "MyMulti", 7); // a shorter name ends with NUL
    part(0, 3) = 0x7F;                    // receive channel above 15
    part(1, 3) = 5;
    part(2, 13) = 100; // volume
    part(2, 16) = 4;   // detune, 4-bit pair
    part(2, 17) = 3;
    part(2, 46) = 1; // EQ low frequency, 14-bit
    part(2, 47) = 2;
    part(2, 31) = 0x04 | 0x40; // receive control change and pitch bend
    part(2, 33) = 0x04;        // receive FC1
    multi(97) = 0x03;
    multi(98) = 0x00;
    multi(99) = 0x41;
    multi(65) = 9;
    multi(GetParam().masterEq + 7) = 2;
    multi(GetParam().effect) = 12;
    ASSERT_TRUE(convert());

    EXPECT_EQ(api.at(47, 2, 0), 16);
    EXPECT_EQ(api.at(47, 2, 1), 5);
    EXPECT_EQ(api.at(47, 12, 2), 100);
    EXPECT_EQ(api.at(47, 14, 2), 67);
    EXPECT_EQ(api.at(46, 1, 2), 130);
    EXPECT_EQ(api.at(47, 25, 2), 1);
    EXPECT_EQ(api.at(47, 26, 2), 0);
    EXPECT_EQ(api.at(47, 29, 2), 1);
    EXPECT_EQ(api.at(47, 34, 2), 1);
    EXPECT_EQ(api.at(47, 24, 5), 0);
    EXPECT_EQ(api.at(37, 16), 9);
    EXPECT_EQ(api.at(37, 22), 12);
    EXPECT_EQ(api.at(42, 8), isB3E() ? -999 : 2);
    for (short p = 0; p < 16; ++p)
        EXPECT_EQ(api.at(47, 55, p), p == 0 || p == 6 || p == 14 || p == 15 ? 1 : 0) << p;
    EXPECT_EQ(api.names.size(), isB3E() ? 1u : 0u);
    if (isB3E()) {
        EXPECT_EQ(api.names.begin()->second, "MyMulti");
    }
    // No arpeggio: byte 22 is 0, whatever the parts' flags say.
    EXPECT_EQ(api.at(51, 1), -999);
}

TEST_P(MultiPartFileTest, TheLastFlaggedPartPlaysTheArpeggio) {
    // A 14-bit value in the file: its high seven bits first, then its low seven.
    const auto set14 = [&](int offset, int value) {
        multi(offset) = static_cast<char>(value >> 7);
        multi(offset + 1) = static_cast<char>(value & 0x7F);
    };
    multi(22) = 1;
    part(2, 31) = 2;
    part(10, 31) = 2;
    multi(17) = 1;  // MIDI out switch
    set14(34, 150); // velocity rate
    set14(36, 200); // gate time rate
    set14(38, 129); // swing
    for (int i = 0; i < 5; ++i)
        set14(42 + 2 * i, 1000 + 300 * i); // five types 1000 to 2200
    set14(20, 1600);                       // current type: the third
    ASSERT_TRUE(convert());
    EXPECT_EQ(api.at(51, 1), 1);
    EXPECT_EQ(api.at(53, 1, 10), 1);
    EXPECT_EQ(api.at(53, 2, 10), 1);
    EXPECT_EQ(api.at(53, 2, 2), -999);
    EXPECT_EQ(api.at(53, 16, 10), 150);
    EXPECT_EQ(api.at(53, 17, 10), 200);
    EXPECT_EQ(api.at(53, 18, 10), 129);
    for (short i = 0; i < 5; ++i)
        EXPECT_EQ(api.at(54, static_cast<short>(1 + i), 10), 1000 + 300 * i) << "type " << i + 1;
    EXPECT_EQ(api.at(51, 7), 2);

    // A current type not among the five replaces the first.
    RecordingMemAPI other;
    set14(20, 5000);
    ASSERT_TRUE(std::string(GetParam().name) == "B3E"
                    ? CMultiDataConverterB3ETOH4E(&other).convert(file)
                    : CMultiDataConverterB4ETOH4E(&other).convert(file));
    EXPECT_EQ(other.at(54, 1, 10), 5000);
    EXPECT_EQ(other.at(51, 7), 0);
}

TEST_P(MultiPartFileTest, OlderVoicesMapToCurrentOnes) {
    struct Case {
        unsigned char msb, lsb, program, b3Lsb, b3Program, b4Lsb, b4Program;
    };
    const Case cases[] = {
        {63, 0, 30, 0, 21, 0, 21},    {63, 3, 28, 32, 0, 32, 0}, {63, 9, 4, 9, 4, 9, 4},
        {63, 40, 10, 40, 10, 40, 10}, {63, 6, 12, 6, 12, 8, 12}, {63, 5, 127, 4, 115, 4, 115},
        {62, 0, 30, 0, 30, 0, 30},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i)
            part(4, i) = static_cast<char>((&c.msb)[i]);
        RecordingMemAPI fresh;
        ASSERT_TRUE(isB3E() ? CMultiDataConverterB3ETOH4E(&fresh).convert(file)
                            : CMultiDataConverterB4ETOH4E(&fresh).convert(file));
        EXPECT_EQ(fresh.at(45, 1, 4), c.msb);
        EXPECT_EQ(fresh.at(45, 2, 4), isB3E() ? c.b3Lsb : c.b4Lsb) << int(c.lsb);
        EXPECT_EQ(fresh.at(45, 3, 4), isB3E() ? c.b3Program : c.b4Program) << int(c.program);
    }
}

TEST_P(MultiPartFileTest, FilesOfAnotherSizeWriteNothing) {
    file.chop(1);
    EXPECT_FALSE(convert());
    file.append(2, '\0');
    EXPECT_FALSE(convert());
    EXPECT_TRUE(api.writes.empty());
    EXPECT_TRUE(api.names.empty());
}

INSTANTIATE_TEST_SUITE_P(Formats, MultiPartFileTest, ::testing::Values(kB3E, kB4E),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
