#pragma once

#include <QChar>
#include <QString>

// The two-digit hexadecimal fields of a named address (counts, channel codes, sub-indexes), read
// alike by the model service's parser and the device's.
namespace NamedAddressFields {

inline constexpr qsizetype kFieldLength = 2;

inline int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The field at position, 0 to 255; -1 when a character is missing or no hexadecimal digit.
inline int readHexField(const QString& piece, qsizetype position) {
    if (position < 0 || piece.size() < position + kFieldLength)
        return -1;
    const int high = hexDigit(piece.at(position));
    const int low = hexDigit(piece.at(position + 1));
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

} // namespace NamedAddressFields
