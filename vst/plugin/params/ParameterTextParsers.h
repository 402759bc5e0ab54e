#pragma once

#include "platform/vst3/abi/VstTypes.h"

#include <optional>
#include <string_view>

// Texts a host user types for a parameter, read as the number the parameter adds its offset to.
// The UTF-16 text is narrowed to ASCII, at most 256 characters; an empty text fails.
namespace ParameterTextParsers {

// An optional "+" or "-", then nothing below "0" in ASCII; the leading decimal value.
std::optional<int> parsePlusMinusValue(const Steinberg::char16* text);
// "C" or "c" is 0; "L"/"l" then a number n other than 0 is -n, "R"/"r" then n is +n.
std::optional<int> parseLRPanValue(const Steinberg::char16* text);
// Not empty, and no character below "0" in ASCII.
bool isNumber(std::string_view text);

} // namespace ParameterTextParsers
