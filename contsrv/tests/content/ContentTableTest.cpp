#include "contsrv/content/Configuration.h"
#include "contsrv/content/ConfigurationEntrySum.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <string>

using namespace ContSrv_vst_rack_qx;

namespace {

class ContentTableTest : public ::testing::Test {
protected:
    // Each test starts as if an unrelated call had just failed: a failure of the store must
    // still give its own code.
    void SetUp() override { errno = EISDIR; }
    void TearDown() override { File::remove("/tables/*"); }

    static std::string bytesOf(const char* name) {
        File file(name, OpenMode_Read);
        std::string bytes(file.getSize(), '\0');
        file.fread(bytes.data(), bytes.size(), ContSrvResult_BadFormat);
        return bytes;
    }

    static std::vector<_ContentInfo> readBack(const char* name, unsigned int* result = nullptr) {
        Configuration_vst_rack_qx table(name, OpenMode_Read);
        if (result != nullptr) {
            *result = table.getResult();
        }
        std::vector<_ContentInfo>* list = nullptr;
        table.getContentInfo(list);
        return *list;
    }

    static void write(const char* name, std::vector<_ContentInfo> list) {
        Configuration_vst_rack_qx table(name, OpenMode_Write, &list);
        table.setContentInfo(nullptr);
    }
};

std::string u32(unsigned int v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

_ContentInfo content(unsigned int number, std::string name, std::string file,
                     _ContFavoriteFlag flag = 0, std::vector<std::string> related = {}) {
    return {number, std::move(name), std::move(file), flag, std::move(related)};
}

TEST_F(ContentTableTest, RecordsAreLaidOutByteForByte) {
    write("/tables/voice.cfg", {content(0x3F0800, "Piano", "3F0800-Voice.vce", 1)});
    const std::string expected = "PChd" + u32(4) + u32(1) + "Entr" + u32(28) + u32(0x3F0800) +
                                 std::string("\x01Piano\0003F0800-Voice.vce\0", 24);
    EXPECT_EQ(bytesOf("/tables/voice.cfg"), expected);
}

TEST_F(ContentTableTest, EmptySlotsAreSkippedAndTheCountPatched) {
    const std::vector<_ContentInfo> slots = {content(0, "First", "000-Template.mlt"),
                                             content(ContentNumber_Void, "Empty", ""),
                                             content(2, "Third", "002-Template.mlt", 3)};
    write("/tables/template.cfg", slots);
    EXPECT_EQ(bytesOf("/tables/template.cfg").substr(8, 4), u32(2));
    unsigned int count = 99;
    ConfigurationEntrySum_vst_rack_qx sum("/tables/template.cfg", count);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(readBack("/tables/template.cfg"), (std::vector<_ContentInfo>{slots[0], slots[2]}));
}

TEST_F(ContentTableTest, RelatedFilesRoundTripInOrder) {
    const std::vector<_ContentInfo> voices = {
        content(0x3F8000, "Kit", "3F8000-Voice.vce", 2, {"0003-Waveform.wfm", "0001-Waveform.wfm"}),
        content(0x3F8001, "", "3F8001-Voice.vce")};
    write("/tables/voice.cfg", voices);
    const std::string written = bytesOf("/tables/voice.cfg");
    unsigned int result = 0;
    EXPECT_EQ(readBack("/tables/voice.cfg", &result), voices);
    EXPECT_EQ(result, 1u);
    // Reading and writing again reproduces the file.
    write("/tables/copy.cfg", readBack("/tables/voice.cfg"));
    EXPECT_EQ(bytesOf("/tables/copy.cfg"), written);
}

TEST_F(ContentTableTest, EmptyListWritesOnlyTheHeader) {
    write("/tables/song.cfg", {});
    EXPECT_EQ(bytesOf("/tables/song.cfg"), "PChd" + u32(4) + u32(0));
    unsigned int result = 0;
    EXPECT_TRUE(readBack("/tables/song.cfg", &result).empty());
    EXPECT_EQ(result, 1u);
}

TEST_F(ContentTableTest, AZeroSizeRecordLeavesItsEntryBlank) {
    const std::string file = "PChd" + u32(4) + u32(2) + "Entr" + u32(0) + "Entr" + u32(8) + u32(7) +
                             std::string("\0A\0\0", 4);
    File::setFile("/tables/t.cfg", file.data(), file.size());
    EXPECT_EQ(readBack("/tables/t.cfg"),
              (std::vector<_ContentInfo>{_ContentInfo(), content(7, "A", "")}));
}

TEST_F(ContentTableTest, MalformedTablesLeaveAnEmptyList) {
    const std::string header = "PChd" + u32(4);
    const std::string good = "Entr" + u32(8) + u32(1) + std::string("\0a\0\0", 4);
    struct Case {
        const char* what;
        std::string bytes;
        unsigned int result;
    };
    const Case cases[] = {
        {"not a table", "RIFF" + u32(4) + u32(0), 35},
        {"cut in the id", "PCh", 35},
        {"cut in the count", header + std::string(2, '\0'), 42},
        {"count beyond the file", header + u32(1000000000), 35},
        {"count above the records", header + u32(2) + good + "Ent", 35},
        {"wrong record id", header + u32(1) + "Exxx" + u32(0), 35},
        {"record size beyond the file", header + u32(1) + "Entr" + u32(0xFFFFFFF0), 35},
        {"record without flag", header + u32(1) + "Entr" + u32(4) + u32(1), 35},
        {"name without NUL", header + u32(1) + "Entr" + u32(8) + u32(1) + std::string("\0abc", 4),
         35},
        {"no data file name", header + u32(1) + "Entr" + u32(8) + u32(1) + std::string("\0ab\0", 4),
         35},
        {"related name without NUL",
         header + u32(1) + "Entr" + u32(9) + u32(1) + std::string("\0a\0\0x", 5), 35},
    };
    for (const Case& c : cases) {
        File::setFile("/tables/bad.cfg", c.bytes.data(), c.bytes.size());
        unsigned int result = 0;
        EXPECT_TRUE(readBack("/tables/bad.cfg", &result).empty()) << c.what;
        EXPECT_EQ(result, c.result) << c.what;
        File::remove("/tables/bad.cfg");
    }
}

TEST_F(ContentTableTest, EntrySumLeavesTheCountOnFailure) {
    struct Case {
        const char* what;
        std::string bytes;
        unsigned int count;
    };
    const Case cases[] = {
        {"table", "PChd" + u32(4) + u32(17), 17},
        {"other file", "RIFF" + u32(4) + u32(17), 5},
        {"cut count", "PChd" + u32(4) + std::string(2, '\0'), 5},
        {"cut id", "PC", 5},
    };
    for (const Case& c : cases) {
        File::setFile("/tables/sum.cfg", c.bytes.data(), c.bytes.size());
        unsigned int count = 5;
        ConfigurationEntrySum_vst_rack_qx sum("/tables/sum.cfg", count);
        EXPECT_EQ(count, c.count) << c.what;
        File::remove("/tables/sum.cfg");
    }
    unsigned int count = 5;
    ConfigurationEntrySum_vst_rack_qx missing("/tables/none.cfg", count);
    EXPECT_EQ(count, 5u);
    EXPECT_EQ(missing.getResult(), 61u);
}

TEST_F(ContentTableTest, OpeningModesDecideWhetherTheFileIsRead) {
    write("/tables/arpeggio.cfg", {content(1, "Arp", "001-Arpeggio.arp")});
    {
        Configuration_vst_rack_qx existing("/tables/arpeggio.cfg", OpenMode_ReadWrite);
        std::vector<_ContentInfo>* list = nullptr;
        existing.getContentInfo(list);
        EXPECT_EQ(list->size(), 1u);
        // An appended record is written back from offset 0.
        list->push_back(content(2, "Two", "002-Arpeggio.arp"));
        existing.setContentInfo(nullptr);
    }
    EXPECT_EQ(readBack("/tables/arpeggio.cfg").size(), 2u);
    {
        Configuration_vst_rack_qx created("/tables/new.cfg", OpenMode_ReadWrite);
        std::vector<_ContentInfo>* list = nullptr;
        created.getContentInfo(list);
        EXPECT_TRUE(list->empty());
        EXPECT_EQ(created.getResult(), 1u);
    }
    // setContentInfo hands the previous list back to the caller.
    std::vector<_ContentInfo> replacement = {content(9, "Nine", "009-Arpeggio.arp")};
    Configuration_vst_rack_qx table("/tables/arpeggio.cfg", OpenMode_Write, &replacement);
    std::vector<_ContentInfo> exchange = {content(4, "Four", "004-Arpeggio.arp")};
    table.setContentInfo(&exchange);
    EXPECT_EQ(exchange, replacement);
    EXPECT_EQ(readBack("/tables/arpeggio.cfg"),
              (std::vector<_ContentInfo>{content(4, "Four", "004-Arpeggio.arp")}));
}

TEST_F(ContentTableTest, WritingToAReadOnlyEntryFailsAndEmptiesTheList) {
    static const char fixedTable[] = "PChd\0\0\0\4\0\0\0\0";
    File::setFixedFile("/tables/preset.cfg", fixedTable, 12);
    Configuration_vst_rack_qx table("/tables/preset.cfg", OpenMode_Read);
    std::vector<_ContentInfo>* list = nullptr;
    table.getContentInfo(list);
    list->push_back(content(1, "x", "y"));
    table.writeConfigurationFile();
    EXPECT_EQ(table.getResult(), 61u);
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(bytesOf("/tables/preset.cfg"), std::string(fixedTable, 12));

    std::vector<_ContentInfo> other = {content(1, "x", "y")};
    Configuration_vst_rack_qx::Temporary temporary("/tables/preset.cfg", OpenMode_Read);
    temporary.write(other);
    EXPECT_TRUE(other.empty());
    Configuration_vst_rack_qx::Temporary writable("/tables/tmp.cfg", OpenMode_Write);
    std::vector<_ContentInfo> kept = {content(1, "x", "y")};
    writable.write(kept);
    EXPECT_EQ(kept.size(), 1u);
    EXPECT_EQ(readBack("/tables/tmp.cfg"), kept);
}

} // namespace
