#pragma once

#include <cstdint>

// An interface or class identifier as COM-style interfaces pass it: its 16 bytes in the order
// the text form writes them, the most significant byte of each group first.
struct CFUUIDBytes {
    std::uint8_t bytes[16];

    friend constexpr bool operator==(const CFUUIDBytes&, const CFUUIDBytes&) = default;
};

namespace ComDetail {

consteval std::uint8_t hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<std::uint8_t>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<std::uint8_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return static_cast<std::uint8_t>(c - 'a' + 10);
    throw "not a hexadecimal digit";
}

} // namespace ComDetail

// The identifier written as "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX"; a malformed text does not
// compile.
consteval CFUUIDBytes uuidFromText(const char (&text)[37]) {
    CFUUIDBytes id{};
    int n = 0;
    for (int i = 0; i < 36; ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-')
                throw "a group separator is missing";
            continue;
        }
        const std::uint8_t digit = ComDetail::hexDigit(text[i]);
        id.bytes[n / 2] = static_cast<std::uint8_t>(n % 2 ? id.bytes[n / 2] | digit : digit << 4);
        ++n;
    }
    return id;
}
