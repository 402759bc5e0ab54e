#include "genericeditor/prefs/PreferenceMapStream.h"

#include "genericeditor/prefs/PrefsTables.h"
#include "utilities/streams/ValueMapStream.h"

#include <QDataStream>

// The kinds of value the editor stores as preferences: switches, numbers (the asynchronous
// device's 64-bit id, its 32-bit port), texts.
bool isPreferenceKind(int type) {
    switch (type) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::QString:
        return true;
    default:
        return false;
    }
}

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
        QVariant value;
        if (stream.status() != QDataStream::Ok ||
            !NS_Utilities_vst_rack_qx::readPlainValue(stream, value))
            return false;
        if (PrefsTables::isKnownId(id) && isPreferenceKind(value.typeId()))
            map.insert(id, value);
    }
    return stream.status() == QDataStream::Ok;
}
