#include "utilities/streams/ValueMapStream.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QRect>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>

using NS_Utilities_vst_rack_qx::readValueMap;

namespace {

QByteArray written(const QMap<QString, QVariant>& map,
                   int version = QDataStream::Qt_DefaultCompiledVersion) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(version);
    out << map;
    return bytes;
}

bool read(const QByteArray& bytes, QMap<QString, QVariant>& map,
          int version = QDataStream::Qt_DefaultCompiledVersion) {
    QDataStream in(bytes);
    in.setVersion(version);
    return readValueMap(in, map);
}

const QMap<QString, QVariant> kBefore{{QStringLiteral("kept"), 7}};

// A buffer that remembers the largest read asked of it.
class RecordingBuffer : public QBuffer {
public:
    using QBuffer::QBuffer;
    qint64 largestRead = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        largestRead = std::max(largestRead, maxSize);
        return QBuffer::readData(data, maxSize);
    }
};

} // namespace

TEST(ValueMapStream, ReadsWhatQtWritesOfPlainValues) {
    const QMap<QString, QVariant> map{
        {QStringLiteral("/preferences/enum13"), 4},
        {QStringLiteral("/preferences/enum600"), QStringLiteral("1;A")},
        {QStringLiteral("flag"), true},
        {QStringLiteral("big"), qint64(1) << 40},
        {QStringLiteral("ratio"), 0.25},
        {QStringLiteral("bytes"), QByteArray("\x01\x02", 2)},
        {QStringLiteral("none"), QVariant()}};
    // Hosts keep documents of the Qt 4 stream form too (no null flag, an empty value followed by
    // an empty text).
    for (const int version :
         {int(QDataStream::Qt_DefaultCompiledVersion), int(QDataStream::Qt_4_0)}) {
        QMap<QString, QVariant> got;
        ASSERT_TRUE(read(written(map, version), got, version)) << version;
        EXPECT_EQ(got, map) << version;
    }
}

// A host's bytes are untrusted: each case refuses the whole map and leaves the one given alone.
TEST(ValueMapStream, ADamagedMapIsRefusedWhole) {
    QByteArray cut =
        written({{QStringLiteral("a"), 1}, {QStringLiteral("b"), QStringLiteral("text")}});
    cut.chop(3);
    // A count of four thousand million entries in nine bytes: Qt's reader would try to make room.
    QByteArray hugeCount("\xff\xff\xff\xf0\x00\x00\x00\x00\x00", 9);
    // A list value: Qt's reader reserves what its count declares (gigabytes from a few bytes).
    QByteArray list = written({{QStringLiteral("l"), QStringList{QStringLiteral("x")}}});
    list.replace(list.size() - 4 - 2 * 1 - 4, 4, QByteArray("\x7f\xff\xff\xff", 4));
    // A text longer than the bytes that follow.
    QByteArray longText = written({{QStringLiteral("s"), QStringLiteral("ab")}});
    longText.replace(longText.size() - 4 - 4, 4, QByteArray("\x40\x00\x00\x00", 4));
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {{"empty", {}},
                 {"cut short", cut},
                 {"count beyond the bytes", hugeCount},
                 {"list value", list},
                 {"text beyond the bytes", longText}};
    for (const auto& c : cases) {
        QMap<QString, QVariant> map = kBefore;
        EXPECT_FALSE(read(c.bytes, map)) << c.what;
        EXPECT_EQ(map, kBefore) << c.what;
    }
}

// A byte count is checked against the bytes left before anything is read for it: Qt's own
// readers make room for up to a megabyte of text per read before they find the bytes missing.
TEST(ValueMapStream, ACountBeyondTheBytesIsRefusedBeforeAnythingIsReadForIt) {
    const auto withCount = [](QByteArray bytes, qsizetype at) {
        bytes.replace(at, 4, QByteArray("\x7f\xff\xff\xf0", 4));
        return bytes;
    };
    const QByteArray text = written({{QStringLiteral("s"), QStringLiteral("ab")}});
    const QByteArray bytes = written({{QStringLiteral("b"), QByteArray("ab")}});
    const QByteArray names = written({{QStringLiteral("l"), QStringList{QStringLiteral("x")}}});
    const QByteArray nested =
        written({{QStringLiteral("m"), QVariantMap{{QStringLiteral("k"), 1}}}});
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a key", withCount(text, 4)},
        {"a text", withCount(text, text.size() - 4 - 4)},
        {"a byte array", withCount(bytes, bytes.size() - 4 - 2)},
        {"a text of a list", withCount(names, names.size() - 4 - 2)},
        {"a key of a nested map", withCount(nested, nested.size() - 4 - 5 - 2 - 4)},
    };
    for (const auto& c : cases) {
        QByteArray data = c.bytes;
        RecordingBuffer device(&data);
        device.open(QIODevice::ReadOnly);
        QDataStream in(&device);
        QMap<QString, QVariant> map = kBefore;
        EXPECT_FALSE(readValueMap(in, map)) << c.what;
        EXPECT_EQ(in.status(), QDataStream::ReadPastEnd) << c.what;
        EXPECT_EQ(map, kBefore) << c.what;
        EXPECT_LE(device.largestRead, data.size()) << c.what;
    }
}
