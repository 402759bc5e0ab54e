#include "testsupport/MidiText.h"

#include <cctype>

namespace krqx::testsupport {

Bytes sysexOfLength(std::size_t length) {
    Bytes message(length);
    for (std::size_t i = 0; i < length; ++i)
        message[i] = static_cast<unsigned char>((i * 7 + i / 128) & 0x7F);
    message.front() = 0xF0;
    message.back() = 0xF7;
    return message;
}

std::string hexBytes(std::span<const unsigned char> bytes, const char* separator) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char b : bytes) {
        if (!text.empty())
            text += separator;
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

std::string dumpedBytes(const std::string& line) {
    const auto colon = line.find(':');
    if (colon == std::string::npos)
        return {};
    // Pairs of hexadecimal digits separated by single spaces; the description starts with a
    // word of letters that are not all such digits.
    std::string bytes;
    std::size_t at = colon + 1;
    while (at + 2 < line.size() && line[at] == ' ' &&
           std::isxdigit(static_cast<unsigned char>(line[at + 1])) &&
           std::isxdigit(static_cast<unsigned char>(line[at + 2])) &&
           (at + 3 == line.size() || line[at + 3] == ' ')) {
        if (!bytes.empty())
            bytes += ' ';
        bytes.append(line, at + 1, 2);
        at += 3;
    }
    return bytes;
}

} // namespace krqx::testsupport
