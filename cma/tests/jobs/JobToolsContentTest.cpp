#include "cma/jobs/JobTools.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/tests/support/JobFixture.h"

#include "contsrv/clients/Work.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/content/ContentInfo.h"
#include "contsrv/content/ContentNames.h"
#include "contsrv/files/Data.h"
#include "contsrv/files/DataFile.h"
#include "contsrv/files/File.h"
#include "contsrv/server/Server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdlib.h>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using namespace ContSrv_vst_rack_qx;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr unsigned short kMixingVoiceFull = 19;
constexpr unsigned int kUserMultis = 20;

TEST(JobToolsNumbersTest, ContentNumbersFollowTheBankTables) {
    EXPECT_EQ(JobTools::getVoiceContentNumber(63, 8, 5), 0x3F0805u);
    EXPECT_EQ(JobTools::getVoiceContentNumber(8, 5), 0x3F0805u);
    EXPECT_EQ(JobTools::getVoiceContentNumber(12, 0), 0x7F0000u);
    EXPECT_EQ(JobTools::getPerfContentNumber(0, 66, 3), 259u);
    EXPECT_EQ(JobTools::getPerfContentNumber(63, 66, 3), 259u);
    EXPECT_EQ(JobTools::getPerfContentNumber(1, 0), 128u);
    EXPECT_EQ(JobTools::getPerfContentNumber(0, 0), 0u);
    // Nothing is read past the tables, and no bank below the first multi bank wraps around.
    EXPECT_EQ(JobTools::getVoiceContentNumber(16, 0), ContentNumber_Void);
    EXPECT_EQ(JobTools::getPerfContentNumber(3, 0), ContentNumber_Void);
    EXPECT_EQ(JobTools::getPerfContentNumber(63, 63, 0), ContentNumber_Void);
}

// The assistant over its served model set with a real content server and the assistant's work
// client. The manager's mutex is held through the test, as every sender holds it.
class JobToolsContentTest : public AssistantJobsTest {
protected:
    JobToolsContentTest() : AssistantJobsTest({}) {
        char folder[] = "/tmp/krqx-jobtools-XXXXXX";
        EXPECT_NE(::mkdtemp(folder), nullptr);
        userRoot = folder;
        manager->lock();
        server = std::make_unique<Server>(manager.get(), kUserMultis, 0u, 4u, 3u, 2u, 0u, 0u,
                                          "/jobtools-presets", userRoot.c_str(), true);
        work = std::make_unique<Work>(manager.get(), cmsName);
        assistant->setWork(work.get());
        tools = assistant->getJobTools();
    }
    ~JobToolsContentTest() override {
        assistant->setWork(nullptr);
        work.reset();
        manager->unlock();
        server.reset();
        File::remove((userRoot + "*").c_str());
        std::filesystem::remove_all(userRoot);
    }

    void addContent(_ContType type, unsigned int number, const char* name) {
        _ContentInfo info{number, name, "", 0, {}};
        _ContSrvResult result = ContSrvResult_BadArgument;
        server->addContentInformation(type, info, result);
        ASSERT_EQ(result, ContSrvResult_Success) << name;
    }
    std::string nameOf(_ContType type, unsigned int number) {
        std::string name;
        work->getContentName(type, number, name);
        return name;
    }

    std::string userRoot;
    std::unique_ptr<Server> server;
    std::unique_ptr<Work> work;
    JobTools* tools = nullptr;
};

TEST_F(JobToolsContentTest, NamesAreAskedOfTheContentServiceByKind) {
    std::string name;
    // User arpeggios count from 8192: an empty slot gives its initial name.
    EXPECT_EQ(tools->getArpeggioContentName(8192, name), JOB::Result_Done);
    EXPECT_EQ(name, "287:");
    // Below that it is a preset arpeggio, of which there are none here.
    EXPECT_EQ(tools->getArpeggioContentName(8191, name), JOB::Result_Failed);
    EXPECT_EQ(tools->getWaveformContentName(1, 1, name), JOB::Result_Done);
    EXPECT_EQ(name, "0:");
    EXPECT_EQ(tools->getVoiceContentName(0x3F0805, name), JOB::Result_Done);
    EXPECT_EQ(name, "256:256:Initialized Voice");
    // Another kind is refused without asking.
    name = "kept";
    EXPECT_EQ(tools->getArpeggioContentName(0, 2, name), JOB::Result_OutOfRange);
    EXPECT_EQ(tools->getWaveformContentName(0, 7, name), JOB::Result_OutOfRange);
    EXPECT_EQ(name, "kept");
}

