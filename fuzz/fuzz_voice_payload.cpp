// Clipboard and drag data come from any application. The readers must look only at bytes that
// are there; the strips' single-voice reader answers one voice of this editor, and the whole
// reader answers a payload whose every record is whole and in range, or nothing.
#include "addons/mainEditor/mixers/part/VoicePayload.h"

#include <QByteArray>
#include <QMimeData>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The editor the inputs are judged against: the first 8 bytes of the seeds.
constexpr quint64 kEditor = 0x0102030405060708ull;

void check(bool holds) {
    if (!holds)
        std::abort();
}

void checkSingleVoice(const std::uint8_t* bytes, std::size_t size, const QByteArray& data,
                      const QMimeData& mime) {
    const auto voice = voice_payload::singleVoice(data, kEditor);
    if (voice) {
        check(size >= static_cast<std::size_t>(voice_payload::kMinimumSize));
        quint64 editor = 0;
        qint32 count = 0;
        std::memcpy(&editor, bytes, 8);
        std::memcpy(&count, bytes + 16, 4);
        check(editor == kEditor && bytes[8] == 0 && count == 1);
        check(voice->bank >= 0 && voice->bank < voice_payload::kBanks);
        check(voice->number >= 0 && voice->number < voice_payload::kNumbers);
    }
    const auto viaMime = voice_payload::singleVoice(&mime, kEditor);
    check(viaMime.has_value() == voice.has_value());
    if (voice)
        check(viaMime->bank == voice->bank && viaMime->number == voice->number);
}

void checkWholePayload(std::size_t size, const QByteArray& data, const QMimeData& mime) {
    const auto payload = voice_payload::read(data);
    check(voice_payload::read(&mime).has_value() == payload.has_value());
    if (!payload)
        return;
    std::size_t held = voice_payload::kHeaderSize;
    quint32 count = 0;
    std::memcpy(&count, data.constData() + 16, 4);
    check(count == static_cast<quint32>(payload->records.size()) && count > 0);
    for (const voice_payload::Record& r : payload->records) {
        check(r.bank >= 0 && r.bank < voice_payload::kBanks);
        check(r.number >= 0 && r.number < voice_payload::kNumbers);
        check(r.name.size() < voice_payload::kMaximumNameSize);
        for (char c : r.name)
            check(c >= 0x20 && c <= 0x7E);
        held += voice_payload::kRecordHeadSize + static_cast<std::size_t>(r.name.size()) + 1 +
                static_cast<std::size_t>(r.data.size());
    }
    check(held <= size);
    // What is read writes back to the same payload.
    const QByteArray written = voice_payload::write(*payload);
    check(static_cast<std::size_t>(written.size()) == held);
    const auto again = voice_payload::read(written);
    check(again && again->records.size() == payload->records.size());
    for (qsizetype k = 0; k < payload->records.size(); ++k) {
        const voice_payload::Record& a = payload->records.at(k);
        const voice_payload::Record& b = again->records.at(k);
        check(a.bank == b.bank && a.number == b.number && a.name == b.name && a.data == b.data);
    }
    check(again->sourceWindow == payload->sourceWindow && again->wholeBank == payload->wholeBank &&
          again->mixedBanks == payload->mixedBanks && again->drumVoices == payload->drumVoices);
    // A fit is judged on what is there: every record then holds the size asked for.
    const int dataSize = static_cast<int>(payload->records.first().data.size());
    if (voice_payload::fitsBank(*payload, payload->drumVoices, dataSize))
        for (const voice_payload::Record& r : payload->records)
            check(r.data.size() == dataSize);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size > 1 << 16)
        return 0;
    // A copy of exactly the input's length, so that a read past it is caught.
    const QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    QMimeData mime;
    mime.setData(QLatin1String(voice_payload::kVoiceMimeSignature), data);
    checkSingleVoice(bytes, size, data, mime);
    checkWholePayload(size, data, mime);
    return 0;
}
