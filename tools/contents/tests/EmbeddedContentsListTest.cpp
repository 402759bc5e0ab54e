/*
 * Checks the two embedded record tables by path and size alone, without putting anything in the
 * store. Each table becomes a map from path to size, and entries are erased as they are matched.
 * What is left at the end is counted by size for the preset voices and must be nothing for the
 * user template. The counts add up: 5 tables, 32 + 384 templates and 1225 voices make 1646 preset
 * records, and one table with 3 * 128 + 32 voices makes 417 user records.
 */
#include "tools/contents/tests/EmbeddedContentsSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

namespace factory_contents_test {
namespace {

constexpr std::uint64_t kMultiSize = 2372;
constexpr std::uint64_t kNormalVoiceSize = 1652;
constexpr std::uint64_t kDrumVoiceSize = 11012;
// A normal voice without the audition record.
constexpr std::uint64_t kOlderVoiceSize = 1640;

constexpr char kPresetContents[] = "Preset/contents/";
constexpr char kPresetVoices[] = "Preset/contents/voice/";

// Path -> size; every path once.
std::map<std::string, std::uint64_t> sizesByPath(std::span<const MemContent> records) {
    std::map<std::string, std::uint64_t> sizes;
    for (const MemContent& record : records) {
        EXPECT_NE(record.data, nullptr) << record.path;
        // emplace keeps the first entry and returns false for a path it already has, so a
        // duplicate record fails here by name.
        EXPECT_TRUE(sizes.emplace(record.path, record.size).second) << record.path;
    }
    return sizes;
}

// Takes path out of sizes, expecting it there with the size.
void take(std::map<std::string, std::uint64_t>& sizes, const std::string& path,
          std::uint64_t size) {
    auto it = sizes.find(path);
    // The assertion returns from take() alone, before the end iterator would be dereferenced; the
    // caller's loop goes on with its next path.
    ASSERT_NE(it, sizes.end()) << path;
    EXPECT_EQ(it->second, size) << path;
    sizes.erase(it);
}

TEST(EmbeddedContentsListTest, TheTablesHoldEveryFileOnce) {
    EXPECT_EQ(J5V_MemContents_vst_rack_qx::g_memPresetContentsCount, 1646u);
    EXPECT_EQ(J5V_MemContents_vst_rack_qx::g_memUserTemplateContentsCount, 417u);
    EXPECT_EQ(sizesByPath(presetRecords()).size(), 1646u);
    EXPECT_EQ(sizesByPath(userTemplateRecords()).size(), 417u);
}

TEST(EmbeddedContentsListTest, PresetContentsAreTablesTemplatesAndVoicesOfTheirSizes) {
    std::map<std::string, std::uint64_t> sizes = sizesByPath(presetRecords());
    for (const char* table :
         {"arpeggio.cfg", "inittemplate.cfg", "template.cfg", "voice.cfg", "waveform.cfg"}) {
        const std::string path = std::string(kPresetContents) + table;
        ASSERT_EQ(sizes.count(path), 1u) << path;
        sizes.erase(path);
    }
    for (unsigned int n = 0; n < 32; ++n) {
        take(sizes, printed("Preset/contents/inittemplate/%03u-Template.mlt", n), kMultiSize);
    }
    for (unsigned int n = 0; n < 384; ++n) {
        take(sizes, printed("Preset/contents/template/%03u-Template.mlt", n), kMultiSize);
    }
    // What is left are the voices, named after the voice: one file each, directly in voice/.
    std::map<std::uint64_t, unsigned int> voicesBySize;
    for (const auto& [path, size] : sizes) {
        const std::string name = path.substr(std::string(kPresetVoices).size());
        // With position 0, rfind can match only at the start, which makes this a prefix test.
        EXPECT_EQ(path.rfind(kPresetVoices, 0), 0u) << path;
        EXPECT_EQ(name.find('/'), std::string::npos) << path;
        // More than 4 characters means there is a name before the extension, and size() - 4 below
        // cannot wrap around.
        ASSERT_GT(name.size(), 4u) << path;
        EXPECT_EQ(name.substr(name.size() - 4), ".vce") << path;
        ++voicesBySize[size];
    }
    const std::map<std::uint64_t, unsigned int> expected = {
        {kNormalVoiceSize, 1153}, {kDrumVoiceSize, 66}, {kOlderVoiceSize, 6}};
    EXPECT_EQ(voicesBySize, expected);
}

TEST(EmbeddedContentsListTest, UserTemplateIsTheVoiceTableAndOneFilePerUserVoice) {
    std::map<std::string, std::uint64_t> sizes = sizesByPath(userTemplateRecords());
    ASSERT_EQ(sizes.count("UserTemplate/contents/current/voice.cfg"), 1u);
    sizes.erase("UserTemplate/contents/current/voice.cfg");
    // Both ends belong to the bank: 0x3F0800 to 0x3F087F is 128 voices, 0x3F2800 to 0x3F281F is
    // 32.
    const struct {
        unsigned int first, last;
        std::uint64_t size;
    } banks[] = {{0x3F0800, 0x3F087F, kNormalVoiceSize},
                 {0x3F0900, 0x3F097F, kNormalVoiceSize},
                 {0x3F0A00, 0x3F0A7F, kNormalVoiceSize},
                 {0x3F2800, 0x3F281F, kDrumVoiceSize}};
    for (const auto& bank : banks) {
        for (unsigned int number = bank.first; number <= bank.last; ++number) {
            take(sizes, printed("UserTemplate/contents/current/voice/%06X-Voice.vce", number),
                 bank.size);
        }
    }
    // The message is built only on failure, when the map has a first entry to name.
    EXPECT_TRUE(sizes.empty()) << sizes.begin()->first;
}

} // namespace
} // namespace factory_contents_test
