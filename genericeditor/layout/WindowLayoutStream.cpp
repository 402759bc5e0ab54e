#include "genericeditor/layout/WindowLayoutStream.h"

#include "utilities/streams/ValueMapStream.h"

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
        // The stream comes from a host's saved state: a value of a kind that could declare its
        // own size (a list, a map) is not trusted, and ends the layout there like a stream that
        // ran out or held something else than a value.
        bool whole = true;
        for (QVariant& value : record)
            whole = whole && NS_Utilities_vst_rack_qx::readPlainValue(stream, value);
        if (!whole || stream.status() != QDataStream::Ok || record[0].isNull())
            break;
        if (record[0].typeId() != QMetaType::QString)
            break;
        for (const QVariant& value : record)
            values.append(value);
    }
    return values;
}

} // namespace WindowLayoutStream
