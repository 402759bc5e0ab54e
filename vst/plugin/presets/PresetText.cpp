#include "vst/plugin/presets/PresetText.h"

#include <array>

namespace PresetText {

namespace {

constexpr std::string_view kPlaceholder = "REPLACE_CHARACTER";

struct AttributeLine {
    std::string_view id;
    // Null where the value varies: the line then holds the placeholder.
    const char* fixedValue;
    std::string_view type;
    std::string_view flags;
};

constexpr std::string_view kString = "string";
constexpr std::string_view kWriteProtected = "writeProtected";

constexpr std::array<AttributeLine, 11> kLines = {{
    {"FileType", "VST3 Preset", kString, kWriteProtected},
    {"MediaRating", "3", "int", ""},
    {"MediaType", "VstPreset", kString, kWriteProtected},
    {"PlugInCategory", "Instrument|External|OnlyRT|DSPBased", kString, kWriteProtected},
    {"PlugInName", nullptr, kString, kWriteProtected},
    {"MusicalInstrument", nullptr, kString, kWriteProtected},
    {"MusicalCharacter", nullptr, kString, kWriteProtected},
    {"PlugInVendor", nullptr, kString, kWriteProtected},
    {"MusicalCategory", nullptr, kString, kWriteProtected},
    {"MusicalMidiInstrument", nullptr, kString, kWriteProtected},
    {"VST3UniqueID", nullptr, kString, kWriteProtected},
}};

std::string lineText(const AttributeLine& line) {
    std::string text = "\t<Attribute id=\"";
    text += line.id;
    text += "\" value=\"";
    text += line.fixedValue ? std::string_view(line.fixedValue) : kPlaceholder;
    text += "\" type=\"";
    text += line.type;
    text += "\" flags=\"";
    text += line.flags;
    text += "\"/>\n";
    return text;
}

} // namespace

int searchNotFilenameLang(std::string_view text) {
    for (char c : kNotFileNameCharacters)
        if (const auto at = text.find(c); at != std::string_view::npos)
            return static_cast<int>(at);
    return -1;
}

std::string changeNotFileNameLang(std::string_view text) {
    std::string name(text);
    for (char& c : name)
        if (kNotFileNameCharacters.find(c) != std::string_view::npos)
            c = '_';
    return name;
}

int replaceString(std::string& text, std::string_view needle, std::string_view replacement) {
    const auto at = needle.empty() ? std::string::npos : text.find(needle);
    if (at == std::string::npos)
        return 1;
    text.replace(at, needle.size(), replacement);
    return 0;
}

std::string metaInfo(const MetaValues& values) {
    const std::string instrument = values.musicalCategory + "|" + values.instrument;
    // The varying values in line order.
    const std::array<const std::string*, 7> varying = {
        &values.plugInName,      &instrument,        &values.character, &values.vendor,
        &values.musicalCategory, &values.plugInName, &values.uniqueId};
    std::string xml = "<?xml version=\"1.0\" encoding=\"US-ASCII\"?>\n<MetaInfo>\n";
    std::size_t next = 0;
    for (const AttributeLine& line : kLines) {
        std::string text = lineText(line);
        if (!line.fixedValue)
            replaceString(text, kPlaceholder, *varying[next++]);
        xml += text;
    }
    xml += "</MetaInfo>";
    return xml;
}

} // namespace PresetText
