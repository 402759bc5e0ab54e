#include "contsrv/content/ContentRequestLayout.h"
#include "contsrv/content/ContentEventType.h"
#include "syssrv/evtsrv/memory/Convertor.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace ContSrv_vst_rack_qx;
using EvtSrv_vst_rack_qx::EventHeaderSize;
using EvtSrv_vst_rack_qx::MemoryHolder;

namespace {

// The request payloads as the protocol lists them: S string, U u32, B u8 (in a 4-byte slot);
// fields after '[' are optional.
const std::map<unsigned int, std::string> Expected = {
    {0, ""},        {1, "SSS"},  {2, "SSSS"},   {3, "S"},   {4, ""},    {5, "SS"},   {6, ""},
    {7, ""},        {8, "S"},    {9, "SSS"},    {10, "S"},  {11, "S"},  {12, "SU"},  {13, "S"},
    {14, "SS"},     {15, "S"},   {16, "SS"},    {17, "SS"}, {20, "S"},  {21, "UU"},  {22, "UUUU"},
    {23, "U"},      {24, "U"},   {25, "SUUUU"}, {26, "U"},  {27, "U"},  {30, "SU"},  {31, "U"},
    {32, "SUUU"},   {40, "UUU"}, {41, "UUSB"},  {42, "UU"}, {43, "UU"}, {44, "UU"},  {45, "U"},
    {46, "U"},      {47, ""},    {48, "U"},     {49, "U"},  {50, "B"},  {51, "UUU"}, {52, "UUU"},
    {53, "U"},      {54, ""},    {55, ""},      {56, "UU"}, {57, ""},   {58, "S"},   {59, ""},
    {62, "SS[SSS"}, {80, ""},
};

void writeField(MemoryHolder& holder, char kind) {
    switch (kind) {
    case 'S':
        EvtSrv_vst_rack_qx::Convertor::encode(holder, "name");
        return;
    case 'U':
        holder.writeU32(0x01020304);
        return;
    case 'B':
        holder.writeU8(1);
        return;
    }
}

std::string describe(const ContentRequestLayout& layout) {
    std::string text;
    unsigned int total = layout.required;
    for (unsigned char group : layout.optionalGroups) {
        total += group;
    }
    for (unsigned int i = 0; i < total; ++i) {
        if (i == layout.required) {
            text += '[';
        }
        switch (layout.fields[i]) {
        case PayloadField::String:
            text += 'S';
            break;
        case PayloadField::U32:
            text += 'U';
            break;
        case PayloadField::U8:
            text += 'B';
            break;
        }
    }
    return text;
}

TEST(ContentRequestLayoutTest, EveryRequestHasItsLayoutAndNothingElseHasOne) {
    for (unsigned int type = 0; type <= 90; ++type) {
        const ContentRequestLayout* layout = findContentRequestLayout(type);
        const auto expected = Expected.find(type);
        if (expected == Expected.end()) {
            EXPECT_EQ(layout, nullptr) << type;
            continue;
        }
        ASSERT_NE(layout, nullptr) << type;
        EXPECT_EQ(describe(*layout), expected->second) << type;
    }
}

TEST(ContentRequestLayoutTest, CompletePayloadsAreAcceptedAndShortOnesRefused) {
    for (const auto& [type, fields] : Expected) {
        const std::string required = fields.substr(0, fields.find('['));
        const ContentRequestLayout& layout = *findContentRequestLayout(type);
        MemoryHolder whole(64);
        for (char kind : required) {
            writeField(whole, kind);
        }
        EXPECT_TRUE(holdsContentRequest(layout, whole)) << type;
        EXPECT_EQ(whole.getRemainingLength(), whole.getLength() - EventHeaderSize) << type;
        if (required.empty()) {
            continue;
        }
        // The last field cut by one byte.
        MemoryHolder cut(64);
        for (char kind : required) {
            writeField(cut, kind);
        }
        cut.setCurrentOffset(cut.getLength() - (required.back() == 'S' ? 1 : 4));
        EXPECT_FALSE(holdsContentRequest(layout, cut)) << type;
    }
}

TEST(ContentRequestLayoutTest, StorageDeviceChangeCarriesWholeOptionalGroups) {
    const ContentRequestLayout& layout = *findContentRequestLayout(EvtTyp_ChangedStorageDevice);
    for (const auto& [strings, holds] : std::map<unsigned int, bool>{
             {1, false}, {2, true}, {3, true}, {4, false}, {5, true}, {6, true}}) {
        MemoryHolder request(64);
        for (unsigned int i = 0; i < strings; ++i) {
            writeField(request, 'S');
        }
        EXPECT_EQ(holdsContentRequest(layout, request), holds) << strings;
    }
}

TEST(ContentRequestLayoutTest, StringsAreLengthAndPaddedCharacters) {
    MemoryHolder holder(32);
    EvtSrv_vst_rack_qx::Convertor::encode(holder, "abcde");
    EXPECT_EQ(holder.getLength() - EventHeaderSize, 12u);

    MemoryHolder list(32);
    EvtSrv_vst_rack_qx::Convertor::encodeStringList(list, {"A", "B"});
    ASSERT_EQ(list.getLength() - EventHeaderSize, 20u);
    const unsigned char* at = list.getData() + EventHeaderSize;
    EXPECT_EQ(list.peekU32(EventHeaderSize), 1u);
    EXPECT_EQ(at[4], 'A');
    EXPECT_EQ(list.peekU32(EventHeaderSize + 8), 1u);
    EXPECT_EQ(at[12], 'B');
    EXPECT_EQ(list.peekU32(EventHeaderSize + 16), 0u);
}

TEST(ContentRequestLayoutTest, RefusedRepliesKeepTheirForm) {
    const std::pair<unsigned int, std::vector<std::uint32_t>> cases[] = {
        {EvtTyp_CancelLoad, {15}},           {EvtTyp_RequestStorageDeviceList, {0}},
        {EvtTyp_RequestFileList, {0}},       {EvtTyp_RequestContentsList, {0xFFFFFFFF}},
        {EvtTyp_RequestLastSampleVoice, {}}, {EvtTyp_SystemAlert, {}},
    };
    for (const auto& [type, words] : cases) {
        MemoryHolder reply(16);
        reply.writeU32(77);
        writeRefusedReply(*findContentRequestLayout(type), reply);
        std::vector<std::uint32_t> got;
        for (unsigned int at = EventHeaderSize; at < reply.getLength(); at += 4) {
            got.push_back(reply.peekU32(at));
        }
        EXPECT_EQ(got, words) << type;
    }
}

} // namespace
