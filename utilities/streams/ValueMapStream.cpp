#include "utilities/streams/ValueMapStream.h"

#include <QByteArray>
#include <QIODevice>
#include <QMetaType>

namespace NS_Utilities_vst_rack_qx {

namespace {

template <typename T> bool readAs(QDataStream& stream, QVariant& value) {
    T v{};
    stream >> v;
    value = QVariant::fromValue(v);
    return stream.status() == QDataStream::Ok;
}

} // namespace

// A value as QVariant writes it: its type id, its null flag, then the value itself.
bool readPlainValue(QDataStream& stream, QVariant& value) {
    // Streams of Qt 3 numbered their types otherwise; from Qt 4 on, the plain kinds read here
    // keep their numbers, and a null flag follows from Qt 4.2 on.
    if (stream.version() < QDataStream::Qt_4_0)
        return false;
    quint32 type = 0;
    qint8 isNull = 0;
    stream >> type;
    if (stream.version() >= QDataStream::Qt_4_2)
        stream >> isNull;
    if (stream.status() != QDataStream::Ok)
        return false;
    switch (type) {
    case QMetaType::UnknownType:
        value = QVariant();
        // Before Qt 5 an empty value was followed by an empty text.
        if (stream.version() < QDataStream::Qt_5_0) {
            QString ignored;
            stream >> ignored;
        }
        return stream.status() == QDataStream::Ok;
    case QMetaType::Bool:
        return readAs<bool>(stream, value);
    case QMetaType::Int:
        return readAs<qint32>(stream, value);
    case QMetaType::UInt:
        return readAs<quint32>(stream, value);
    case QMetaType::LongLong:
        return readAs<qint64>(stream, value);
    case QMetaType::ULongLong:
        return readAs<quint64>(stream, value);
    case QMetaType::Double:
        return readAs<double>(stream, value);
    case QMetaType::QChar:
        return readAs<QChar>(stream, value);
    case QMetaType::QString:
        return readAs<QString>(stream, value);
    case QMetaType::QByteArray:
        return readAs<QByteArray>(stream, value);
    default:
        return false;
    }
}

bool readValueMap(QDataStream& stream, QMap<QString, QVariant>& out) {
    quint32 count = 0;
    stream >> count;
    QMap<QString, QVariant> read;
    // Every entry takes at least a key's length and a value's type and flag: a count beyond the
    // bytes left is a damaged map, found before the first entry.
    constexpr qint64 smallestEntry = 4 + 4 + 1;
    const QIODevice* device = stream.device();
    if (stream.status() != QDataStream::Ok ||
        (device && !device->isSequential() &&
         qint64(count) > device->bytesAvailable() / smallestEntry))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        stream >> key;
        QVariant value;
        if (stream.status() != QDataStream::Ok || !readPlainValue(stream, value))
            return false;
        read.insert(key, value);
    }
    out = std::move(read);
    return true;
}

} // namespace NS_Utilities_vst_rack_qx
