#include "addons/mainEditor/mixers/part/VoicePayload.h"

#include <QMimeData>
#include <QString>

#include <cstdint>
#include <cstring>

namespace voice_payload {

namespace {

template <class T> T read(const QByteArray& bytes, int offset) {
    T value;
    std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value;
}

} // namespace

quint64 editorInstanceId(const QObject* window) {
    return static_cast<quint64>(reinterpret_cast<std::uintptr_t>(window));
}

std::optional<Voice> singleVoice(const QByteArray& payload, quint64 editor) {
    if (payload.size() < kMinimumSize)
        return std::nullopt;
    if (read<quint64>(payload, 0) != editor || payload.at(8) != 0 || read<qint32>(payload, 16) != 1)
        return std::nullopt;
    const Voice voice{read<qint32>(payload, 24), read<qint32>(payload, 28)};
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

} // namespace voice_payload
