#pragma once

#include "platform/vst3/abi/VstTypes.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace Steinberg {

// A class or interface identifier. It is written as four 32-bit words; on Linux (as on macOS)
// its 16 bytes are those words in order, each most significant byte first. Hosts compare the
// 16 bytes exactly, so the byte order is the whole contract.
class FUID {
public:
    constexpr FUID() = default;
    constexpr FUID(uint32 w0, uint32 w1, uint32 w2, uint32 w3) {
        const uint32 words[4] = {w0, w1, w2, w3};
        for (int w = 0; w < 4; ++w)
            for (int b = 0; b < 4; ++b)
                bytes_[w * 4 + b] = static_cast<char>((words[w] >> (24 - 8 * b)) & 0xFF);
    }

    // The identifier whose bytes a caller passed (a TUID pointer); null gives the zero id.
    static FUID fromTUID(const char* tuid) {
        FUID id;
        if (tuid)
            std::memcpy(id.bytes_, tuid, sizeof id.bytes_);
        return id;
    }
    // The 32 hexadecimal digits of the text form (either case); anything else gives nothing.
    static std::optional<FUID> fromString(std::string_view text);

    // The bytes as a TUID argument.
    constexpr const char* data() const { return bytes_; }
    void copyTo(char* tuid) const { std::memcpy(tuid, bytes_, sizeof bytes_); }
    constexpr uint32 word(int index) const {
        uint32 w = 0;
        for (int b = 0; b < 4; ++b)
            w = (w << 8) | static_cast<uint8>(bytes_[index * 4 + b]);
        return w;
    }
    // False for the all-zero identifier, which names nothing.
    constexpr bool isValid() const {
        for (char c : bytes_)
            if (c != 0)
                return true;
        return false;
    }
    // Whether the 16 bytes a caller passed are this identifier; null never is.
    bool matches(const char* tuid) const {
        return tuid && std::memcmp(tuid, bytes_, sizeof bytes_) == 0;
    }
    // The text form of caches, preset headers and host uids: 32 upper-case digits in byte order.
    std::string toString() const;

    friend constexpr bool operator==(const FUID& a, const FUID& b) {
        for (int i = 0; i < 16; ++i)
            if (a.bytes_[i] != b.bytes_[i])
                return false;
        return true;
    }

private:
    char bytes_[16] = {};
};

static_assert(sizeof(FUID) == 16);

} // namespace Steinberg
