/*
 * Turns a parameter list into clipboard bytes and back. Writing collects the entries first and
 * puts the header in front once their count is known. Reading goes through a bounds-checked cursor
 * and gives up at the first field that does not fit, so a caller never sees half a list. The voice
 * type can also be read by itself, without decoding the entries.
 */
#include "addons/mainEditor/trees/PartTreePayload.h"

#include <QtEndian>

#include <cstring>

namespace {

// The byte order is fixed here, so the bytes do not depend on the machine.
void appendInt(QByteArray& bytes, qint32 value) {
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

// Reads forward through the bytes; every read checks what is left first.
class Reader {
public:
    explicit Reader(const QByteArray& bytes) : bytes(bytes) {}
    bool readInt(qint32& value) {
        // Compares what is left instead of adding to the offset, so a large length cannot overflow
        // the sum.
        if (bytes.size() - offset < 4)
            return false;
        value = qFromLittleEndian<qint32>(bytes.constData() + offset);
        offset += 4;
        return true;
    }
    bool readText(int length, int limit, QByteArray& text) {
        // The sign is tested first: mid takes a length of -1 as "up to the end".
        if (length < 0 || length > limit || bytes.size() - offset < length)
            return false;
        text = bytes.mid(offset, length);
        offset += length;
        return true;
    }
    bool atEnd() const { return offset == bytes.size(); }

private:
    // Only a reference, so the bytes must outlive the reader.
    const QByteArray& bytes;
    qsizetype offset = 0;
};

bool validKey(const QByteArray& key) {
    if (key.isEmpty() || key.front() != 'F')
        return false;
    // Bytes from 0x80 up fail either way: they are negative where char is signed and above 0x7E
    // where it is not.
    for (char c : key)
        if (c < 0x20 || c > 0x7E)
            return false;
    return true;
}

} // namespace

QByteArray PartTreePayload::write(const ParameterList& list, bool voiceMode, int voiceType) {
    QByteArray entries;
    qint32 count = 0;
    for (auto it = list.cbegin(); it != list.cend(); ++it) {
        const QByteArray key = it.key().toLatin1();
        const int type = it.value().typeId();
        // An Int entry with a key of 10 characters takes 4 + 4 + 10 + 4 = 22 bytes.
        if (type == QMetaType::Int) {
            appendInt(entries, kIntType);
            appendInt(entries, static_cast<qint32>(key.size()));
            entries.append(key);
            appendInt(entries, it.value().toInt());
        } else if (type == QMetaType::QString) {
            const QByteArray text = it.value().toString().toLatin1();
            appendInt(entries, kStringType);
            appendInt(entries, static_cast<qint32>(key.size()));
            entries.append(key);
            appendInt(entries, static_cast<qint32>(text.size()));
            entries.append(text);
        } else {
            // Skipped before the count goes up, so the header matches the entries really written.
            continue;
        }
        ++count;
    }
    if (count == 0)
        return {};
    QByteArray bytes;
    bytes.reserve(kHeaderSize + entries.size());
    appendInt(bytes, voiceMode ? 1 : 0);
    appendInt(bytes, voiceType);
    appendInt(bytes, count);
    bytes.append(entries);
    return bytes;
}

std::optional<PartTreePayload> PartTreePayload::read(const QByteArray& bytes) {
    Reader reader(bytes);
    qint32 voiceMode = 0;
    qint32 type = 0;
    qint32 count = 0;
    if (!reader.readInt(voiceMode) || !reader.readInt(type) || !reader.readInt(count) || count < 1)
        return std::nullopt;
    PartTreePayload payload;
    payload.copiedInVoiceMode = voiceMode != 0;
    payload.voiceType = type;
    // Nothing is reserved from the count, so a huge one simply fails at the first entry that is
    // not there.
    for (qint32 i = 0; i < count; ++i) {
        qint32 valueType = 0;
        qint32 keyLength = 0;
        QByteArray key;
        if (!reader.readInt(valueType) || !reader.readInt(keyLength) ||
            !reader.readText(keyLength, kMaxKeyLength, key) || !validKey(key))
            return std::nullopt;
        if (valueType == kIntType) {
            qint32 value = 0;
            if (!reader.readInt(value))
                return std::nullopt;
            // A key that comes twice keeps its last value.
            payload.list.insert(QString::fromLatin1(key), value);
        } else if (valueType == kStringType) {
            qint32 textLength = 0;
            QByteArray text;
            if (!reader.readInt(textLength) || !reader.readText(textLength, kMaxTextLength, text))
                return std::nullopt;
            payload.list.insert(QString::fromLatin1(key), QString::fromLatin1(text));
        } else {
            return std::nullopt;
        }
    }
    if (!reader.atEnd())
        return std::nullopt;
    return payload;
}

std::optional<int> PartTreePayload::voiceTypeOf(const QByteArray& bytes) {
    // The type is the second int, at offset 4. An answer here does not mean that read accepts the
    // rest.
    if (bytes.size() < 8)
        return std::nullopt;
    return qFromLittleEndian<qint32>(bytes.constData() + 4);
}
