// Voices stored in the banks, user multis of songs and all-song files, through the device
// assistant and the memory API.
#include "appcs/station/StationServer.h"
#include "console/assistant/J5VRawData.h"
#include "console/tests/support/ConsoleFixture.h"
#include "contsrv/clients/Work.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/Data.h"
#include "contsrv/project/ProjectFile.h"

#include <string>
#include <vector>

using namespace console_test;
using namespace ContSrv_vst_rack_qx;

namespace {

// Checks that stored voices, copied songs and all-song files come back as they went in. Voices and
// songs are written through the assistant or the memory API and read back through the small
// helpers, which fetch a slot's bytes, its name or whether it exists. Content numbers pack bank
// select and program: 0x3F0A07 is 63, 10 and slot 7.
class BankVoicesAndSongsTest : public ConsoleFixture {
protected:
    // Copies the bytes out, so the result outlives the local voice. An empty slot must still
    // answer true, with size 0, and then yields an empty vector.
    std::vector<unsigned char> stored(VoiceBank::Bank bank, int number) {
        J5VRawData voice;
        EXPECT_TRUE(assistant().getBankVoiceParam(voice, bank, number));
        return {voice.data, voice.data + voice.size};
    }
    // Drops the result code, so a failed lookup goes unreported here; holds() is the helper that
    // tests it.
    std::string contentName(_ContType type, unsigned int number) {
        std::string name;
        assistant().work()->getContentName(type, number, name);
        return name;
    }
    bool holds(_ContType type, unsigned int number) {
        std::string name;
        return assistant().work()->getContentName(type, number, name) == ContSrvResult_Success;
    }
    // An all-song file as the content service writes one: the user voices and user multis.
    QByteArray allSongFile() {
        Server& server = *assistant().stationServer();
        Data file;
        {
            // Starts as an error, so the check below passes only if the constructor really reports
            // success.
            _ContSrvResult result = ContSrvResult_InvalidArgument;
            ProjectFile writer(&file, OpenMode_Write, server.getProjectFileHost(), 1, result);
            EXPECT_EQ(result, ContSrvResult_Success);
            for (_ContType type : {ContType_Voice, ContType_MultiTemplate}) {
                std::vector<_ContentInfo> contents;
                server.getContentInfoList(type, contents);
                EXPECT_EQ(writer.saveContentData(type, contents), ContSrvResult_Success);
            }
        }
        // QByteArray copies the payload, which lets the bytes outlive the local Data. The writer's
        // block has already ended, so nothing is written after this copy.
        return {reinterpret_cast<const char*>(file.getPayload()),
                static_cast<qsizetype>(file.getPayloadLength())};
    }
};

} // namespace

TEST_F(BankVoicesAndSongsTest, AStoredVoiceIsCopiedNamedAndCleared) {
    const std::vector<unsigned char> voice = stored(VoiceBank::kUS1, 5);
    ASSERT_FALSE(voice.empty());
    J5VRawData copy;
    copy.set(voice.data(), static_cast<int>(voice.size()));
    ASSERT_TRUE(assistant().setBankVoiceParam("256:256:Copy", copy, VoiceBank::kUS3, 7));
    EXPECT_EQ(stored(VoiceBank::kUS3, 7), voice);
    EXPECT_EQ(contentName(ContType_Voice, 0x3F0A07), "256:256:Copy");

    // No bytes empty the slot, which then reads as no voice.
    const J5VRawData none;
    ASSERT_TRUE(assistant().setBankVoiceParam("", none, VoiceBank::kUS3, 7));
    EXPECT_TRUE(stored(VoiceBank::kUS3, 7).empty());
}

TEST_F(BankVoicesAndSongsTest, ASongCopiedIntoAnEmptyPlaceIsStoredThere) {
    // The place must start empty, or finding a song there after the copy would prove nothing.
    ASSERT_FALSE(holds(ContType_MultiTemplate, 5));
    EXPECT_TRUE(assistant().copySong(0, 5));
    EXPECT_TRUE(holds(ContType_MultiTemplate, 5));
    // Places beyond the user multis are refused.
    EXPECT_FALSE(assistant().copySong(0, 128));
    // The target is the place just used successfully, so here it is the source -1 that is refused.
    EXPECT_FALSE(assistant().copySong(-1, 5));
}

TEST_F(BankVoicesAndSongsTest, AnAllSongFileListsItsSongsAndLoadsOne) {
    ASSERT_TRUE(assistant().copySong(0, 2));
    const std::string song = contentName(ContType_MultiTemplate, 2);
    QByteArray file = allSongFile();

    // The old entry must be gone afterwards: the call replaces the list and does not append to it.
    QStringList songs{"stale"};
    ASSERT_EQ(api->MAPI_getSongListFromFile(file, songs), S_OK);
    // Places count from 0 and the list from 1, so place 2 shows as 3.
    EXPECT_EQ(songs, QStringList{QString::fromStdString("3 : " + song)});

    // Takes the place number 2, not the position in the list, which would be 0.
    ASSERT_EQ(api->MAPI_loadAllSongFile(file, 2), S_OK);
    // Song 3 was copied into the first place, which is the current one.
    EXPECT_EQ(contentName(ContType_MultiTemplate, 0), song);

    QByteArray noise(100, '\x33');
    EXPECT_EQ(api->MAPI_getSongListFromFile(noise, songs), E_FAIL);
    EXPECT_EQ(api->MAPI_loadAllSongFile(noise, 0), E_FAIL);
}

TEST_F(BankVoicesAndSongsTest, AUserBankFilesVoiceIsReflectedIntoAPart) {
    const std::vector<unsigned char> voice = stored(VoiceBank::kUS2, 9);
    ASSERT_FALSE(voice.empty());
    QString before;
    ASSERT_EQ(api->MAPI_getVoiceName(3u, &before), S_OK);
    ASSERT_TRUE(
        assistant().writeUserBankDataToVce(voice.data(), static_cast<unsigned int>(voice.size())));
    // Works on the data written just before, so the two calls must keep this order.
    ASSERT_TRUE(assistant().reflectVoiceFile(3));
    QString after;
    ASSERT_EQ(api->MAPI_getVoiceName(3u, &after), S_OK);
    // Guards against a part that already had this voice, where the name check below would pass
    // without any change.
    EXPECT_NE(after, before);
    // The part plays the stored voice, named as the bank names it (behind its categories).
    EXPECT_EQ("256:256:" + after.toStdString(), contentName(ContType_Voice, 0x3F0909));
    // Parts run from 0 to 15, so 16 is the first one refused.
    EXPECT_FALSE(assistant().reflectVoiceFile(16));
}
