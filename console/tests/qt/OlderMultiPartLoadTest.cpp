// The older editors' multi-part files (".B4E", ".B3E") are read whole before anything of the
// open document changes: a file that does not load whole is refused by the check File > Open
// runs, and its load alone changes nothing either. So is a file holding a multi value the model
// would clamp or drop.
#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/OlderVoiceFilesMulti.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>

#include <functional>
#include <map>
#include <string>

namespace {

using namespace console_test;

struct Kind {
    const char* name;
    int kind;
    const MultiPartFormat& format;
};

// Offsets in the file of a format's multi data, and of its first part's block there.
int multiAt(const QByteArray& file, int offset) {
    return static_cast<int>(file.size()) - kMultiDataSize + offset;
}
int firstPart(const QByteArray& file) {
    return file.size() == kB3EFormat.fileSize ? kB3EFormat.firstPart : kB4EFormat.firstPart;
}

// Where the first normal voice's name lies: in its record, and in the image's entry of it (the
// rack editor's file names its voices in their records alone).
int voiceNameAt(const QByteArray& file) {
    return file.size() == kB3EFormat.fileSize ? 8192 : 31488 + 8224;
}
int entryNameAt(const QByteArray& file) {
    return file.size() == kB3EFormat.fileSize ? 8192 : 576 + 32;
}

// A change that leaves a file the editor cannot load whole.
struct Damage {
    const char* name;
    std::function<QByteArray(QByteArray)> apply;
};

QByteArray cutTo(QByteArray file, int percent) {
    file.truncate(static_cast<int>(static_cast<qint64>(file.size()) * percent / 100));
    return file;
}

const Damage kDamages[] = {
    {"cut at 40 %", [](QByteArray f) { return cutTo(std::move(f), 40); }},
    {"cut at 70 %", [](QByteArray f) { return cutTo(std::move(f), 70); }},
    {"cut at 95 %", [](QByteArray f) { return cutTo(std::move(f), 95); }},
    {"one byte short", [](QByteArray f) { return f.left(f.size() - 1); }},
    {"one byte more", [](QByteArray f) { return f.append('\0'); }},
    {"64 bytes of 01", [](QByteArray) { return QByteArray(64, '\x01'); }},
    {"empty", [](QByteArray) { return QByteArray(); }},
    // The voice bank's header: neither format's voices can be found any more.
    {"header overwritten",
     [](QByteArray f) {
         f.replace(0, 32, QByteArray(32, '\x01'));
         return f;
     }},
    // Multi values the model would clamp: the first part's upper pitch bend range below its
    // range, its volume a byte above 127, the last part's EQ low gain above its range.
    {"pitch bend range 0",
     [](QByteArray f) {
         f[multiAt(f, firstPart(f) + 9)] = 0;
         return f;
     }},
    {"volume 0x80",
     [](QByteArray f) {
         f[multiAt(f, firstPart(f) + 13)] = '\x80';
         return f;
     }},
    {"nine insertions",
     [](QByteArray f) {
         f[multiAt(f, 97)] = 0x03;
         f[multiAt(f, 98)] = 0x7F;
         f[multiAt(f, 99)] = 0x00;
         return f;
     }},
    // A voice name the editor's own document could not hold again.
    {"a voice name with a control character",
     [](QByteArray f) {
         f[voiceNameAt(f) + 2] = '\x07';
         return f;
     }},
    {"a voice name with a byte above 127",
     [](QByteArray f) {
         f[voiceNameAt(f) + 1] = '\xC3';
         return f;
     }},
    {"a voice entry's name with a control character",
     [](QByteArray f) {
         f[entryNameAt(f) + 3] = '\x1B';
         return f;
     }},
    {"EQ low gain 100",
     [](QByteArray f) {
         f[multiAt(f, firstPart(f) + 15 * 58 + 48)] = 100;
         return f;
     }},
};

class OlderMultiPartLoadTest : public ConsoleFixture {
protected:
    // The names of every user voice slot, which a load replaces whole.
    std::map<unsigned int, std::string> userVoices() {
        std::map<unsigned int, std::string> names;
        for (auto [first, last] :
             {std::pair{0x3F0800u, 0x3F087Fu}, std::pair{0x3F0900u, 0x3F097Fu},
              std::pair{0x3F0A00u, 0x3F0A7Fu}, std::pair{0x3F2800u, 0x3F281Fu}})
            for (unsigned int number = first; number <= last; ++number)
                assistant().getVoiceName(number, names[number]);
        return names;
    }

