// The mixer part payload read from the clipboard: whatever the bytes, decoding stays inside
// them, and a payload it accepts encodes back to the same bytes.
#include "addons/mainEditor/shell/MainEditorCopyPaste.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const std::optional<PartPayload> payload = PartPayload::decode(data);
    if (!payload)
        return 0;
    if (payload->encode() != data)
        std::abort();
    return 0;
}
