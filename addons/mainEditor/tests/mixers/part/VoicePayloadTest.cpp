// The voice drag data read by the part strips: only one single voice of this editor instance,
// with a whole first record, is taken; every other payload is refused.
#include "addons/mainEditor/mixers/part/VoicePayload.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <cstring>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using voice_payload::singleVoice;

// The eight bytes all differ and none is zero, so an id that is read only in part or in another
// byte order does not match.
constexpr quint64 kEditor = 0x1122334455667788ull;

// Copies the value's bytes in host order with memcpy, since an offset such as 63 is not aligned
// for a 32-bit value. Nothing checks the range: offset plus sizeof(T) must stay within the array.
// The non-const data() detaches a shared QByteArray, so other copies keep their bytes.
template <class T> void put(QByteArray& bytes, int offset, T value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// Builds a header and the start of one record: editor id at 0, folder flag at 8, count at 16, the
// record's bank at 24 and its number at 28. All other bytes stay zero. The size must be at least
// 20 to hold the count.
QByteArray payload(quint64 editor, char folder, qint32 count, qint32 bank, qint32 number,
                   int size = voice_payload::kMinimumSize) {
    QByteArray bytes(size, '\0');
    put(bytes, 0, editor);
    bytes[8] = folder;
    put(bytes, 16, count);
    // Bank and number end at byte 32, so a 24-byte payload gets the header alone and nothing is
    // written past its end.
    if (size >= 32) {
        put(bytes, 24, bank);
        put(bytes, 28, number);
    }
    return bytes;
}

TEST(VoicePayloadTest, OneVoiceOfThisEditorIsRead) {
    const auto voice = singleVoice(payload(kEditor, 0, 1, 2, 10), kEditor);
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice->bank, 2);
    // 15 and 127 in the longer payload are the highest bank and number accepted; the refusal table
    // below holds 16 and 128.
    EXPECT_EQ(voice->number, 10);
    // Longer payloads (further records, voice data) read the same.
    EXPECT_TRUE(singleVoice(payload(kEditor, 0, 1, 15, 127, 4096), kEditor));
}

TEST(VoicePayloadTest, EverythingElseIsRefused) {
    // After the empty row, each entry departs from an accepted payload in a single respect, so a
    // failure points at the check named in its text.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"header only", payload(kEditor, 0, 1, 0, 0, 24)},
        {"one byte short", payload(kEditor, 0, 1, 0, 0, voice_payload::kMinimumSize - 1)},
        {"another editor", payload(kEditor + 1, 0, 1, 0, 0)},
        {"whole folder", payload(kEditor, 1, 1, 0, 0)},
        {"two voices", payload(kEditor, 0, 2, 0, 0)},
        {"no voice", payload(kEditor, 0, 0, 0, 0)},
        {"negative count", payload(kEditor, 0, -1, 0, 0)},
        {"bank 16", payload(kEditor, 0, 1, 16, 0)},
        {"bank -1", payload(kEditor, 0, 1, -1, 0)},
        {"number 128", payload(kEditor, 0, 1, 0, 128)},
        {"number -1", payload(kEditor, 0, 1, 0, -1)},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(singleVoice(c.bytes, kEditor)) << c.what;
}

TEST(VoicePayloadTest, MimeDataIsReadUnderTheVoiceTypeOnly) {
    QMimeData data;
    EXPECT_FALSE(singleVoice(&data, kEditor));
    // The cast selects the QMimeData overload; a null pointer is refused and not dereferenced.
    EXPECT_FALSE(singleVoice(static_cast<const QMimeData*>(nullptr), kEditor));
    // The bytes are valid and only the format name is foreign, so the refusal comes from the type.
    // The voice format is then added beside it and has to be found there.
    data.setData(QStringLiteral("application/octet-stream"), payload(kEditor, 0, 1, 3, 4));
    EXPECT_FALSE(singleVoice(&data, kEditor));
    data.setData(QLatin1String(voice_payload::kVoiceMimeSignature), payload(kEditor, 0, 1, 3, 4));
    ASSERT_TRUE(singleVoice(&data, kEditor));
    EXPECT_EQ(singleVoice(&data, kEditor)->number, 4);
}

// One record with a name and data and one with neither, in different banks. The second exercises
// the smallest record: its empty name still takes one zero byte.
voice_payload::Payload twoVoices() {
    voice_payload::Payload p;
    p.sourceWindow = kEditor;
    p.mixedBanks = true;
    p.records = {{8, 2, "35:81:Lead", QByteArray(12, '\x11')}, {9, 127, "", QByteArray()}};
    return p;
}

