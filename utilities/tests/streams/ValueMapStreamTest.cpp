#include "utilities/streams/ValueMapStream.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QRect>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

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
