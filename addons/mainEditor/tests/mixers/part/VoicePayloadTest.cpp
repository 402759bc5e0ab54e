// The voice drag data read by the part strips: only one single voice of this editor instance,
// with a whole first record, is taken; every other payload is refused.
#include "addons/mainEditor/mixers/part/VoicePayload.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using voice_payload::singleVoice;

constexpr quint64 kEditor = 0x1122334455667788ull;

template <class T> void put(QByteArray& bytes, int offset, T value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

QByteArray payload(quint64 editor, char folder, qint32 count, qint32 bank, qint32 number,
                   int size = voice_payload::kMinimumSize) {
    QByteArray bytes(size, '\0');
    put(bytes, 0, editor);
    bytes[8] = folder;
    put(bytes, 16, count);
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
    EXPECT_EQ(voice->number, 10);
    // Longer payloads (further records, voice data) read the same.
    EXPECT_TRUE(singleVoice(payload(kEditor, 0, 1, 15, 127, 4096), kEditor));
}

TEST(VoicePayloadTest, EverythingElseIsRefused) {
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
    EXPECT_FALSE(singleVoice(static_cast<const QMimeData*>(nullptr), kEditor));
    data.setData(QStringLiteral("application/octet-stream"), payload(kEditor, 0, 1, 3, 4));
    EXPECT_FALSE(singleVoice(&data, kEditor));
    data.setData(QLatin1String(voice_payload::kVoiceMimeSignature), payload(kEditor, 0, 1, 3, 4));
    ASSERT_TRUE(singleVoice(&data, kEditor));
    EXPECT_EQ(singleVoice(&data, kEditor)->number, 4);
}

} // namespace
