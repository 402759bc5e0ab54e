// The clipboard bytes of the part tree: the byte layout other copies of the editor read, and a
// reader that takes a payload whole or not at all, whatever the clipboard holds.
#include "addons/mainEditor/trees/PartTreePayload.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

QByteArray ints(std::initializer_list<qint32> values) {
    QByteArray bytes;
    for (qint32 value : values) {
        char raw[4];
        qToLittleEndian(value, raw);
        bytes.append(raw, 4);
    }
    return bytes;
}

const QByteArray kKey = "FEkMultiPartParam8/kReceiveChannel";

// One Int entry, as the writer lays it out.
QByteArray intEntry(const QByteArray& key, qint32 value) {
    return ints({PartTreePayload::kIntType, static_cast<qint32>(key.size())}) + key + ints({value});
}

QByteArray stringEntry(const QByteArray& key, const QByteArray& text) {
    return ints({PartTreePayload::kStringType, static_cast<qint32>(key.size())}) + key +
           ints({static_cast<qint32>(text.size())}) + text;
}

} // namespace

TEST(PartTreePayload, OneIntEntryIsTheFiftyEightBytesOtherCopiesRead) {
    const QByteArray bytes = PartTreePayload::write({{QString::fromLatin1(kKey), 3}}, false, 0);
    const QByteArray expected = ints({0, 0, 1, 2, 34}) + kKey + ints({3});
    ASSERT_EQ(bytes.size(), 58);
    EXPECT_EQ(bytes, expected);

    const std::optional<PartTreePayload> read = PartTreePayload::read(bytes);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->copiedInVoiceMode);
    EXPECT_EQ(read->voiceType, 0);
    EXPECT_EQ(read->list, (ParameterList{{QString::fromLatin1(kKey), 3}}));
}

TEST(PartTreePayload, IntsAndTextsRoundTripWithTheHeader) {
    const ParameterList list{{"FEkVoiceCommon/kName", QStringLiteral("Bright Pad")},
                             {"FCkVoiceElementParam8/kLevel", -12},
                             {"FCkVoiceElementParam8/kPan", 64}};
    const std::optional<PartTreePayload> read =
        PartTreePayload::read(PartTreePayload::write(list, true, 1));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->copiedInVoiceMode);
    EXPECT_EQ(read->voiceType, 1);
    EXPECT_EQ(read->list, list);
    EXPECT_EQ(PartTreePayload::voiceTypeOf(PartTreePayload::write(list, true, 1)), 1);
}

TEST(PartTreePayload, NothingToWriteGivesNoBytes) {
    EXPECT_TRUE(PartTreePayload::write({}, false, 0).isEmpty());
    EXPECT_TRUE(PartTreePayload::write({{"FEkA/kB", QVariant(1.5)}}, false, 0).isEmpty());
}

TEST(PartTreePayload, AMalformedPayloadIsRefusedWhole) {
    const QByteArray good = intEntry(kKey, 3);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"header cut short", ints({0, 0})},
        {"no entry", ints({0, 0, 0})},
        {"negative count", ints({0, 0, -1})},
        {"count beyond the entries", ints({0, 0, 2}) + good},
        {"bytes after the last entry", ints({0, 0, 1}) + good + "x"},
        {"entry cut in its value", ints({0, 0, 1}) + good.left(good.size() - 1)},
        {"negative key length", ints({0, 0, 1, 2, -4}) + "FEkA" + ints({1})},
        {"key length past the end", ints({0, 0, 1, 2, 1000}) + kKey},
        {"overlong key", ints({0, 0, 1}) + intEntry("F" + QByteArray(300, 'a'), 1)},
        {"negative text length", ints({0, 0, 1, 10, 4}) + "FEkA" + ints({-1})},
        {"text past the end", ints({0, 0, 1, 10, 4}) + "FEkA" + ints({9}) + "abc"},
        {"unknown type", ints({0, 0, 1, 3, 4}) + "FEkA"},
        {"key without F", ints({0, 0, 1}) + intEntry("00kEditorState/kMode", 1)},
        {"key with control byte", ints({0, 0, 1}) + intEntry("FEk\nA", 1)},
        {"key with high byte", ints({0, 0, 1}) + intEntry("FEk\xe9", 1)},
        {"good entry then a bad one", ints({0, 0, 2}) + good + intEntry("kMulti", 1)},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(PartTreePayload::read(c.bytes)) << c.what;
}

TEST(PartTreePayload, ALaterEntryOfTheSameKeyWins) {
    const QByteArray bytes =
        ints({0, 0, 2}) + intEntry("FEkA/kB", 1) + stringEntry("FEkA/kB", "two");
    const std::optional<PartTreePayload> read = PartTreePayload::read(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->list.value("FEkA/kB"), QVariant(QStringLiteral("two")));
}
