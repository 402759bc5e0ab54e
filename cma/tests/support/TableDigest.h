#pragma once

#include <cstdint>
#include <string_view>

namespace krqx::test {

// A 64-bit FNV-1a digest of a table's contents, fed field by field. The expected digests of the
// tests are computed the same way from the tables as the protocol's documentation lists them,
// so one mistyped value anywhere in a large table changes the digest.
class TableDigest {
public:
    // A text and its terminating NUL, so that neighbouring texts cannot run into each other.
    TableDigest& text(std::string_view value) {
        for (char c : value) {
            byte(static_cast<unsigned char>(c));
        }
        return byte(0);
    }
    // A number as four bytes, least significant first.
    TableDigest& number(std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            byte(static_cast<unsigned char>(value >> (8 * i)));
        }
        return *this;
    }
    TableDigest& byte(unsigned char value) {
        hash = (hash ^ value) * 0x100000001b3ull;
        return *this;
    }
    std::uint64_t value() const { return hash; }

private:
    std::uint64_t hash = 0xcbf29ce484222325ull;
};

// The digest of count texts.
inline std::uint64_t digestOfTexts(const char* const* table, unsigned int count) {
    TableDigest digest;
    for (unsigned int i = 0; i < count; ++i) {
        digest.text(table[i] != nullptr ? table[i] : "");
    }
    return digest.value();
}

} // namespace krqx::test
