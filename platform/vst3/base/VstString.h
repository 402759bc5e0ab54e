#pragma once

#include "platform/vst3/abi/VstTypes.h"

#include <string>
#include <string_view>

// Texts at the binary interface: fixed character fields, UTF-16 strings and their conversion.
namespace Steinberg {

// Copies text into a field of capacity bytes, cut at a character boundary to leave room for the
// terminator (hosts read some fields like strncpy, without one when full), the rest zeroed.
void copyToField(char* field, std::size_t capacity, std::string_view text);
// The same for UTF-16 fields of capacity units (String128 has 128).
void copyToField(char16* field, std::size_t capacity, std::u16string_view text);

// A field read up to its terminator or its end, whichever comes first.
std::string_view fieldText(const char* field, std::size_t capacity);
std::u16string_view fieldText(const char16* field, std::size_t capacity);

// The length of a terminated UTF-16 text; 0 for null.
std::size_t textLength(const char16* text);

// UTF-8 to UTF-16 and back. Malformed input (a broken sequence, a lone surrogate) becomes
// U+FFFD, so every input gives a text.
std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

} // namespace Steinberg
