// The part payload of the clipboard: what the window writes reads back, and anything malformed
// is refused whole.
#include "addons/mainEditor/shell/MainEditorCopyPaste.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

PartPayload sample() {
    PartPayload payload;
    payload.fields = {QByteArray(12, '\x05'),    "-3",        "127", "0", QByteArray(4, '\x01'),
                      QByteArray("\x01\x00", 2), QByteArray()};
    return payload;
}

QByteArray withLength(QByteArray data, qsizetype offset, qint32 length) {
    std::memcpy(data.data() + offset, &length, sizeof length);
    return data;
}

TEST(PartPayloadTest, AnEncodedPayloadDecodesToTheSameFields) {
    const PartPayload payload = sample();
    const QByteArray data = payload.encode();
    // Seven lengths and the bytes.
    EXPECT_EQ(data.size(), 7 * 4 + 12 + 2 + 3 + 1 + 4 + 2);
    const std::optional<PartPayload> back = PartPayload::decode(data);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->fields, payload.fields);
    EXPECT_EQ(back->number(PartPayload::PortamentoMode), -3);
    EXPECT_EQ(back->number(PartPayload::PortamentoTime), 127);
}

TEST(PartPayloadTest, MalformedPayloadsAreRefused) {
    const QByteArray good = sample().encode();
    auto withNumber = [](PartPayload::Field field, const QByteArray& text) {
        PartPayload payload = sample();
        payload.fields[field] = text;
        return payload.encode();
    };
    const struct {
        const char* what;
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},
        {"cut inside a length", good.left(2)},
        {"cut inside the last field", good.left(good.size() - 1)},
        {"a field past the end", withLength(good, 0, 13 + static_cast<qint32>(good.size()))},
        {"a negative length", withLength(good, 0, -1)},
        {"the largest length", withLength(good, 0, std::numeric_limits<qint32>::max())},
        {"bytes after the last field", good + QByteArray("x")},
        {"letters in a number", withNumber(PartPayload::PortamentoMode, "1a")},
        {"an empty number", withNumber(PartPayload::PortamentoTime, "")},
        {"blanks around a number", withNumber(PartPayload::PartMode, " 5")},
        {"a plus sign", withNumber(PartPayload::PartMode, "+5")},
        {"a number beyond an int", withNumber(PartPayload::PortamentoTime, "99999999999")},
    };
    for (const auto& bad : cases)
        EXPECT_FALSE(PartPayload::decode(bad.data).has_value()) << bad.what;
}

} // namespace
