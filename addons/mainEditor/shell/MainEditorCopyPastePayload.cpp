/*
 * Turns the fields of a mixer part into one byte string and back. No field names are written, so
 * encode and decode must walk the array in the same order. decode hands out a payload only after
 * the lengths, the end and the decimal texts have passed, which lets number convert without an
 * error flag.
 */
#include "addons/mainEditor/shell/MainEditorCopyPaste.h"

#include <cstring>

namespace {

bool isDecimal(const QByteArray& text) {
    bool ok = false;
    text.toInt(&ok, 10);
    // toInt accepts blanks around the digits and a plus sign; the payload holds neither.
    return ok && !text.isEmpty() && text.trimmed() == text && !text.startsWith('+');
}

} // namespace

QByteArray PartPayload::encode() const {
    QByteArray out;
    for (const QByteArray& field : fields) {
        const qint32 length = static_cast<qint32>(field.size());
        out.append(reinterpret_cast<const char*>(&length), sizeof length);
        out.append(field);
    }
    return out;
}

std::optional<PartPayload> PartPayload::decode(const QByteArray& data) {
    PartPayload payload;
    qsizetype at = 0;
    for (QByteArray& field : payload.fields) {
        qint32 length = 0;
        if (data.size() - at < static_cast<qsizetype>(sizeof length))
            return std::nullopt;
        // Copied bytewise, because a field of odd length leaves the next length at an unaligned
        // address.
        std::memcpy(&length, data.constData() + at, sizeof length);
        at += sizeof length;
        // The length is held against the bytes left: with 10 bytes and at = 4, a length of 6
        // passes and 7 is refused.
        if (length < 0 || length > data.size() - at)
            return std::nullopt;
        field = data.mid(at, length);
        at += length;
    }
    if (at != data.size())
        return std::nullopt;
    for (Field decimal : {PortamentoMode, PortamentoTime, PartMode})
        if (!isDecimal(payload.fields[decimal]))
            return std::nullopt;
    return payload;
}

int PartPayload::number(Field field) const {
    return fields[field].toInt(nullptr, 10);
}
