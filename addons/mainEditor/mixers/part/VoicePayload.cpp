/*
 * Converts voice payloads between bytes and structures. singleVoice is the short check for a drag:
 * it compares the instance id from editorInstanceId and looks at the header and the first bank and
 * number. read checks and copies every record but leaves the source id for the caller to compare,
 * and write lays out the fields in the order read expects. fitsBank then judges a parsed payload
 * against a target bank.
 */
#include "addons/mainEditor/mixers/part/VoicePayload.h"

#include <QMimeData>
#include <QString>
#include <QVariant>

#include <atomic>
#include <cstdint>
#include <cstring>

#include <unistd.h>

namespace voice_payload {

namespace {

constexpr int kWholeBankOffset = 8;
constexpr int kMixedBanksOffset = 9;
constexpr int kDrumOffset = 12;
constexpr int kCountOffset = 16;

template <class T> T read(const QByteArray& bytes, qsizetype offset) {
    T value;
    // Copying avoids a misaligned access, as fields after a name can start at any offset. Nothing
    // is checked here: the caller must know that offset plus the size of T lies within bytes.
    std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value;
}

template <class T> void put(QByteArray& bytes, T value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

bool isDrumBank(int bank) {
    return bank >= 12 && bank <= 14;
}

bool printable(const char* text, qsizetype size) {
    // Bytes from 0x80 up fail whether char is signed (negative, so below 0x20) or unsigned (above
    // 0x7E). A size of 0 passes, which allows an empty name.
    for (qsizetype i = 0; i < size; ++i)
        if (text[i] < 0x20 || text[i] > 0x7E)
            return false;
    return true;
}

} // namespace

quint64 editorInstanceId(const QObject* window) {
    if (window == nullptr)
        return 0;
    static std::atomic<quint32> nextNumber{1};
    static constexpr const char* kNumberProperty = "voicePayloadInstance";
    // An address alone is no identity: another editor process can hold the same one.
    QVariant number = window->property(kNumberProperty);
    if (!number.isValid()) {
        number = QVariant::fromValue(nextNumber.fetch_add(1));
        // The number is kept on the window as a dynamic property, hence the const_cast, so later
        // calls give the same id. A later window at the same address gets a new number.
        const_cast<QObject*>(window)->setProperty(kNumberProperty, number);
    }
    // Process 1000 and window number 2 give 0x000003E800000002. The process id is widened before
    // the shift, which would otherwise push it out of 32 bits.
    return (static_cast<quint64>(static_cast<quint32>(::getpid())) << 32) | number.value<quint32>();
}

std::optional<Voice> singleVoice(const QByteArray& payload, quint64 editor) {
    // The 40 bytes required here cover all reads below, the last of which ends at offset 32.
    if (payload.size() < kMinimumSize)
        return std::nullopt;
    if (read<quint64>(payload, 0) != editor || payload.at(kWholeBankOffset) != 0 ||
        read<qint32>(payload, kCountOffset) != 1)
        return std::nullopt;
    const Voice voice{read<qint32>(payload, kHeaderSize), read<qint32>(payload, kHeaderSize + 4)};
    // The fields are read as signed, so 0xFFFFFFFF arrives as -1 and is refused. Name and data
    // sizes are not looked at here.
    if (voice.bank < 0 || voice.bank >= kBanks || voice.number < 0 || voice.number >= kNumbers)
        return std::nullopt;
    return voice;
}

std::optional<Voice> singleVoice(const QMimeData* data, quint64 editor) {
    const QString format = QLatin1String(kVoiceMimeSignature);
    if (!data || !data->hasFormat(format))
        return std::nullopt;
    return singleVoice(data->data(format), editor);
}

std::optional<Payload> read(const QByteArray& bytes) {
    if (bytes.size() < kMinimumSize)
        return std::nullopt;
    const char whole = bytes.at(kWholeBankOffset);
    const char mixed = bytes.at(kMixedBanksOffset);
    const qint32 drum = read<qint32>(bytes, kDrumOffset);
    const quint32 count = read<quint32>(bytes, kCountOffset);
    if ((whole != 0 && whole != 1) || (mixed != 0 && mixed != 1) || (drum != 0 && drum != 1))
        return std::nullopt;
    // Every record takes at least its head: a count beyond that cannot be held.
    const qsizetype size = bytes.size();
    if (count == 0 || count > static_cast<quint64>((size - kHeaderSize) / kRecordHeadSize))
        return std::nullopt;
    Payload payload;
    payload.sourceWindow = read<quint64>(bytes, 0);
    payload.wholeBank = whole == 1;
    payload.mixedBanks = mixed == 1;
    payload.drumVoices = drum == 1;
    // The check above keeps this bounded by the payload's real length: 72 bytes allow (72 - 24) /
    // 16 = 3 records, so a count of 4 has already been refused.
    payload.records.reserve(static_cast<qsizetype>(count));
    qsizetype at = kHeaderSize;
    for (quint32 k = 0; k < count; ++k) {
        // Needed for each record despite the count check, because earlier names and data use up
        // room too. It also keeps size - at from being negative below.
        if (size - at < kRecordHeadSize)
            return std::nullopt;
        const quint32 bank = read<quint32>(bytes, at);
        const quint32 number = read<quint32>(bytes, at + 4);
        const quint32 nameSize = read<quint32>(bytes, at + 8);
        const quint32 dataSize = read<quint32>(bytes, at + 12);
        at += kRecordHeadSize;
        // Compared as 64-bit values, so that no size wraps around.
        if (bank >= kBanks || number >= kNumbers || nameSize < 1 || nameSize > kMaximumNameSize ||
            static_cast<quint64>(nameSize) + dataSize > static_cast<quint64>(size - at))
            return std::nullopt;
        const char* name = bytes.constData() + at;
        // nameSize is at least 1 here, so nameSize - 1 cannot wrap. A zero byte inside the name
        // fails printable.
        if (name[nameSize - 1] != '\0' || !printable(name, nameSize - 1))
            return std::nullopt;
        Record record;
        record.bank = static_cast<int>(bank);
        record.number = static_cast<int>(number);
        record.name = QByteArray(name, nameSize - 1);
        at += nameSize;
        record.data = bytes.mid(at, dataSize);
        at += dataSize;
        payload.records.append(std::move(record));
    }
    return payload;
}

std::optional<Payload> read(const QMimeData* data) {
    const QString format = QLatin1String(kVoiceMimeSignature);
    if (!data || !data->hasFormat(format))
        return std::nullopt;
    return read(data->data(format));
}

// Checks nothing itself. read takes the result back only if there is at least one record and the
// banks, numbers and names keep its limits.
QByteArray write(const Payload& payload) {
    QByteArray bytes;
    put<quint64>(bytes, payload.sourceWindow);
    bytes.append(payload.wholeBank ? 1 : 0);
    bytes.append(payload.mixedBanks ? 1 : 0);
    // Two filler bytes put the drum flag at offset 12, and the zero after the count fills the
    // header: 8 + 1 + 1 + 2 + 4 + 4 + 4 = 24.
    bytes.append(2, '\0');
    put<qint32>(bytes, payload.drumVoices ? 1 : 0);
    put<quint32>(bytes, static_cast<quint32>(payload.records.size()));
    put<quint32>(bytes, 0);
    for (const Record& record : payload.records) {
        put<quint32>(bytes, static_cast<quint32>(record.bank));
        put<quint32>(bytes, static_cast<quint32>(record.number));
        put<quint32>(bytes, static_cast<quint32>(record.name.size() + 1));
        put<quint32>(bytes, static_cast<quint32>(record.data.size()));
        bytes.append(record.name);
        bytes.append('\0');
        bytes.append(record.data);
    }
    return bytes;
}

bool fitsBank(const Payload& payload, bool drumBank, int dataSize) {
    if (payload.drumVoices != drumBank || dataSize <= 0)
        return false;
    // The payload's flag describes the first voice alone, so each bank is tested as well: banks 3
    // and 12 with a clear flag fail for a normal bank at the second record. Without records the
    // result is true.
    for (const Record& record : payload.records)
        if (isDrumBank(record.bank) != drumBank || record.data.size() != dataSize)
            return false;
    return true;
}

} // namespace voice_payload
