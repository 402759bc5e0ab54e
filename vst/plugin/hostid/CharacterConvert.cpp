/*
 * Keeps a host's text in the form it arrived in and converts it only when a getter needs the other
 * form. Each constructor fills at most one of the two strings, and unicode_ tells text16 and
 * getStdString which one to read. Number parsing and searching go through getStdString, so they
 * work on UTF-8 for either form.
 */
#include "vst/plugin/hostid/CharacterConvert.h"

#include "platform/vst3/base/VstString.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

using namespace Steinberg;

CharacterConvert::CharacterConvert(const char16* text, bool unicode, int length)
    : unicode_(unicode) {
    if (!text)
        return;
    if (unicode) {
        text16_.assign(text, length < 0 ? textLength(text) : static_cast<std::size_t>(length));
        return;
    }
    // From here length counts bytes, and without a length the text ends at the first zero byte.
    const char* bytes = reinterpret_cast<const char*>(text);
    text8_.assign(bytes, length < 0 ? std::strlen(bytes) : static_cast<std::size_t>(length));
}

CharacterConvert::CharacterConvert(const char* text, int length) : unicode_(false) {
    if (text)
        text8_.assign(text, length < 0 ? std::strlen(text) : static_cast<std::size_t>(length));
}

std::u16string CharacterConvert::text16() const {
    return unicode_ ? text16_ : utf8ToUtf16(text8_);
}

std::string CharacterConvert::getStdString() const {
    return unicode_ ? utf16ToUtf8(text16_) : text8_;
}

long CharacterConvert::getStrToL(int base) const {
    // Text that does not start with a number gives 0.
    return std::strtol(getStdString().c_str(), nullptr, base);
}

bool CharacterConvert::IsContainedInString(std::string_view needle, bool ignoreCase) const {
    const std::string text = getStdString();
    if (!ignoreCase)
        return text.find(needle) != std::string::npos;
    return GetLowerCaseString(text).find(GetLowerCaseString(needle)) != std::string::npos;
}

std::string CharacterConvert::GetLowerCaseString(std::string_view text) {
    std::string lower(text);
    // Bytes from 0x80 up are skipped because tolower follows the C locale and could alter part of
    // a UTF-8 sequence.
    for (char& c : lower)
        if (static_cast<unsigned char>(c) < 0x80)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}
