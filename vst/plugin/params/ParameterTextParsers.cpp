#include "vst/plugin/params/ParameterTextParsers.h"

#include <cstdlib>
#include <string>

namespace ParameterTextParsers {

namespace {

constexpr std::size_t kMaxCharacters = 256;

// Units beyond ASCII are kept as a byte that is not a digit, so that they fail the checks.
std::string narrowed(const Steinberg::char16* text) {
    std::string ascii;
    for (std::size_t i = 0; text && text[i] && i < kMaxCharacters; ++i)
        ascii += text[i] < 0x80 ? static_cast<char>(text[i]) : '\x7F';
    return ascii;
}

int clampedNumber(const std::string& digits) {
    // strtol saturates where atoi's overflow is undefined; the parameter's range refuses it.
    const long n = std::strtol(digits.c_str(), nullptr, 10);
    return n > 1'000'000'000    ? 1'000'000'000
           : n < -1'000'000'000 ? -1'000'000'000
                                : static_cast<int>(n);
}

} // namespace

bool isNumber(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : text)
        if (static_cast<unsigned char>(c) < '0')
            return false;
    return true;
}

std::optional<int> parsePlusMinusValue(const Steinberg::char16* text) {
    const std::string ascii = narrowed(text);
    if (ascii.empty())
        return std::nullopt;
    const std::size_t start = ascii[0] == '+' || ascii[0] == '-' ? 1 : 0;
    for (std::size_t i = start; i < ascii.size(); ++i)
        if (static_cast<unsigned char>(ascii[i]) < '0')
            return std::nullopt;
    return clampedNumber(ascii);
}

std::optional<int> parseLRPanValue(const Steinberg::char16* text) {
    const std::string ascii = narrowed(text);
    if (ascii == "C" || ascii == "c")
        return 0;
    if (ascii.size() < 2)
        return std::nullopt;
    const char side = ascii[0];
    const int sign = side == 'L' || side == 'l' ? -1 : side == 'R' || side == 'r' ? 1 : 0;
    const std::string rest = ascii.substr(1);
    if (sign == 0 || !isNumber(rest))
        return std::nullopt;
    const int n = clampedNumber(rest);
    if (n == 0)
        return std::nullopt;
    return sign * n;
}

} // namespace ParameterTextParsers
