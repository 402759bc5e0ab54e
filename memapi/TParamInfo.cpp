/*
 * Moves parameter records between proxies, variants and data streams; read and write must keep the
 * same field order, because a record carries no tags.
 */
#include "memapi/TParamInfo.h"

#include "memapi/TMemProxy_vst_rack_qx.h"

#include <QDataStream>

TParamInfoReader::TParamInfoReader(QDataStream* stream) {
    if (stream)
        read(*stream);
}

unsigned int TParamInfoReader::read(QDataStream& stream) {
    stream >> channel >> element >> param >> data;
    value = data.toUInt();
    return value;
}

TParamInfoWriter::TParamInfoWriter(TMemProxy_vst_rack_qx& proxy, QVariant variant,
                                   QDataStream* stream, short paramIndex) {
    element = proxy.element();
    channel = proxy.channel();
    param = paramIndex >= 0 ? paramIndex : proxy.param();
    data = std::move(variant);
    if (stream)
        write(*stream);
}

// Delegates with a null stream so that the record is written once, here, after value is set.
TParamInfoWriter::TParamInfoWriter(TMemProxy_vst_rack_qx& proxy, int number, QDataStream* stream,
                                   short paramIndex)
    : TParamInfoWriter(proxy, QVariant(number), nullptr, paramIndex) {
    value = static_cast<std::uint32_t>(number);
    if (stream)
        write(*stream);
}

TParamInfoWriter::TParamInfoWriter(const TParamInfo& info, QDataStream* stream) : TParamInfo(info) {
    // The value goes out as a signed int: 0xFFFFFFFF is written as -1, and toUInt in the reader
    // turns it back into 0xFFFFFFFF.
    if (data.isNull())
        data = QVariant(static_cast<int>(value));
    if (stream)
        write(*stream);
}

void TParamInfoWriter::write(QDataStream& stream) {
    stream << channel << element << param << data;
}
