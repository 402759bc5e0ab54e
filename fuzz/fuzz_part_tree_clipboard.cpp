// The part tree's clipboard payload: whatever another program put on the clipboard is read
// whole or refused, and what is read writes back to the same bytes.
#include "addons/mainEditor/trees/PartTreePayload.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<PartTreePayload> payload = PartTreePayload::read(bytes);
    if (!payload)
        return 0;
    const QByteArray again =
        PartTreePayload::write(payload->list, payload->copiedInVoiceMode, payload->voiceType);
    const std::optional<PartTreePayload> second = PartTreePayload::read(again);
    if (!second || second->list != payload->list)
        std::abort();
    return 0;
}
