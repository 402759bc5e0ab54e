#include "console/tests/support/ConsoleFixture.h"

#include "contsrv/clients/Work.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/content/ContentTypes.h"
#include "contsrv/files/DataFile.h"
#include "contsrv/files/File.h"
#include "contsrv/files/OpenMode.h"
#include "tools/contents/MemContents.h"
#include "utilities/InterfaceLanguage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

using namespace ContSrv_vst_rack_qx;
using console_test::ConsoleFixture;

constexpr unsigned int kFirstUserVoice = 0x3F0800;

struct StoreCount {
    int readOnly = 0;
    int writable = 0;
};

// The in-memory files below a folder, read-only and writable.
StoreCount filesBelow(const QString& folder) {
    const std::string prefix = (folder + QLatin1Char('/')).toStdString();
    File::StoreLock hold;
    StoreCount count;
    for (const auto& entry : File::virtualFixedFiles())
        count.readOnly += entry.first.starts_with(prefix);
    for (const auto& entry : File::virtualFiles())
        count.writable += entry.first.starts_with(prefix);
    return count;
}

// The writable files below a folder with their bytes.
std::map<std::string, File::Bytes> writableBelow(const QString& folder) {
    const std::string prefix = (folder + QLatin1Char('/')).toStdString();
    File::StoreLock hold;
    std::map<std::string, File::Bytes> files;
    for (const auto& [name, bytes] : File::virtualFiles())
        if (name.starts_with(prefix))
            files.emplace(name, bytes);
    return files;
}

bool isTemplateFile(const std::string& relative) {
    using namespace J5V_MemContents_vst_rack_qx;
    for (unsigned int i = 0; i < g_memUserTemplateContentsCount; ++i)
        if (relative == g_memUserTemplateContents[i].path)
            return true;
    return false;
}

// A table without entries that the server writes in its work area.
bool isEmptyServerTable(const std::string& name, const File::Bytes& bytes) {
    return name.find("/contents/current/") != std::string::npos && name.ends_with(".cfg") &&
           bytes.size() == 12 && std::equal(bytes.begin(), bytes.begin() + 4, "PChd");
}

class StartupContentsTest : public ConsoleFixture {
protected:
    Work& work() { return *assistant().work(); }
    std::string dataFilePath(unsigned int voice) {
        std::string path;
        EXPECT_EQ(work().getDataFilePath(ContType_Voice, voice, path), ContSrvResult_Success);
        return path;
    }
    // Writes bytes as a voice's data file through the content service's work client.
    bool writeVoice(const std::string& path, const std::string& bytes) {
        DataFile* file = work().openDataFile(path.c_str(), OpenMode_Write);
        if (!file)
            return false;
        const bool whole = file->fwrite(bytes.data(), bytes.size()) == bytes.size();
        return work().closeDataFile(file, ContType_Voice) == ContSrvResult_Success && whole;
    }
};

TEST_F(StartupContentsTest, TheInstanceHoldsTheFactoryPresetsReadOnlyAndTheUserTemplateWritable) {
    const StoreCount presets = filesBelow(api->presetFolder());
    EXPECT_EQ(presets.readOnly, 1646);
    EXPECT_EQ(presets.writable, 0);
    EXPECT_EQ(filesBelow(api->userTemplateFolder()).readOnly, 0);
    // The 417 files of the user template, and the empty tables the station server makes for the
    // user kinds the template has none of.
    int templateFiles = 0;
    for (const auto& [name, bytes] : writableBelow(api->userTemplateFolder())) {
        if (isTemplateFile(name.substr(api->basePath().size() + 1)))
            ++templateFiles;
        else
            EXPECT_TRUE(isEmptyServerTable(name, bytes)) << name;
    }
    EXPECT_EQ(templateFiles, 417);
    EXPECT_EQ(J5V_MemContents_vst_rack_qx::g_memPresetContentsCount, 1646u);
    EXPECT_EQ(J5V_MemContents_vst_rack_qx::g_memUserTemplateContentsCount, 417u);

    // The station server serves them: the user voices' table and the preset lists.
    std::string name;
    EXPECT_EQ(work().getContentName(ContType_Voice, kFirstUserVoice, name), ContSrvResult_Success);
    EXPECT_FALSE(name.empty());
    std::map<unsigned int, std::string> templates;
    assistant().getMultiList(templates);
    EXPECT_EQ(templates.size(), 384u);
    assistant().getInitializeList(templates);
    EXPECT_EQ(templates.size(), 32u);

    // Its files go with it.
    const QString base = api->basePath();
    api->Release();
    api = nullptr;
    EXPECT_EQ(filesBelow(base).readOnly + filesBelow(base).writable, 0);
}

TEST_F(StartupContentsTest, APresetFileRefusesWritingAUserVoiceTakesIt) {
    std::vector<ContSrv_vst_rack_qx::_ContentInfo> presets;
    ASSERT_EQ(work().getContentInfoList(ContType_Voice, presets), ContSrvResult_Success);
    ASSERT_FALSE(presets.empty());
    const std::string preset = dataFilePath(presets.front().contentNumber);
    ASSERT_TRUE(preset.starts_with(api->presetFolder().toStdString())) << preset;
    EXPECT_FALSE(writeVoice(preset, "edited"));

    const std::string user = dataFilePath(kFirstUserVoice);
    ASSERT_TRUE(user.starts_with(api->userTemplateFolder().toStdString())) << user;
    EXPECT_TRUE(writeVoice(user, "edited"));
    EXPECT_EQ(File::filesize(user.c_str()), 6u);
}

TEST_F(StartupContentsTest, ResettingTheUserDataBringsBackExactlyTheFactoryTemplate) {
    using namespace J5V_MemContents_vst_rack_qx;
    std::map<std::string, File::Bytes> factory;
    for (unsigned int i = 0; i < g_memUserTemplateContentsCount; ++i) {
        const MemContent& record = g_memUserTemplateContents[i];
        factory[(api->basePath() + QLatin1Char('/')).toStdString() + record.path] =
            File::Bytes(record.data, record.data + record.size);
    }
    ASSERT_TRUE(writeVoice(dataFilePath(kFirstUserVoice), "edited"));
    const std::string added =
        (api->userTemplateFolder() + QStringLiteral("/contents/current/voice/added.vce"))
            .toStdString();
    ASSERT_TRUE(writeVoice(added, "new"));
    ASSERT_TRUE(writableBelow(api->userTemplateFolder()) != factory);

    // The edited voice, the added file and the server's own tables go; the factory files return.
    EXPECT_TRUE(api->initUserDataDir());
    const auto reset = writableBelow(api->userTemplateFolder());
    EXPECT_EQ(reset.size(), 417u);
    EXPECT_TRUE(reset == factory);
    std::string name;
    EXPECT_EQ(work().getContentName(ContType_Voice, kFirstUserVoice, name), ContSrvResult_Success);
}

TEST_F(StartupContentsTest, WithoutATranslationTheEnglishTextsStay) {
    EXPECT_EQ(api->translator(), nullptr);
    EXPECT_FALSE(NS_Utilities_vst_rack_qx::isLanguageJp());
    // The objects made with the translation exist, on the Qt thread.
    EXPECT_NE(api->MAPI_getIdentityRequest(), nullptr);
    EXPECT_NE(api->MAPI_getAutoSyncManager(), nullptr);
    EXPECT_NE(api->MAPI_getDataSyncManager(), nullptr);
    EXPECT_NE(api->MAPI_getMidiPortNameManager(), nullptr);
}

} // namespace