TEST(VoicePayloadTest, AWholePayloadReadsBackAsItWasWritten) {
    // Of the 11 name bytes in the first record, ten are the characters of "35:81:Lead" and one is
    // the closing zero.
    const QByteArray bytes = voice_payload::write(twoVoices());
    // The header, then 16 + 11 + 12 and 16 + 1 + 0 bytes of records.
    ASSERT_EQ(bytes.size(), 24 + 39 + 17);
    auto read = voice_payload::read(bytes + QByteArray(5, '\xff')); // trailing bytes unread
    ASSERT_TRUE(read);
    EXPECT_EQ(read->sourceWindow, kEditor);
    // Only one of the two flags is set, so a reader that exchanged them would fail here.
    EXPECT_TRUE(read->mixedBanks);
    EXPECT_FALSE(read->wholeBank);
    ASSERT_EQ(read->records.size(), 2);
    EXPECT_EQ(read->records[0].name, QByteArray("35:81:Lead"));
    EXPECT_EQ(read->records[0].data, QByteArray(12, '\x11'));
    EXPECT_EQ(read->records[1].number, 127);
    EXPECT_TRUE(read->records[1].name.isEmpty());
}

TEST(VoicePayloadTest, AMalformedPayloadIsRefusedWhole) {
    const QByteArray good = voice_payload::write(twoVoices());
    // Overwrites bytes in a copy of the good payload. The argument's type decides how many bytes
    // change, which is why the table spells out quint32, qint32 and char.
    const auto changed = [&](int offset, auto value) {
        QByteArray bytes = good;
        put(bytes, offset, value);
        return bytes;
    };
    // The second record starts after the 24-byte header and the first record's 39 bytes, at offset
    // 63.
    constexpr int kSecond = 24 + 39;
    // Within a record, the bank is at 0, the number at 4, the name size at 8, the data size at 12
    // and the name at 16. So 24 + 16 + 10 = 50 is the first name's zero byte. In the second
    // record, a name size of 1 plus a data size of 0xFFFFFFFF is 0 in 32 bits, which would seem to
    // fit if the sum were not made wider.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"cut inside the last record", good.left(good.size() - 1)},
        {"a count of 0", changed(16, quint32{0})},
        {"more records counted than held", changed(16, quint32{3})},
        {"a count that cannot fit", changed(16, quint32{0xFFFFFFFF})},
        {"a name size of 0", changed(24 + 8, quint32{0})},
        {"a name size that wraps", changed(24 + 8, quint32{0xFFFFFFFF})},
        {"a data size past the end", changed(24 + 12, quint32{0x7FFFFFFF})},
        {"a data size that wraps with the name", changed(kSecond + 12, quint32{0xFFFFFFFF})},
        {"a name without its zero byte", changed(24 + 16 + 10, char{'x'})},
        {"a control byte in a name", changed(24 + 16 + 2, char{'\n'})},
        {"a bank above 15", changed(kSecond, quint32{16})},
        {"a number above 127", changed(kSecond + 4, quint32{128})},
        {"a whole-bank flag of 2", changed(8, char{2})},
        {"a drum flag of 2", changed(12, qint32{2})},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(voice_payload::read(c.bytes)) << c.what;
}

TEST(VoicePayloadTest, ARecordFitsABankOfItsOwnKindAndSize) {
    voice_payload::Payload p = twoVoices();
    // The second record starts without data; with 12 bytes both records have the size asked for,
    // and the first call can succeed.
    p.records[1].data = QByteArray(12, '\0');
    EXPECT_TRUE(voice_payload::fitsBank(p, false, 12));
    EXPECT_FALSE(voice_payload::fitsBank(p, false, 13));
    EXPECT_FALSE(voice_payload::fitsBank(p, true, 12));
    // One record of the other kind is enough to refuse the whole payload, although the first
    // record still fits.
    p.records[1].bank = 14;
    EXPECT_FALSE(voice_payload::fitsBank(p, false, 12));
}

} // namespace

namespace {

// Two editor processes can hold a window at the same address, as a forked process does: their
// ids still differ, while one window keeps its id and another window of the process has its own.
TEST(VoicePayloadTest, TheEditorIdIsUniqueAcrossProcesses) {
    QObject window;
    QObject other;
    // The id is taken before the fork, so the child inherits whatever state this call left behind
    // and must still arrive at a different id.
    const quint64 own = voice_payload::editorInstanceId(&window);
    EXPECT_EQ(voice_payload::editorInstanceId(&window), own);
    EXPECT_NE(voice_payload::editorInstanceId(&other), own);
    EXPECT_EQ(voice_payload::editorInstanceId(nullptr), 0u);

    // The child works on a copy of the memory, so its id has to come back through a pipe.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must end in _exit: returning would run the rest of the test and the exit handlers
    // a second time in the copied process.
    if (child == 0) {
        const quint64 there = voice_payload::editorInstanceId(&window);
        const bool written = ::write(pipe[1], &there, sizeof there) == sizeof there;
        ::_exit(written ? 0 : 1);
    }
    ::close(pipe[1]);
    // The parent has closed its own write end by now, so a child that dies without writing gives
    // end of file here instead of blocking the read. The value then stays 0 and the last check
    // fails too.
    quint64 there = 0;
    EXPECT_EQ(::read(pipe[0], &there, sizeof there), static_cast<ssize_t>(sizeof there));
    ::close(pipe[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_NE(there, own);
    EXPECT_NE(there, 0u);
}

} // namespace