TEST_F(JobToolsContentTest, NamesWrittenFromTheLiveModelsCarryTheirCategories) {
    VoiceParameterModel& voice = *assistant->getCoreModel()->voice(2);
    const char padName[21] = "Warm Pad";
    voice.common.name.setToServer(padName, ModelSrv_vst_rack_qx::ModelPartIndex_All,
                                  voice.common.name.getRoot(), false);
    voice.common.param8.set(1, 0, false);
    voice.common.param8.set(2, 1, false);
    voice.common.param8.set(3, 2, false);
    voice.common.param8.set(4, 3, false);
    EXPECT_EQ(tools->setVoiceContentName(0x3F0805, 2, nullptr, 0, 0, 0, 0), JOB::Result_Done);
    EXPECT_EQ(nameOf(ContType_Voice, 0x3F0805), "18:52:Warm Pad");
    EXPECT_EQ(tools->setVoiceContentName(0x3F0806, 2, "Given", 0, 1, 2, 3), JOB::Result_Done);
    EXPECT_EQ(nameOf(ContType_Voice, 0x3F0806), "1:35:Given");

    EXPECT_EQ(tools->setTemplateName(3, "My Mix"), JOB::Result_Done);
    EXPECT_EQ(nameOf(ContType_MultiTemplate, 3), "My Mix");
    EXPECT_EQ(tools->setPerformanceContentName(1, "Stage", 2, 1), JOB::Result_Done);
    EXPECT_EQ(nameOf(ContType_Performance, 1), "33:Stage");
    // A number the content model has no slot for is refused.
    EXPECT_EQ(tools->setTemplateName(kUserMultis, "Beyond"), JOB::Result_Failed);
}

TEST_F(JobToolsContentTest, AFullMixingVoiceStoreIsReportedOnceAndAnswered32) {
    EXPECT_EQ(tools->checkMixingVoiceStoreSpace(true), JOB::Result_Done);
    addContent(ContType_MultiTemplate, 0, "Source");
    addContent(ContType_MultiTemplate, 16, "Target");
    for (unsigned int multi = 0; multi < 16; ++multi) {
        for (unsigned int part = 0; part < 16; ++part) {
            addContent(ContType_Voice, 0x3F8080 + multi * 256 + part, "Mixing");
        }
    }
    EXPECT_EQ(tools->checkMixingVoiceStoreSpace(false), JOB::Result_MixingVoiceFull);
    EXPECT_THAT(bridge.notifications, IsEmpty());
    EXPECT_EQ(tools->copyMixingVoiceAll(ContType_MultiTemplate, 0, ContType_MultiTemplate, 16),
              JOB::Result_MixingVoiceFull);
    EXPECT_THAT(bridge.notifications, ElementsAre(kMixingVoiceFull));
    EXPECT_EQ(tools->checkMixingVoiceStoreSpace(true), JOB::Result_MixingVoiceFull);
    EXPECT_THAT(bridge.notifications, ElementsAre(kMixingVoiceFull, kMixingVoiceFull));

    EXPECT_EQ(tools->checkPresenceOfMixVoiceContent(0x3F8085), JOB::Result_Done);
    EXPECT_EQ(tools->checkPresenceOfMixVoiceContent(0x3F9185), JOB::Result_ContentServiceFailed);
    // Preset contents are refused by the content service and passed through.
    EXPECT_EQ(
        tools->copyMixingVoice(ContType_PresetMultiTemplate, 0, 0, ContType_MultiTemplate, 16, 0),
        ContSrvResult_BadArgument);
}

TEST_F(JobToolsContentTest, AContentDataFileIsWrittenAndReadBackWhole) {
    DataFile* file = tools->openContentDataFile(ContType_Voice, 0x3F0805, OpenMode_Write);
    ASSERT_NE(file, nullptr);
    Data* data = tools->catchContentData(file);
    ASSERT_NE(data, nullptr);
    data->write(std::uint32_t{0x01020304});
    data->write(std::uint32_t{0xA0B0C0D0});
    EXPECT_EQ(tools->releaseContentData(file, data), ContSrvResult_Success);
    EXPECT_EQ(tools->closeContentDataFile(file), ContSrvResult_Success);

    file = tools->openContentDataFile(ContType_Voice, 0x3F0805, OpenMode_Read);
    ASSERT_NE(file, nullptr);
    data = tools->catchContentData(file);
    ASSERT_NE(data, nullptr);
    std::uint32_t words[2] = {};
    EXPECT_EQ(data->read(words, 2), 2u);
    EXPECT_EQ(words[0], 0x01020304u);
    EXPECT_EQ(words[1], 0xA0B0C0D0u);
    tools->releaseContentData(file, data);
    tools->closeContentDataFile(file);
    // A user multi never written has no file to read.
    EXPECT_EQ(tools->openContentDataFile(ContType_MultiTemplate, 7, OpenMode_Read), nullptr);
}

} // namespace
} // namespace cma_test
