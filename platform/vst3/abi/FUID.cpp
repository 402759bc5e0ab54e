/*
 * Converts identifiers between their 16 bytes and 32 hexadecimal digits, two per byte in storage
 * order, so printing and parsing undo each other up to letter case.
 */
#include "platform/vst3/abi/FUID.h"

namespace Steinberg {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

std::optional<FUID> FUID::fromString(std::string_view text) {
    if (text.size() != 32)
        return std::nullopt;
    char bytes[16];
    for (int i = 0; i < 16; ++i) {
        const int hi = hexValue(text[2 * i]);
        const int lo = hexValue(text[2 * i + 1]);
        // The -1 must be caught before the digits are combined: C0 gives 12 << 4 | 0 = 192.
        if (hi < 0 || lo < 0)
            return std::nullopt;
        bytes[i] = static_cast<char>(hi << 4 | lo);
    }
    return fromTUID(bytes);
}

std::string FUID::toString() const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(32, '0');
    for (int i = 0; i < 16; ++i) {
        // Where char is signed, 0xC0 would shift to a negative index into kDigits without this
        // cast.
        const auto b = static_cast<uint8>(bytes_[i]);
        text[2 * i] = kDigits[b >> 4];
        text[2 * i + 1] = kDigits[b & 0x0F];
    }
    return text;
}

} // namespace Steinberg
