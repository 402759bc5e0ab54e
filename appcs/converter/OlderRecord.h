#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ContSrv_vst_rack_qx {

class Data;

// Older-series value encodings. A 7-bit pair is two bytes, high then low: high × 128 + low.
inline unsigned int olderPair(const std::uint8_t* p) {
    return static_cast<unsigned int>(p[0]) * 128 + p[1];
}
// A nibble address: eight bytes of one hexadecimal digit each (their low nibbles), most
// significant first.
inline std::uint32_t nibbleAddress(const std::uint8_t* p) {
    std::uint32_t value = 0;
    for (unsigned int i = 0; i < 8; ++i) {
        value = (value << 4) | (p[i] & 0x0Fu);
    }
    return value;
}

// An older content name of size bytes: trailing blanks and NULs dropped, cut at its first NUL, and
// "/" and ":" (which mean something in file and table names) replaced by "_".
std::string olderName(const std::uint8_t* bytes, std::size_t size);

// A private copy of one older-series record, taken whole from the start of a content buffer's
// payload, so that the conversions can read any field of its layout without checking each one
// and can rewrite fields (effect types, the arpeggio's first type) without touching the caller's
// buffer.
class OlderRecord {
public:
    // Copies the first size payload bytes of data; false (nothing copied) when the payload is
    // shorter than the record's layout.
    bool take(Data& data, unsigned int size);
    // Copies size bytes of another record from offset on (a part of its layout, such as one
    // element); the range lies inside that record's layout.
    void takeRange(const OlderRecord& record, unsigned int offset, unsigned int size);

    std::uint8_t byte(unsigned int offset) const { return bytes_[offset]; }
    unsigned int pair(unsigned int offset) const { return olderPair(&bytes_[offset]); }
    std::uint8_t* at(unsigned int offset) { return &bytes_[offset]; }
    const std::uint8_t* at(unsigned int offset) const { return &bytes_[offset]; }
    unsigned int size() const { return static_cast<unsigned int>(bytes_.size()); }

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace ContSrv_vst_rack_qx
