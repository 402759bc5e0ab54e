/*
 * Pins the byte layout of a parameter record and checks that reading and writing are inverse.
 * Writers put their record on the stream while they are constructed and readers take one off in
 * the same way, so many of them appear as temporaries.
 */
#include "memapi/TParamInfo.h"
#include "memapi/tests/support/ViewFixture.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

namespace {

// Takes ints, so bytes above 0x7F can be listed without a cast.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

class ParamInfoTest : public ViewFixture {
protected:
    ParamInfoTest() : ViewFixture(5, 17, 2) {}
};

TEST_F(ParamInfoTest, ARecordIsChannelElementParamAndTheVariant) {
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    // An int is written as the variant's type number, a null byte and four value bytes, 15 bytes
    // with the address.
    TParamInfoWriter(*view, 64, &stream);
    TParamInfoWriter(*view, QVariant(QStringLiteral("AB")), &stream, 3);
    EXPECT_EQ(out, bytes({0x00, 0x02, 0x00, 0x05, 0x00, 0x11, // channel 2, element 5, param 17
                          0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x40, // int 64
                          0x00, 0x02, 0x00, 0x05, 0x00, 0x03, // param given to the writer
                          0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x04,
                          0x00, 0x41, 0x00, 0x42})); // QString "AB"
}

TEST_F(ParamInfoTest, ReadersDeriveTheValueAndCopiesWriteTheSameBytes) {
    QByteArray original;
    {
        QDataStream stream(&original, QIODevice::WriteOnly);
        TParamInfoWriter(*view, 300, &stream);
        TParamInfoWriter(*view, QVariant(QStringLiteral("12")), &stream, 1);
        TParamInfoWriter(*view, QVariant(QStringLiteral("Init")), &stream, 2);
    }
    QDataStream in(original);
    QByteArray copy;
    QDataStream out(&copy, QIODevice::WriteOnly);
    std::vector<unsigned int> values;
    while (!in.atEnd()) {
        TParamInfoReader reader(&in);
        values.push_back(reader.value);
        EXPECT_EQ(reader.element, 5);
        EXPECT_EQ(reader.channel, 2);
        // Writes the variant that was read, not the derived number. Otherwise "Init" would come
        // back as 0.
        TParamInfoWriter(reader, &out);
    }
    // The text "12" converts to 12, and "Init" is no number and gives 0.
    EXPECT_EQ(values, (std::vector<unsigned int>{300, 12, 0}));
    EXPECT_EQ(copy, original);
}

TEST_F(ParamInfoTest, ReadingPastTheEndYieldsZeros) {
    // Holds one whole 16-bit field and half of the next, so the read fails at the element.
    const QByteArray cut = bytes({0x00, 0x02, 0x00});
    QDataStream stream(cut);
    TParamInfoReader reader(&stream);
    EXPECT_EQ(stream.status(), QDataStream::ReadPastEnd);
    EXPECT_EQ(reader.value, 0u);
    EXPECT_EQ(reader.element, 0);
    EXPECT_EQ(reader.param, 0);
    EXPECT_FALSE(reader.data.isValid());
}

TEST_F(ParamInfoTest, ARecordWithoutVariantIsWrittenWithItsValue) {
    TParamInfo info;
    info.element = 1;
    info.channel = 0;
    info.param = 4;
    info.value = 99;
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    const TParamInfoWriter writer(info, &stream);
    // With no variant set, the writer wraps the plain value in one.
    EXPECT_EQ(writer.data, QVariant(99));
    QDataStream in(out);
    EXPECT_EQ(TParamInfoReader(&in).value, 99u);
}

} // namespace
