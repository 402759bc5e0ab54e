#pragma once

#include "platform/vst3/abi/VstTypes.h"

#include <string>
#include <string_view>

// Host text as 8-bit text. A unicode host passes UTF-16; a host that is not one passes 8-bit
// text even behind a pointer typed UTF-16, and it is read as such (as UTF-8, the encoding of
// Linux hosts).
class CharacterConvert {
public:
    // text up to its terminator when length is -1, else length units of it (bytes when the
    // host is not unicode). Null is the empty text.
    CharacterConvert(const Steinberg::char16* text, bool unicode, int length = -1);
    CharacterConvert(const char* text, int length = -1);

    // The UTF-16 form of the text (converted from UTF-8 for 8-bit text).
    std::u16string text16() const;
    // The stored 8-bit text; empty for a unicode string.
    const std::string& text8() const { return text8_; }
    // The text as UTF-8, whichever form it came in.
    std::string getStdString() const;
    long getStrToL(int base) const;
    bool IsContainedInString(std::string_view needle, bool ignoreCase) const;
    // Every byte through tolower: ASCII letters only, so UTF-8 sequences stay whole.
    static std::string GetLowerCaseString(std::string_view text);

private:
    bool unicode_;
    std::string text8_;
    std::u16string text16_;
};
