/*
 * Converts strings and string lists to and from length-prefixed payload data at the holder's
 * current offset. Both public decoders remember that offset, collect into local variables and
 * touch the caller's output only after everything has been read. The two encoders for single
 * strings differ in whether the stored length counts a NUL, and the decoder keeps whatever was
 * counted.
 */
#include "syssrv/evtsrv/memory/Convertor.h"

#include <cstring>

namespace EvtSrv_vst_rack_qx {

namespace {

// Reads one string without restoring the offset on failure; callers do that.
bool decodeAt(MemoryHolder& holder, std::string& text) {
    std::uint32_t size = 0;
    if (!holder.readU32(size)) {
        return false;
    }
    // The stored length is checked against the holder before any byte is copied; a failure here
    // leaves the offset past the length field, which the callers undo.
    const unsigned int offset = holder.getReadOffset(size);
    if (offset == InvalidReadOffset) {
        return false;
    }
    text.assign(reinterpret_cast<const char*>(holder.getData() + offset), size);
    return true;
}

} // namespace

bool Convertor::decode(MemoryHolder& holder, std::string& text) {
    const unsigned int start = holder.currentOffset(0);
    std::string decoded;
    if (!decodeAt(holder, decoded)) {
        holder.seek(start, 0);
        return false;
    }
    text = std::move(decoded);
    return true;
}

void Convertor::encode(MemoryHolder& holder, const std::string& text) {
    holder.writeU32(static_cast<std::uint32_t>(text.size()));
    holder.writeBytes(text.data(), static_cast<unsigned int>(text.size()));
}

void Convertor::encodeWithNul(MemoryHolder& holder, const char* text) {
    // The NUL is counted, so "abc" is stored with length 4 and an empty text with length 1.
    const auto size = static_cast<unsigned int>(std::strlen(text) + 1);
    holder.writeU32(size);
    holder.writeBytes(text, size);
}

bool Convertor::decodeStringList(MemoryHolder& holder, std::vector<std::string>& list) {
    const unsigned int start = holder.currentOffset(0);
    std::vector<std::string> decoded;
    std::string text;
    for (;;) {
        // A list that runs out of data before its empty string fails as a whole, even if earlier
        // entries were readable.
        if (!decodeAt(holder, text)) {
            holder.seek(start, 0);
            return false;
        }
        if (text.empty()) {
            break;
        }
        decoded.push_back(std::move(text));
        text.clear();
    }
    for (auto& entry : decoded) {
        list.push_back(std::move(entry));
    }
    return true;
}

void Convertor::encodeStringList(MemoryHolder& holder, const std::vector<std::string>& list) {
    for (const auto& text : list) {
        encode(holder, text);
    }
    // The zero length is the empty string that stops decodeStringList; {"ab", "c"} takes 20 bytes
    // with padding, the last 4 being this end mark.
    holder.writeU32(0);
}

} // namespace EvtSrv_vst_rack_qx
