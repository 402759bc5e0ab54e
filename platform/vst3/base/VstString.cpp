/*
 * Fits texts into fixed fields and converts between UTF-8 and UTF-16. The field writers cut only
 * between characters and zero the remainder, and the field readers return views into the field
 * itself, so the field must outlive them. Both converters decode one code point at a time and hand
 * it to an append helper; they replace malformed input before that, because the helpers check
 * nothing.
 */
#include "platform/vst3/base/VstString.h"

#include <algorithm>
#include <cstring>

namespace Steinberg {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The longest prefix of at most limit bytes that does not end inside a UTF-8 sequence.
std::size_t utf8Cut(std::string_view text, std::size_t limit) {
    if (text.size() <= limit)
        return text.size();
    // text[cut] is the first byte left out. If it is a continuation byte, the cut would split a
    // character, so it moves back to the lead byte: for 61 C3 A9 and limit 2, A9 moves it to 1,
    // where C3 stops it and only 61 is kept.
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Four, six and six bits: U+20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void appendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        // Leaves 20 bits, ten for each surrogate: U+1F600 becomes 0xF600, which gives D83D DE00.
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 | (c >> 10));
        out += static_cast<char16_t>(0xDC00 | (c & 0x3FF));
    }
}

bool isHighSurrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool isLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

} // namespace

void copyToField(char* field, std::size_t capacity, std::string_view text) {
    // No room even for a terminator, and capacity - 1 would wrap around.
    if (capacity == 0)
        return;
    const std::size_t n = utf8Cut(text, capacity - 1);
    std::memcpy(field, text.data(), n);
    std::memset(field + n, 0, capacity - n);
}

void copyToField(char16* field, std::size_t capacity, std::u16string_view text) {
    if (capacity == 0)
        return;
    std::size_t n = std::min(text.size(), capacity - 1);
    // Only a cut can separate a pair, so the last unit is dropped only when text was left out; a
    // lone high surrogate that ends an uncut text is copied as it is.
    if (n > 0 && n < text.size() && isHighSurrogate(text[n - 1]))
        --n;
    std::copy_n(text.data(), n, field);
    std::fill(field + n, field + capacity, u'\0');
}

std::string_view fieldText(const char* field, std::size_t capacity) {
    // The search is bounded by capacity, since a full field may have no terminator.
    const void* end = std::memchr(field, 0, capacity);
    return {field,
            end ? static_cast<std::size_t>(static_cast<const char*>(end) - field) : capacity};
}

std::u16string_view fieldText(const char16* field, std::size_t capacity) {
    const char16* end = std::find(field, field + capacity, u'\0');
    return {field, static_cast<std::size_t>(end - field)};
}

std::size_t textLength(const char16* text) {
    if (!text)
        return 0;
    std::size_t n = 0;
    while (text[n] != 0)
        ++n;
    return n;
}

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input: no sequence gives more UTF-16 units than it has bytes.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int follow = 0;
        char32_t c = 0;
        // The smallest code point that needs this sequence length. It exposes overlong forms: C0
        // 80 decodes to 0, below 0x80, and is replaced.
        char32_t min = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            follow = 1, c = b & 0x1F, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            follow = 2, c = b & 0x0F, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            follow = 3, c = b & 0x07, min = 0x10000;
        } else {
            // A continuation byte without a lead, or F8 to FF, which start no sequence.
            appendUtf16(out, kReplacement);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < follow; ++k, ++j) {
            if (j >= text.size() || (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
        }
        if (!ok || c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            appendUtf16(out, kReplacement);
            // A broken sequence resumes at the byte that did not fit, so that byte is decoded
            // afresh: E2 82 41 gives U+FFFD and then "A". A complete but forbidden one, such as
            // the surrogate ED A0 80, is skipped whole for a single U+FFFD.
            i = ok ? j : std::max(j, i + 1);
            continue;
        }
        appendUtf16(out, c);
        i = j;
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out;
    // Only a starting size: a single unit can take three bytes, and the string grows as needed.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (isHighSurrogate(u) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            // Reverses the split: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            // Steps over the low half, which would otherwise be taken for a lone surrogate on the
            // next turn.
            ++i;
        } else if (isHighSurrogate(u) || isLowSurrogate(u)) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

} // namespace Steinberg
