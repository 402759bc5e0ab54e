// Voices of other editors' and the instrument's files, listed and read through the memory API
// from files on the disk, and the older voice editors' user banks taken over whole.
#include "console/assistant/J5VRawData.h"
#include "console/project/CD6EToD2EConverter.h"
#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/OlderVoiceFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace console_test;

namespace {

using Bytes = std::vector<char>;
using VoiceList = std::map<unsigned int, std::string>;

constexpr int kVoiceEditorImageSize = 522624;

// The older voice editor's image the rack file's first image is.
Bytes voiceEditorImage() {
    const Bytes rack = rackVoiceFile();
    Bytes first(kVoiceEditorImageSize), second(kVoiceEditorImageSize);
    CD6EToD2EConverter converter;
    EXPECT_TRUE(converter.DataConv(rack.data(), static_cast<int>(rack.size()), first.data(),
                                   kVoiceEditorImageSize, second.data()));
    return first;
}

Bytes resized(Bytes bytes, std::size_t size) {
    bytes.resize(size, '\x5A');
    return bytes;
}

class VoiceImportTest : public ConsoleFixture {
protected:
    QString file(const QString& name, const Bytes& bytes) {
        const QString path = folder.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }
    VoiceList list(const QString& path, HRESULT expected = S_OK) {
        VoiceList voices{{1, "stale"}};
        EXPECT_EQ(api->MAPI_getVoiceListFromFile(path, voices), expected) << path.toStdString();
        return voices;
    }
    QByteArray voice(const QString& path, unsigned int number, HRESULT expected = S_OK) {
        QByteArray data;
        EXPECT_EQ(api->MAPI_getVoiceDataFromFile(path, number, data), expected)
            << path.toStdString();
        return data;
    }
    std::string voiceName(unsigned int number) {
        std::string name;
        assistant().getVoiceName(number, name);
        return name;
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(VoiceImportTest, TheOlderEditorsFilesListTheirUserBanks) {
    const Bytes image = voiceEditorImage();
    const Bytes rack = rackVoiceFile();
    const QString voiceEditor = file("bank.D2E", image);
    // The first user bank, the user drum bank; the rack file's third bank after its second.
    const std::pair<unsigned int, std::string> firstImage[] = {{0x3F0800, "256:256:Voice 000"},
                                                               {0x3F097F, "256:256:Voice 255"},
                                                               {0x3F2800, "256:256:Drum 00"}};
    struct Case {
        QString path;
        bool thirdBank;
    };
    for (const Case& c :
         {Case{voiceEditor, false}, Case{file("multi.B2E", resized(image, 524676)), false},
          Case{file("multi.b4e", resized(image, 524750)), false},
          Case{file("rack.D6E", rack), true},
          Case{file("rack.B3E", resized(rack, 553550)), true}}) {
        const VoiceList voices = list(c.path);
        for (const auto& [number, name] : firstImage)
            EXPECT_EQ(voices.at(number), name) << c.path.toStdString();
        EXPECT_EQ(voices.count(0x3F0A05), c.thirdBank ? 1u : 0u) << c.path.toStdString();
    }
    const VoiceList rackVoices = list(file("rack.d6e", rack));
    EXPECT_EQ(rackVoices.at(0x3F0A05), "256:256:Voice 261");
    EXPECT_EQ(rackVoices.count(0x3F0A80), 0u);

    // Every voice comes in the current format, the third bank from the rack file's second image.
    const QByteArray first = voice(voiceEditor, 0x3F0805);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(voice(file("multi.B2E", resized(image, 524676)), 0x3F0805), first);
    EXPECT_EQ(voice(file("rack.D6E", rack), 0x3F0805), first);
    const QByteArray third = voice(file("rack.D6E", rack), 0x3F0A05);
    EXPECT_FALSE(third.isEmpty());
    EXPECT_NE(third, first);
    EXPECT_EQ(voice(file("rack.B3E", resized(rack, 553550)), 0x3F0A05), third);
}

TEST_F(VoiceImportTest, FilesOfAnotherSizeOrKindAreRefused) {
    const Bytes image = voiceEditorImage();
    const Bytes rack = rackVoiceFile();
    Bytes noSignature = rack;
    noSignature[14] = '1';
    const QString refused[] = {file("unsigned.D6E", noSignature),
                               file("unsigned.B3E", resized(noSignature, 553550)),
                               file("multi.B2E", resized(image, 524700)),
                               file("multi.B4E", image),
                               file("rack.D6E", resized(rack, rack.size() + 1)),
                               file("cut.D6E", Bytes(rack.begin(), rack.end() - 1)),
                               file("rack.B3E", rack),
                               file("rack.b3e", resized(rack, 553551)),
                               file("bank.D2e", image),
                               file("bank.txt", image),
                               file("noise.H5E", Bytes(300, '\x11')),
                               folder.filePath("missing.D2E")};
    for (const QString& path : refused) {
        EXPECT_TRUE(list(path, E_FAIL).empty()) << path.toStdString();
        EXPECT_TRUE(voice(path, 0x3F0800, E_FAIL).isEmpty()) << path.toStdString();
    }
}

TEST_F(VoiceImportTest, EachRackFileGivesItsOwnVoices) {
    // One converter serves every rack file the assistant reads: what it keeps of a file must not
    // reach the next one, refused or converted.
    const Bytes first = rackVoiceFile();
    Bytes second = first;
    std::memcpy(second.data() + 8192 + 952 * 5, "Other 005 ", 10);
    std::memcpy(second.data() + 8192 + 952 * 261, "Other 261 ", 10);
    Bytes noSignature = second;
    noSignature[0] = 'Y';
    const QString paths[] = {file("first.D6E", first), file("second.D6E", second),
                             file("unsigned.D6E", noSignature)};
    const QByteArray firstThird = voice(paths[0], 0x3F0A05);
    EXPECT_EQ(list(paths[1]).at(0x3F0805), "256:256:Other 005");
    EXPECT_TRUE(list(paths[2], E_FAIL).empty());
    const VoiceList again = list(paths[0]);
    EXPECT_EQ(again.at(0x3F0805), "256:256:Voice 005");
    EXPECT_EQ(again.at(0x3F0A05), "256:256:Voice 261");
    EXPECT_NE(voice(paths[1], 0x3F0A05), firstThird);
    EXPECT_EQ(voice(paths[0], 0x3F0A05), firstThird);
}

TEST_F(VoiceImportTest, CurrentSeriesFilesGiveTheirVoicesUnchanged) {
    std::string payload(1640, '\0');
    for (std::size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char>(i * 3);
    const std::string container = containerWithVoice(0x3F0905, payload);
    // The instrument's files are read for their voices alone; the editors' documents are read
    // as their loads read them, and these bytes are no voice a document holds.
    for (const char* name : {"a.H4E", "b.h5e"})
        EXPECT_TRUE(list(file(name, Bytes(container.begin(), container.end())), E_FAIL).empty())
            << name;
    for (const char* name : {"c.H4A", "d.h4v"}) {
        const QString path = file(name, Bytes(container.begin(), container.end()));
        EXPECT_EQ(list(path), (VoiceList{{0x3F0905, "V"}})) << name;
        EXPECT_EQ(voice(path, 0x3F0905).toStdString(), payload) << name;
        // A number the file does not hold is refused.
        EXPECT_TRUE(voice(path, 0x3F0906, E_FAIL).isEmpty()) << name;
    }
}

TEST_F(VoiceImportTest, AnOlderEditorsUserBanksReplaceTheUserVoices) {
    ASSERT_EQ(voiceName(0x3F0A05), "256:256:User Voice 262");
    const Bytes image = voiceEditorImage();
    const J5VRawData voiceEditor(const_cast<char*>(image.data()), static_cast<int>(image.size()));
    ASSERT_TRUE(assistant().setVtEditorVoiceData(voiceEditor));
    EXPECT_EQ(voiceName(0x3F0805), "256:256:Voice 005");
    EXPECT_EQ(voiceName(0x3F0905), "256:256:Voice 133");
    EXPECT_EQ(voiceName(0x3F2803), "256:256:Drum 03");
    // The file has no third bank: its slots are empty.
    EXPECT_EQ(voiceName(0x3F0A05), "256:256:Initialized Voice");

    const Bytes rack = rackVoiceFile();
    const J5VRawData rackFile(const_cast<char*>(rack.data()), static_cast<int>(rack.size()));
    ASSERT_TRUE(assistant().setRackVtEditorVoiceData(rackFile));
    EXPECT_EQ(voiceName(0x3F0A05), "256:256:Voice 261");
    EXPECT_EQ(voiceName(0x3F0805), "256:256:Voice 005");

    // A file too short to convert leaves the voices as they are.
    const J5VRawData cut(const_cast<char*>(rack.data()), static_cast<int>(rack.size()) - 1);
    EXPECT_FALSE(assistant().setRackVtEditorVoiceData(cut));
    EXPECT_EQ(voiceName(0x3F0A05), "256:256:Voice 261");
}
