#pragma once

#include <QDataStream>
#include <QMap>
#include <QString>
#include <QVariant>

namespace NS_Utilities_vst_rack_qx {

// Reads a map of texts to values in the form QDataStream gives a QMap<QString, QVariant>, from
// bytes that come from outside (the state a plug-in host hands back). Qt's own reader sizes a
// container by the count its bytes declare, so one damaged count asks for gigabytes; this reader
// builds every container element by element as its bytes arrive (see readPlainValue). A value of
// another kind, a short read or a damaged entry refuses the whole map: the answer is false and
// `out` is left as it was.
bool readValueMap(QDataStream& stream, QMap<QString, QVariant>& out);

// One value in the form QDataStream gives a QVariant, read only when it is of a kind whose read
// grows with the bytes there: an empty value, booleans, integers, doubles, characters, texts,
// byte arrays, rectangles, sizes and points, and lists, text lists and maps of them nested at most
// sixteen deep, whose declared counts must fit the bytes left. False for any other kind (pictures,
// user types) and for a short read, with `value` then unspecified and the stream past an unknown
// part of the value.
bool readPlainValue(QDataStream& stream, QVariant& value);

} // namespace NS_Utilities_vst_rack_qx
