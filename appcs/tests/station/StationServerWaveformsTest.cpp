/*
 * Exercises the station server's waveform calls and its file naming for sample voices, reading
 * results back through the server's content list. The first test creates waveforms, looks for a
 * name in the stored table, then removes one of them. The second compares returned paths with ones
 * put together from the voices folder and a data file name. Both use nameOf, which tells a content
 * without a name from one that does not exist.
 */
#include "appcs/tests/support/StationServerFixture.h"

#include "contsrv/content/ContentInfo.h"

#include <algorithm>

namespace AppcsTest {
namespace {

using namespace ContSrv_vst_rack_qx;

class StationServerWaveformsTest : public StationServerFixture {
protected:
    // The name of a content in the model; "-" when there is none.
    std::string nameOf(_ContType type, unsigned int number) {
        std::vector<_ContentInfo> list;
        // The manager is held while the server fills the list; the search runs on the local list
        // after the release.
        manager.lock();
        server->getContentInfoList(type, list);
        manager.unlock();
        auto it = std::find_if(list.begin(), list.end(), [number](const _ContentInfo& i) {
            return i.contentNumber == number;
        });
        return it != list.end() ? it->contentName : "-";
    }
};

TEST_F(StationServerWaveformsTest, WaveformsAreCreatedAndRemovedWithTheirTable) {
    EXPECT_EQ(server->createWaveform(3, "Loop"), 3u);
    EXPECT_EQ(nameOf(ContType_Waveform, 3), "Loop");
    // A name that is not plain text is left out.
    EXPECT_EQ(server->createWaveform(4, "Caf\xE9"), 4u);
    // The empty string shows that number 4 exists without a name, whereas the refused null name
    // below leaves number 5 absent.
    EXPECT_EQ(nameOf(ContType_Waveform, 4), "");
    EXPECT_EQ(server->createWaveform(5, nullptr), ContentNumber_Void);
    EXPECT_EQ(nameOf(ContType_Waveform, 5), "-");
    // Every change reached the waveform table of the work area.
    const Bytes table = workFile(server->getConfigurationName(ContType_Waveform));
    EXPECT_NE(std::search(table.begin(), table.end(), std::begin("Loop"), std::end("Loop") - 1),
              table.end());

    EXPECT_EQ(server->removeWaveform(3), ContSrvResult_Success);
    EXPECT_EQ(nameOf(ContType_Waveform, 3), "-");
    // Removing 3 must leave its neighbour 4 in place.
    EXPECT_EQ(nameOf(ContType_Waveform, 4), "");
}

TEST_F(StationServerWaveformsTest, SampleVoiceFileNamesLieInTheVoicesFolder) {
    std::string voices;
    server->getWorkDirectory(voices, ContType_Voice);
    unsigned int number = ContentNumber_Void;
    std::string path;
    EXPECT_EQ(server->getSampleVoiceFileName(0, number, path), ContSrvResult_BadArgument);
    number = ContentNumber_All;
    EXPECT_EQ(server->getSampleVoiceFileName(0, number, path), ContSrvResult_BadArgument);

    // With Unused the call picks a number and writes it back; that number is then listed as a
    // voice with an empty name.
    number = ContentNumber_Unused;
    path.clear();
    ASSERT_EQ(server->getSampleVoiceFileName(0, number, path), ContSrvResult_Success);
    EXPECT_NE(number, ContentNumber_Unused);
    std::string file;
    server->createDataFilename(ContType_Voice, number, file);
    EXPECT_EQ(path, voices + file);
    EXPECT_EQ(nameOf(ContType_Voice, number), "");

    ASSERT_EQ(server->createWaveform(2, "Hit"), 2u);
    number = 2;
    path.clear();
    ASSERT_EQ(server->getSampleVoiceFileName(0, number, path), ContSrvResult_Success);
    // For the number of an existing waveform the file name is the waveform's, but the folder is
    // still the voices one.
    server->createDataFilename(ContType_Waveform, 2, file);
    EXPECT_EQ(path, voices + file);
}

} // namespace
} // namespace AppcsTest
