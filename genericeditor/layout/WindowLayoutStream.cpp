#include "genericeditor/layout/WindowLayoutStream.h"

#include <QDataStream>

namespace WindowLayoutStream {

void writeRecord(QDataStream& stream, const QVariant& key, const QVariant& rect,
                 const QVariant& state, const QVariant& windowState) {
    stream << key << rect << state << windowState;
}

void writeEnd(QDataStream& stream) {
    for (int i = 0; i < kValuesPerRecord; ++i)
        stream << QVariant();
}

QList<QVariant> readRecords(QDataStream& stream) {
    QList<QVariant> values;
    for (;;) {
        QVariant record[kValuesPerRecord];
        for (QVariant& value : record)
            stream >> value;
        // A stream that ran out or held something else than a value ends the layout there.
        if (stream.status() != QDataStream::Ok || record[0].isNull())
            break;
        if (record[0].typeId() != QMetaType::QString)
            break;
        for (const QVariant& value : record)
            values.append(value);
    }
    return values;
}

} // namespace WindowLayoutStream
