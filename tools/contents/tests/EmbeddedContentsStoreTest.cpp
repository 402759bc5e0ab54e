/*
 * Checks how the embedded records behave once registered in the store: presets as fixed files that
 * refuse writes, user template files as ones that can be changed. The fixture registers all
 * records before each test and removes them after it, so edits to the user template do not reach
 * the next test. Stored bytes come through stored() and factory bytes through recordOf() and
 * bytesOf(), and the tests compare the two.
 */
#include "tools/contents/tests/EmbeddedContentsSupport.h"

#include "contsrv/files/Data.h"
#include "contsrv/files/DataFile.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace factory_contents_test {
namespace {

using namespace ContSrv_vst_rack_qx;

constexpr char kPresetTable[] = "Preset/contents/voice.cfg";
constexpr char kPresetVoice[] = "Preset/contents/voice/Voice 0001.vce";
constexpr char kUserVoice[] = "UserTemplate/contents/current/voice/3F0800-Voice.vce";

const MemContent& recordOf(const std::string& path) {
    for (std::span<const MemContent> records : {presetRecords(), userTemplateRecords()}) {
        for (const MemContent& record : records) {
            if (path == record.path) {
                return record;
            }
        }
    }
    // Throwing ends the test for a path in neither table; there is no record a reference could be
    // returned to.
    throw std::runtime_error("no record " + path);
}

// The bytes the store holds for a path relative to the instance's root.
std::string stored(const std::string& relative) {
    File file(inStore(relative).c_str(), OpenMode_Read);
    // Sized from the file before reading, so a file of another length cannot compare equal to its
    // record.
    std::string bytes(file.getSize(), '\0');
    file.fread(bytes.data(), bytes.size(), ContSrvResult_BadFormat);
    return bytes;
}

std::string bytesOf(const MemContent& record) {
    // The explicit length keeps zero bytes, which would end a plain C string.
    return std::string(record.data, record.size);
}

class EmbeddedContentsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { registerEmbeddedContents(); }
    void TearDown() override { removeEmbeddedContents(); }
};

TEST_F(EmbeddedContentsStoreTest, PresetsAreReadOnlyFilesAndTheUserTemplateWritableOnes) {
    for (const MemContent& record : presetRecords()) {
        const std::string name = registeredName(record);
        File file(name.c_str(), OpenMode_Read);
        ASSERT_TRUE(file.isOpen()) << name;
        EXPECT_TRUE(file.isFixed()) << name;
        // registeredName(record) and inStore(record.path) build the same store name, so this reads
        // the file opened above.
        EXPECT_EQ(stored(record.path), bytesOf(record)) << name;
    }
    for (const MemContent& record : userTemplateRecords()) {
        const std::string name = registeredName(record);
        File file(name.c_str(), OpenMode_Read);
        ASSERT_TRUE(file.isOpen()) << name;
        EXPECT_FALSE(file.isFixed()) << name;
        EXPECT_EQ(stored(record.path), bytesOf(record)) << name;
    }
}

TEST_F(EmbeddedContentsStoreTest, WritingAPresetFileFailsAndLeavesItsBytes) {
    {
        File file(inStore(kPresetVoice).c_str(), OpenMode_Read);
        const char bytes[4] = {1, 2, 3, 4};
        EXPECT_EQ(file.fwrite(bytes, sizeof bytes), 0u);
        EXPECT_EQ(file.getResult(), ContSrvResult_InvalidArgument);
    }
    {
        Configuration_vst_rack_qx table(inStore(kPresetTable).c_str(), OpenMode_Read);
        table.writeConfigurationFile();
        EXPECT_EQ(table.getResult(), ContSrvResult_InvalidArgument);
    }
    EXPECT_EQ(stored(kPresetVoice), bytesOf(recordOf(kPresetVoice)));
    EXPECT_EQ(stored(kPresetTable), bytesOf(recordOf(kPresetTable)));
}

TEST_F(EmbeddedContentsStoreTest, WritingAUserVoiceSucceedsAndLeavesTheFactoryBytes) {
    {
        DataFile file(inStore(kUserVoice).c_str(), OpenMode_ReadWrite);
        Data* data = file.openData();
        ASSERT_NE(data, nullptr);
        // Flipping all bits changes the byte whatever it was, so the write cannot go unnoticed.
        data->getPayload()[0] ^= 0xFF;
        EXPECT_EQ(file.closeData(data), ContSrvResult_Success);
    }
    const std::string factory = bytesOf(recordOf(kUserVoice));
    const std::string changed = stored(kUserVoice);
    ASSERT_EQ(changed.size(), factory.size());
    // The XOR is done in int, so the cast back is needed: with a signed char, 1 ^ 0xFF is 254 but
    // the stored byte reads as -2.
    EXPECT_EQ(changed[0], static_cast<char>(factory[0] ^ 0xFF));
    EXPECT_EQ(changed.substr(1), factory.substr(1));
}

// As the editor resets its user template: everything under it removed, the records registered
// again.
TEST_F(EmbeddedContentsStoreTest, ReRegisteringTheUserTemplateBringsBackExactlyTheFactoryFiles) {
    File::remove(inStore(kUserVoice).c_str());
    File::setFile(inStore(kUserVoice).c_str(), "changed", 7);
    // No record has this path, so registering again cannot replace it; only the wildcard removal
    // can make it go.
    const std::string added = inStore("UserTemplate/contents/current/voice/3F0900-Voice.bak");
    File::setFile(added.c_str(), "x", 1);

    // The removal has to come first, or it would take the newly registered files with it.
    File::remove(inStore("UserTemplate/*").c_str());
    registerUserTemplate();

    EXPECT_FALSE(File::exists(added.c_str()));
    for (const MemContent& record : userTemplateRecords()) {
        EXPECT_EQ(stored(record.path), bytesOf(record)) << record.path;
    }
}

} // namespace
} // namespace factory_contents_test
