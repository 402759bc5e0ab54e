// Drag data comes from any application. The reader must look only at bytes that are there and
// answer a voice only for a whole, single-voice payload of this editor instance.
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size > 1 << 16)
        return 0;
    // A copy of exactly the input's length, so that a read past it is caught.
    const QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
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
    QMimeData mime;
    mime.setData(QLatin1String(voice_payload::kVoiceMimeSignature), data);
    const auto viaMime = voice_payload::singleVoice(&mime, kEditor);
    check(viaMime.has_value() == voice.has_value());
    if (voice)
        check(viaMime->bank == voice->bank && viaMime->number == voice->number);
    return 0;
}
