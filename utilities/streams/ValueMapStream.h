#pragma once

#include <QDataStream>
#include <QMap>
#include <QString>
#include <QVariant>

namespace NS_Utilities_vst_rack_qx {

// Reads a map of texts to values in the form QDataStream gives a QMap<QString, QVariant>, from
// bytes that come from outside (the state a plug-in host hands back). Qt's own reader sizes a
// container value by the count its bytes declare, so one damaged count asks for gigabytes; this
// reader takes only values whose reads grow with the bytes really there: integers, booleans,
// doubles, texts, byte arrays and empty values. Any other kind of value, a short read or a
// damaged entry refuses the whole map: the answer is false and `out` is left as it was.
bool readValueMap(QDataStream& stream, QMap<QString, QVariant>& out);

// One value in the form QDataStream gives a QVariant, read only when it is of a kind that nests
// nothing and whose read grows with the bytes there (an empty value, booleans, integers, doubles,
// characters, texts, byte arrays). False for any other kind and for a short read, with `value`
// then unspecified and the stream past an unknown part of the value.
bool readPlainValue(QDataStream& stream, QVariant& value);

} // namespace NS_Utilities_vst_rack_qx