    // File > Open's check, and the load alone, over a stream of the bytes.
    HRESULT test(const QByteArray& bytes, int kind) {
        return overStream(bytes, kind, &J5VQObject::DSL_loadTest);
    }
    HRESULT load(const QByteArray& bytes, int kind) {
        return overStream(bytes, kind, &J5VQObject::DSL_loadViaStream);
    }
    HRESULT overStream(const QByteArray& bytes, int kind,
                       HRESULT (J5VQObject::*step)(QDataStream&, int)) {
        QBuffer file;
        file.setData(bytes);
        file.open(QIODevice::ReadOnly);
        QDataStream stream(&file);
        return (qself().*step)(stream, kind);
    }

    // A file of the kind with every multi value within its range in the model.
    QByteArray make(const Kind& kind) {
        QByteArray file = olderMultiPartFile(kind.format);
        QByteArray multi = file.right(kMultiDataSize);
        std::mt19937 random(7);
        fillMulti(kind.format, multi,
                  ModelTargets(*api, *assistant().modelAssistant()->getCoreModel()->multi()),
                  random);
        return file.replace(file.size() - kMultiDataSize, kMultiDataSize, multi);
    }

    const Kind kinds[2] = {{"B4E", J5VQObject::kKindVtMultiPart, kB4EFormat},
                           {"B3E", J5VQObject::kKindRackVtMulti, kB3EFormat}};
};

TEST_F(OlderMultiPartLoadTest, AWholeFileLoadsItsVoicesInMultiMode) {
    for (const Kind& kind : kinds) {
        setEditorValue(kEditorState, kMode, Mode::Voice);
        const QByteArray file = make(kind);
        ASSERT_EQ(test(file, kind.kind), S_OK) << kind.name;
        ASSERT_EQ(load(file, kind.kind), S_OK) << kind.name;
        const std::map<unsigned int, std::string> voices = userVoices();
        EXPECT_EQ(voices.at(0x3F0805), "256:256:Voice 005") << kind.name;
        EXPECT_EQ(voices.at(0x3F2803), "256:256:Drum 03") << kind.name;
        EXPECT_EQ(editorValue(kEditorState, kMode), Mode::Multi) << kind.name;
        // Every voice taken is one the models keep exactly as it is: the document the editor
        // now writes passes its own reader's check, which judges each user voice's records.
        QByteArray document;
        ASSERT_TRUE(api->getJ5VEditorFileData(document)) << kind.name;
        EXPECT_TRUE(api->checkJ5VEditorFileData(document, J5VFile::KoralRackQxEditor)) << kind.name;
    }
}

TEST_F(OlderMultiPartLoadTest, AFileThatDoesNotLoadWholeIsRefusedWithNothingChanged) {
    setEditorValue(kEditorState, kMode, Mode::Voice);
    const std::map<unsigned int, std::string> before = userVoices();
    ASSERT_EQ(before.at(0x3F0A05), "256:256:User Voice 262");
    const QString name = qself().DSL_documentName();
    for (const Kind& kind : kinds) {
        const QByteArray whole = make(kind);
        for (const Damage& damage : kDamages) {
            const QByteArray file = damage.apply(whole);
            const std::string row = std::string(kind.name) + ", " + damage.name;
            // File > Open and the command line refuse it before the open document goes ...
            EXPECT_LT(test(file, kind.kind), 0) << row;
            // ... and its load alone takes nothing of it either.
            EXPECT_LT(load(file, kind.kind), 0) << row;
            EXPECT_EQ(userVoices(), before) << row;
            EXPECT_EQ(editorValue(kEditorState, kMode), Mode::Voice) << row;
            EXPECT_EQ(qself().DSL_documentName(), name) << row;
        }
    }
}

TEST_F(OlderMultiPartLoadTest, AMultiNameWithAControlCharacterIsRefusedWhereTheFileNamesTheMulti) {
    for (const Kind& kind : kinds) {
        QByteArray file = make(kind);
        file[multiAt(file, 3)] = '\x07';
        // Only the rack editor's files name the multi; the other's first bytes are not read.
        EXPECT_EQ(test(file, kind.kind) == S_OK, !kind.format.rack) << kind.name;
    }
}

// A ".B4E" file's voice lists: the normal voices' records and the drum voices', 32 bytes each
// (name, number, data size, item offset, item key).
constexpr int kNormalRecords = 576 + 32, kDrumRecords = 8800 + 32, kRecordSize = 32;

void setU32(QByteArray& file, int at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        file[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

TEST_F(OlderMultiPartLoadTest, AnEmptySlotLoadsEmptyWhereARecordDamagedToEmptyIsRefused) {
    const Kind& kind = kinds[0];
    const QByteArray whole = make(kind);
    // The older editor's empty slot: the slot's own record, of size 0. The first drum voice's
    // is numbered 0, as a zeroed record is.
    struct Slot {
        int record;
        unsigned int emptied, kept;
        const char *emptiedName, *keptName;
    };
    const Slot emptySlots[] = {
        {kNormalRecords + kRecordSize * 3, 0x3F0803, 0x3F0804, "Voice 003", "Voice 004"},
        {kDrumRecords, 0x3F2800, 0x3F2801, "Drum 00", "Drum 01"}};
    for (const Slot& slot : emptySlots) {
        QByteArray emptied = whole;
        setU32(emptied, slot.record + 20, 0);
        ASSERT_EQ(test(emptied, kind.kind), S_OK) << slot.emptiedName;
        ASSERT_EQ(load(emptied, kind.kind), S_OK) << slot.emptiedName;
        const std::map<unsigned int, std::string> voices = userVoices();
        EXPECT_NE(voices.at(slot.emptied), std::string("256:256:") + slot.emptiedName);
        EXPECT_EQ(voices.at(slot.kept), std::string("256:256:") + slot.keptName);
    }

    // Every built voice back in its slot, so that a damaged file that loads changes one.
    ASSERT_EQ(load(whole, kind.kind), S_OK);
    setEditorValue(kEditorState, kMode, Mode::Voice);
    const std::map<unsigned int, std::string> before = userVoices();
    struct Row {
        const char* name;
        int record;
        std::uint32_t number;
        bool zeroed; // the whole record zeroed, else only its number and size written
    };
    // Records that read as empty slots but are no slot's own: a run of zeros on the disk
    // gives number 0, which in the drum list is the first drum voice's, and item offset 0.
    const Row rows[] = {{"the first voice's record zeroed", kNormalRecords, 0, true},
                        {"a voice's record zeroed", kNormalRecords + kRecordSize * 9, 0, true},
                        {"a drum voice's record zeroed", kDrumRecords + kRecordSize * 5, 0, true},
                        {"the first drum voice's record zeroed", kDrumRecords, 0, true},
                        {"an empty record numbered as the next voice",
                         kNormalRecords + kRecordSize * 3, 0x80004, false},
                        {"an empty record numbered past its bank", kNormalRecords + kRecordSize * 3,
                         0x80083, false}};
    for (const Row& row : rows) {
        QByteArray file = whole;
        if (row.zeroed)
            file.replace(row.record, kRecordSize, QByteArray(kRecordSize, '\0'));
        setU32(file, row.record + 16, row.number);
        setU32(file, row.record + 20, 0);
        EXPECT_LT(test(file, kind.kind), 0) << row.name;
        EXPECT_LT(load(file, kind.kind), 0) << row.name;
        EXPECT_EQ(userVoices(), before) << row.name;
    }
}

// The data chunks of a ".B4E" file's voice image: their item headers follow each chunk's 32-byte
// header, 32 bytes each (key, count of references, item offset), one for each slot.
constexpr int kNormalItemHeaders = 31488 + 32, kDrumItemHeaders = 285472 + 32;

TEST_F(OlderMultiPartLoadTest, AnItemHeaderZeroedOnTheDiskIsRefused) {
    const Kind& kind = kinds[0];
    const QByteArray whole = make(kind);
    ASSERT_EQ(load(whole, kind.kind), S_OK);
    setEditorValue(kEditorState, kMode, Mode::Voice);
    const std::map<unsigned int, std::string> before = userVoices();
    const auto zeroed = [&](int at, int size) {
        return whole.left(at) + QByteArray(size, '\0') + whole.mid(at + size);
    };
    // A zeroed header points at its chunk's own header, a damaged offset among the headers: either
    // would load as the voice.
    const struct {
        const char* name;
        QByteArray file;
    } rows[] = {
        {"a voice's item header zeroed", zeroed(kNormalItemHeaders + 32 * 5, 32)},
        {"a voice's item offset zeroed", zeroed(kNormalItemHeaders + 32 * 5 + 8, 4)},
        // An offset a byte of which was lost to zero points among the headers.
        {"a voice's item offset pointing among the item headers",
         zeroed(kNormalItemHeaders + 32 * 5 + 10, 1)},
        {"a sector of the voices' item headers zeroed", zeroed(31744, 512)},
        {"the first drum voice's item header zeroed", zeroed(kDrumItemHeaders, 32)},
    };
    for (const auto& row : rows) {
        EXPECT_LT(test(row.file, kind.kind), 0) << row.name;
        EXPECT_LT(load(row.file, kind.kind), 0) << row.name;
        EXPECT_EQ(userVoices(), before) << row.name;
        EXPECT_EQ(editorValue(kEditorState, kMode), Mode::Voice) << row.name;
    }
}

} // namespace
