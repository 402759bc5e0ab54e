#pragma once

#include <QList>
#include <QVariant>

class QDataStream;

// The window layout as a stream: records of four QVariant values (editor key, rectangle,
// private state, window state), ended by a record of four null values.
namespace WindowLayoutStream {

inline constexpr int kValuesPerRecord = 4;

// One record's values, in stream order.
void writeRecord(QDataStream& stream, const QVariant& key, const QVariant& rect,
                 const QVariant& state, const QVariant& windowState);
void writeEnd(QDataStream& stream);
// The values of the records before the end record, or before the first damaged or cut
// record: a record is taken only when all four values were read whole and its key is a text.
QList<QVariant> readRecords(QDataStream& stream);

} // namespace WindowLayoutStream
