#include "utilities/streams/ValueMapStream.h"

#include <QByteArray>
#include <QIODevice>
#include <QMetaType>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtEndian>

#include <type_traits>

namespace NS_Utilities_vst_rack_qx {

namespace {

// Qt sizes a text or a byte array it reads from its declared byte count, a megabyte at a time,
// before it knows whether the bytes are there. A count beyond the bytes left (a null one is all
// ones) is refused first, as the read itself would refuse it, so that a few damaged bytes never
// cost megabytes. A sequential device cannot tell; its reads still end with its bytes.
bool countedBytesFit(QDataStream& stream) {
    QIODevice* device = stream.device();
    if (!device || device->isSequential() || stream.status() != QDataStream::Ok)
        return true;
    char count[4];
    if (device->peek(count, 4) != 4)
        return true;
    const quint32 bytes = stream.byteOrder() == QDataStream::BigEndian
                              ? qFromBigEndian<quint32>(count)
                              : qFromLittleEndian<quint32>(count);
    if (bytes == 0xFFFFFFFFu || qint64(bytes) <= device->bytesAvailable() - 4)
        return true;
    stream.setStatus(QDataStream::ReadPastEnd);
    return false;
}

template <typename T> bool readCounted(QDataStream& stream, T& out) {
    if (!countedBytesFit(stream))
        return false;
    stream >> out;
    return stream.status() == QDataStream::Ok;
}

template <typename T> bool readAs(QDataStream& stream, QVariant& value) {
    T v{};
    if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, QByteArray>) {
        if (!readCounted(stream, v))
            return false;
    } else {
        stream >> v;
    }
    value = QVariant::fromValue(v);
    return stream.status() == QDataStream::Ok;
}

// Lists and maps nest; a document that nests deeper than any editor state is damaged.
constexpr int kDeepestNesting = 16;

// Whether a container's declared count fits the bytes left, each element taking at least
// `smallest` bytes (a sequential device cannot tell; its reads still end with its bytes).
bool countFits(QDataStream& stream, quint32 count, qint64 smallest) {
    const QIODevice* device = stream.device();
    return !device || device->isSequential() ||
           qint64(count) <= device->bytesAvailable() / smallest;
}

bool readValueAt(QDataStream& stream, QVariant& value, int depth);

// A container is built element by element as its bytes arrive, never sized by its count.
bool readList(QDataStream& stream, QVariant& value, int depth) {
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || !countFits(stream, count, 4))
        return false;
    QVariantList list;
    for (quint32 i = 0; i < count; ++i) {
        QVariant element;
        if (!readValueAt(stream, element, depth + 1))
            return false;
        list.append(element);
    }
    value = list;
    return true;
}

bool readStringList(QDataStream& stream, QVariant& value) {
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || !countFits(stream, count, 4))
        return false;
    QStringList list;
    for (quint32 i = 0; i < count; ++i) {
        QString text;
        if (!readCounted(stream, text))
            return false;
        list.append(text);
    }
    value = list;
    return true;
}

bool readMap(QDataStream& stream, QVariant& value, int depth) {
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || !countFits(stream, count, 8))
        return false;
    QVariantMap map;
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        QVariant element;
        if (!readCounted(stream, key) || !readValueAt(stream, element, depth + 1))
            return false;
        map.insert(key, element);
    }
    value = map;
    return true;
}

// A value as QVariant writes it: its type id, its null flag, then the value itself.
bool readValueAt(QDataStream& stream, QVariant& value, int depth) {
    if (depth > kDeepestNesting)
        return false;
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
    case QMetaType::QRect:
        return readAs<QRect>(stream, value);
    case QMetaType::QSize:
        return readAs<QSize>(stream, value);
    case QMetaType::QPoint:
        return readAs<QPoint>(stream, value);
    case QMetaType::QVariantList:
        return readList(stream, value, depth);
    case QMetaType::QStringList:
        return readStringList(stream, value);
    case QMetaType::QVariantMap:
        return readMap(stream, value, depth);
    default:
        return false;
    }
}

} // namespace

bool readPlainValue(QDataStream& stream, QVariant& value) {
    return readValueAt(stream, value, 0);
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
        QVariant value;
        if (!readCounted(stream, key) || !readPlainValue(stream, value))
            return false;
        read.insert(key, value);
    }
    out = std::move(read);
    return true;
}

} // namespace NS_Utilities_vst_rack_qx
