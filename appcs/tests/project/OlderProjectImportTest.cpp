/*
 * Puts older project files into the storage area, has a station server import them and checks what
 * arrives in its work area. importAll opens a project, loads it and judges the final progress
 * report. The content list then tells under which number, name and data file an item arrived, and
 * that file is read back and taken apart with ConvertedVoice or WaveformData. The list has to be
 * read after the load, because the load is what changes it.
 */
#include "appcs/tests/support/ConvertedVoice.h"
#include "appcs/tests/support/ImportProjects.h"
#include "appcs/tests/support/StationServerFixture.h"

#include "contsrv/content/ContentInfo.h"
#include "contsrv/project/LoadType.h"
#include "contsrv/waveform/WaveformData.h"

#include <algorithm>
#include <cstring>

namespace AppcsTest {
namespace {

using namespace ContSrv_vst_rack_qx;

class OlderProjectImportTest : public StationServerFixture {
protected:
    // The list is filled while the manager's lock is held; the checks afterwards work on this
    // snapshot without the lock.
    std::vector<_ContentInfo> contents(_ContType type) {
        std::vector<_ContentInfo> list;
        manager.lock();
        server->getContentInfoList(type, list);
        manager.unlock();
        return list;
    }
    // The result points into the caller's list, so that list must be a named variable that
    // outlives the pointer. Null means the number is not listed, and the tests assert against it
    // before they dereference.
    const _ContentInfo* find(const std::vector<_ContentInfo>& list, unsigned int number) {
        auto it = std::find_if(list.begin(), list.end(), [number](const _ContentInfo& i) {
            return i.contentNumber == number;
        });
        return it != list.end() ? &*it : nullptr;
    }
    // The Data is created with exactly the file's size, because memcpy fills its payload directly
    // and does not make it grow.
    std::unique_ptr<Data> dataFile(_ContType type, const _ContentInfo& info) {
        const Bytes bytes = workFile(server->getSubDirectoryName(type) + info.dataFileName);
        auto data =
            std::make_unique<Data>(OpenMode_ReadWrite, static_cast<unsigned int>(bytes.size()));
        std::memcpy(data->getPayload(), bytes.data(), bytes.size());
        return data;
    }
    // Opens and loads everything; the final progress report must carry progress and result.
    void importAll(const std::string& name, unsigned int progress, unsigned int result) {
        const auto [opened, id] = open(name);
        EXPECT_EQ(opened, ContSrvResult_Success);
        const auto reports = loadAll(id, LoadType_All);
        // A failed ASSERT leaves importAll but not the test that called it. The two here protect
        // back() on an empty list and the indexing of a report with fewer than four values.
        ASSERT_FALSE(reports.empty());
        ASSERT_EQ(reports.back().size(), 4u);
        EXPECT_EQ(reports.back()[1], progress);
        EXPECT_EQ(reports.back()[3], result);
    }
};

constexpr unsigned int normalVoiceNumber = 0x3F0805;
constexpr unsigned int drumVoiceNumber = 0x3F2803;
// Slot 5 of pattern 2.
constexpr unsigned int sampleVoiceNumber = 0x3FC000 + 2 * 256 + 5;

TEST_F(OlderProjectImportTest, AVtProjectWithItsWaveformsIsImportedThroughTheServer) {
    put("SONG.D2A", vtProject().build());
    put("SONG.D3A", vtCompanion());
    // Both files must be in storage before this call, since the project looks for its companion,
    // the D3A file of the same base name, while it is being opened.
    importAll("SONG.D2A", ProgressValue_End, ContSrvResult_Success);

    const auto waveforms = contents(ContType_Waveform);
    const _ContentInfo* waveform = find(waveforms, 1);
    ASSERT_NE(waveform, nullptr);
    EXPECT_EQ(waveform->contentName, "Strings");
    auto waveformData = dataFile(ContType_Waveform, *waveform);
    // The keybank calls belong to WaveformData, so the raw payload is copied into one of the same
    // length.
    WaveformData keybanks(OpenMode_ReadWrite, waveformData->getPayloadLength());
    std::memcpy(keybanks.getPayload(), waveformData->getPayload(),
                waveformData->getPayloadLength());
    ASSERT_EQ(keybanks.getKeybankSum(), 1u);
    WaveformData::Keybank keybank;
    ASSERT_EQ(keybanks.getKeybank(keybank, 0), ContSrvResult_Success);
    EXPECT_EQ(keybank.sampleRate, 44100u);
    EXPECT_EQ(keybank.centerNote, 60);
    EXPECT_EQ(keybank.noteLimitLow, 36);
    EXPECT_EQ(keybank.noteLimitHigh, 96);
    EXPECT_EQ(keybank.tuneCoarse, 64);
    EXPECT_EQ(keybank.tuneFine, 64);
    EXPECT_EQ(keybank.sampleLength, 50u);
    // The station server's wave memory names a wave after its size.
    EXPECT_EQ(keybank.waveIdL, 100u);
    // The address repeats the id because the server's wave memory returns an id as its own
    // address. The id 100 is twice the sample length of 50.
    EXPECT_EQ(keybank.waveStartAddressL, 100u);

    const auto voices = contents(ContType_Voice);
    const _ContentInfo* normal = find(voices, normalVoiceNumber);
    const _ContentInfo* drum = find(voices, drumVoiceNumber);
    // sampleVoiceNumber works out as 0x3FC000 + 512 + 5 = 0x3FC205.
    const _ContentInfo* sample = find(voices, sampleVoiceNumber);
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(drum, nullptr);
    ASSERT_NE(sample, nullptr);
    // Older categories 2/1 and 13/0 are the current 1/0 and 12/4; "256" is no category.
    EXPECT_EQ(normal->contentName, "16:256:Pad_Lead");
    // The first number of a listed name packs a category as 16 × main + sub: 1/0 gives 16 and 12/4
    // gives 196.
    EXPECT_EQ(drum->contentName, "196:256:Kit");
    EXPECT_EQ(sample->contentName, "256:256:Waveform 0001");
    EXPECT_EQ(normal->relatedFiles, std::vector<std::string>{waveform->dataFileName});
    EXPECT_EQ(sample->relatedFiles, std::vector<std::string>{waveform->dataFileName});

    auto normalData = dataFile(ContType_Voice, *normal);
    ConvertedVoice normalVoice(manager, *normalData);
    EXPECT_TRUE(normalVoice.complete());
    // The name inside the voice is checked apart from the listed one: PadLead here, Pad_Lead in
    // the list.
    EXPECT_EQ(normalVoice.name(), "PadLead");
    // Common parameters 0 and 1 hold the main and sub category that the list packs into 16.
    EXPECT_EQ(normalVoice.common(0), 1u);
    EXPECT_EQ(normalVoice.common(1), 0u);
    EXPECT_EQ(normalVoice.common(23), 100u);
    auto& reverb = normalVoice.multi().reverb.getParam16();
    EXPECT_EQ(ConvertedVoice::value(reverb, 0), 1u);
    EXPECT_EQ(ConvertedVoice::value(reverb, 1), 0u);
    EXPECT_EQ(ConvertedVoice::value(reverb, 5), 10u);
    EXPECT_EQ(ConvertedVoice::value(reverb, 7), 30u);
    EXPECT_EQ(ConvertedVoice::value(normalVoice.element(0).param16, 0), 132u);

    auto drumData = dataFile(ContType_Voice, *drum);
    ConvertedVoice drumVoice(manager, *drumData);
    EXPECT_TRUE(drumVoice.complete());
    EXPECT_EQ(drumVoice.voice().currentVoiceType(), VoiceParameterModel::VoiceType_Drum);
    EXPECT_EQ(drumVoice.elementCount(), 73u);

    auto sampleData = dataFile(ContType_Voice, *sample);
    ConvertedVoice sampleVoice(manager, *sampleData);
    EXPECT_TRUE(sampleVoice.complete());
    EXPECT_EQ(sampleVoice.name(), "Waveform 0001");
    EXPECT_EQ(ConvertedVoice::value(sampleVoice.element(0).param16, 0), 1u);
}

TEST_F(OlderProjectImportTest, AnLxProjectIsImportedThroughTheServer) {
    put("ALL.B7A", lxProject().build());
    importAll("ALL.B7A", ProgressValue_End, ContSrvResult_Success);

    const auto voices = contents(ContType_Voice);
    const _ContentInfo* bass = find(voices, 0x3F0901);
    ASSERT_NE(bass, nullptr);
    EXPECT_EQ(bass->contentName, "48:256:Bass");
    auto data = dataFile(ContType_Voice, *bass);
    ConvertedVoice voice(manager, *data);
    EXPECT_EQ(voice.name(), "Bass");
    // This is the main category behind the listed 48, which is 16 × 3 + 0.
    EXPECT_EQ(voice.common(0), 3u);

    // A song chain is the same in both series.
    std::string chain;
    std::string folder;
    server->createDataFilename(ContType_SongChain, 0, chain);
    server->getWorkDirectory(folder, ContType_SongChain);
    // workFile takes a path relative to the work area, so the leading work path is cut off the
    // folder first.
    EXPECT_EQ(workFile(folder.substr(work.size()) + chain), (Bytes{'c', 'h', 'a', 'i', 'n'}));
}

TEST_F(OlderProjectImportTest, AContentThatCannotBeConvertedEndsTheLoadWithItsResult) {
    OlderProject project;
    // A hundred bytes are too few for a normal voice. The project around them is well formed, so
    // opening succeeds and the failure appears in the load, as ErrorEnd with the conversion's
    // ReadError.
    project.items("NVC", {{"Short", 1, Bytes(100, 0), NormalVoiceKey}});
    put("SHORT.D2V", project.build());
    importAll("SHORT.D2V", ProgressValue_ErrorEnd, ContSrvResult_ReadError);
    // The voice's slot keeps its initial voice: nothing of the record reached the work area.
    const auto voices = contents(ContType_Voice);
    const _ContentInfo* slot = find(voices, 0x3F0801);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->contentName, "256:256:Initialized Voice");
    // The slot is still listed with a data file name, although no such file exists.
    EXPECT_FALSE(File::exists(
        (work + server->getSubDirectoryName(ContType_Voice) + slot->dataFileName).c_str()));
}

} // namespace
} // namespace AppcsTest
