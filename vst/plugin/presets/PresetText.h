#pragma once

#include <string>
#include <string_view>

// The texts of a preset file: its file name from a voice name, and its XML meta information.
namespace PresetText {

// The characters no file name of a preset may hold, in the order they are searched.
inline constexpr std::string_view kNotFileNameCharacters = "\\/,:*?\"<>|";

// The position of the first occurrence of the first of those characters that occurs (in the
// list's order, not the text's); -1 when none does.
int searchNotFilenameLang(std::string_view text);
// Every such character becomes "_".
std::string changeNotFileNameLang(std::string_view text);

// 0 when the first occurrence of needle was replaced, 1 when it does not occur (or is empty).
int replaceString(std::string& text, std::string_view needle, std::string_view replacement);

struct MetaValues {
    std::string musicalCategory;
    std::string instrument;
    std::string character;
    std::string vendor;
    std::string plugInName;
    // The component's class id as 32 upper-case hexadecimal digits.
    std::string uniqueId;
};
// The meta information: the XML declaration, <MetaInfo>, one attribute line each (a tab, then
// id, value, type, flags) and </MetaInfo> with no line feed after it. Values go in as they
// are; the category tables already escape what XML needs.
std::string metaInfo(const MetaValues& values);

} // namespace PresetText
