#include "genericeditor/prefs/PreferenceMapStream.h"

#include "genericeditor/prefs/PrefsTables.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace {

// The stream's type numbers (the same in every stream version) of the values read at all:
// none of them nests, so a document cannot make the reader recurse or parse pictures.
constexpr std::array<quint32, 10> kReadableTypes{0, 1, 2, 3, 4, 5, 6, 7, 10, 12};

bool nextValueIsReadable(QDataStream& stream) {
    QIODevice* device = stream.device();
    if (!device)
        return false;
    const QByteArray head = device->peek(4);
    if (head.size() < 4)
        return false;
    const quint32 type = stream.byteOrder() == QDataStream::BigEndian
                             ? qFromBigEndian<quint32>(head.constData())
                             : qFromLittleEndian<quint32>(head.constData());
    return std::find(kReadableTypes.begin(), kReadableTypes.end(), type) != kReadableTypes.end();
}

} // namespace

void writePreferenceMap(QDataStream& stream, const QMap<int, QVariant>& map) {
    stream << static_cast<quint32>(map.size());
    for (auto it = map.cend(); it != map.cbegin();) {
        --it;
        stream << static_cast<qint32>(it.key()) << it.value();
    }
}

bool readPreferenceMap(QDataStream& stream, QMap<int, QVariant>& map) {
    quint32 count = 0;
    stream >> count;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        qint32 id = 0;
        stream >> id;
        if (stream.status() != QDataStream::Ok || !nextValueIsReadable(stream))
            return false;
        QVariant value;
        stream >> value;
        const int type = value.typeId();
        if (stream.status() == QDataStream::Ok && PrefsTables::isKnownId(id) &&
            (type == QMetaType::Int || type == QMetaType::QString))
            map.insert(id, value);
    }
    return stream.status() == QDataStream::Ok;
}
