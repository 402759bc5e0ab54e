#include "console/hBusAsync/include/CrossPlatformCOM.h"

#include "platform/plugin/PlugInService.h"
#include "utilities/ComFunctions.h"

#include <cstdlib>
#include <cstring>

namespace {

// The identifier's bytes in text order: each field's most significant byte first.
CFUUIDBytes bytesOf(const Y_GUID& guid) {
    CFUUIDBytes id{};
    for (int i = 0; i < 4; ++i)
        id.bytes[i] = static_cast<std::uint8_t>(guid.Data1 >> (24 - 8 * i));
    id.bytes[4] = static_cast<std::uint8_t>(guid.Data2 >> 8);
    id.bytes[5] = static_cast<std::uint8_t>(guid.Data2);
    id.bytes[6] = static_cast<std::uint8_t>(guid.Data3 >> 8);
    id.bytes[7] = static_cast<std::uint8_t>(guid.Data3);
    std::memcpy(id.bytes + 8, guid.Data4, 8);
    return id;
}

} // namespace

IUnknown* CreateIUnknown(const Y_GUID& type, const Y_GUID& factory) {
    return PlugInService::instanceCreate(bytesOf(factory), bytesOf(type));
}

unsigned short* CreateOLEString(const unsigned short* text, int count) {
    if (count < 0 || (count > 0 && !text))
        return nullptr;
    auto* copy =
        static_cast<unsigned short*>(std::malloc((static_cast<std::size_t>(count) + 1) * 2));
    if (!copy)
        return nullptr;
    if (count > 0)
        std::memcpy(copy, text, static_cast<std::size_t>(count) * 2);
    copy[count] = 0;
    return copy;
}

int InterlockedIncrement(int* value) {
    return InterlockedExchangeAdd(value, 1) + 1;
}

int InterlockedDecrement(int* value) {
    return InterlockedExchangeAdd(value, -1) - 1;
}
