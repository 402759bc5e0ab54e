#pragma once

#include <QMap>
#include <QVariant>

class QDataStream;

// Whether a value of this type is one the editor stores as a preference (and so keeps when read).
bool isPreferenceKind(int type);
// The stream form of a preferences map, as Qt's operator for QMap<int, QVariant> writes it: a
// quint32 count, then qint32 id and QVariant pairs, here from the highest id down.
void writePreferenceMap(QDataStream& stream, const QMap<int, QVariant>& map);
// Reads that form from a document, which comes from outside: only known ids with values of the
// kinds the editor stores (switches, integers, texts) are kept, each with its kind; other scalar
// values are skipped. False when the map does not read
// whole or a value is of a kind that is not read at all (containers, pictures, user types),
// with `map` then in an unspecified state.
bool readPreferenceMap(QDataStream& stream, QMap<int, QVariant>& map);
