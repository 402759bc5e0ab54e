#include "contsrv/content/ContentNaming.h"

#include <cstdio>
#include <cstdlib>

namespace ContSrv_vst_rack_qx {

namespace {

enum class NumberForm { None, Decimal3, Decimal4, Hex6, Fixed };

struct TypeRow {
    char const* subdirectory;
    char const* configuration;
    char const* extension;
    NumberForm form;
    char const* stem; // text after the number, or the whole fixed name
};

// Rows for the types 1 to 22, in type order.
const TypeRow typeRows[] = {
    {"template/", "template.cfg", ".mlt", NumberForm::Decimal3, "-Template"},
    {"master/", "master.cfg", ".mst", NumberForm::Decimal3, "-Master"},
    {"performance/", "performance.cfg", ".pfm", NumberForm::Decimal3, "-Performance"},
    {"voice/", "voice.cfg", ".vce", NumberForm::Hex6, "-Voice"},
    {"waveform/", "waveform.cfg", ".wfm", NumberForm::Decimal4, "-Waveform"},
    {"arpeggio/", "arpeggio.cfg", ".arp", NumberForm::Decimal3, "-Arpeggio"},
    {"pattern/", "pattern.cfg", ".ptn", NumberForm::Decimal3, "-Pattern"},
    {"song/", "song.cfg", ".sng", NumberForm::Decimal3, "-Song"},
    {"waveform/", "waveform.cfg", ".wfm", NumberForm::None, nullptr},
    {"arpeggio/", "arpeggio.cfg", ".arp", NumberForm::None, nullptr},
    {"song/", "song.cfg", ".sng", NumberForm::None, nullptr},
    {"pattern/", "pattern.cfg", ".ptn", NumberForm::None, nullptr},
    {"", "", "", NumberForm::Fixed, "system.sys"},
    {"", "", "", NumberForm::Fixed, "favorite.fvt"},
    {"", "", "", NumberForm::Fixed, "songchain.sch"},
    {"pattern/", "", ".pch", NumberForm::Decimal3, "-Pattern"},
    {"pattern/", "", ".pmt", NumberForm::Decimal3, "-Pattern"},
    {"song/", "", ".smt", NumberForm::Decimal3, "-Song"},
    {"", "", ".wim", NumberForm::Decimal4, "-Waveform"},
    {"song/", "", ".smt", NumberForm::None, nullptr},
    {"template/", "template.cfg", ".mlt", NumberForm::None, nullptr},
    {"inittemplate/", "inittemplate.cfg", ".mlt", NumberForm::None, nullptr},
};

constexpr unsigned int typeRowCount = sizeof(typeRows) / sizeof(typeRows[0]);

const TypeRow* rowOf(_ContType type) {
    if (type < 1 || type > typeRowCount) {
        return nullptr;
    }
    return &typeRows[type - 1];
}

bool inRange(unsigned int number, unsigned int first, unsigned int last) {
    return number >= first && number <= last;
}

} // namespace

char const* dataFileExtensionOf(_ContType type) {
    const TypeRow* row = rowOf(type);
    return row ? row->extension : "";
}

char const* subDirectoryNameOf(_ContType type) {
    const TypeRow* row = rowOf(type);
    return row ? row->subdirectory : "";
}

char const* configurationNameOf(_ContType type) {
    const TypeRow* row = rowOf(type);
    return row ? row->configuration : "";
}

_ContSrvResult makeDataFilename(_ContType type, unsigned int number, std::string& name) {
    if (type < 1 || type > 19) {
        return ContSrvResult_BadArgument;
    }
    const TypeRow& row = typeRows[type - 1];
    char buffer[64];
    switch (row.form) {
    case NumberForm::None:
        return ContSrvResult_BadArgument;
    case NumberForm::Fixed:
        name = row.stem;
        return ContSrvResult_Success;
    case NumberForm::Decimal3:
        std::snprintf(buffer, sizeof buffer, "%03d%s%s", static_cast<int>(number), row.stem,
                      row.extension);
        break;
    case NumberForm::Decimal4:
        std::snprintf(buffer, sizeof buffer, "%04d%s%s", static_cast<int>(number), row.stem,
                      row.extension);
        break;
    case NumberForm::Hex6:
        std::snprintf(buffer, sizeof buffer, "%06X%s%s", number, row.stem, row.extension);
        break;
    }
    name = buffer;
    return ContSrvResult_Success;
}

unsigned int contentNumberFromFilename(_ContType type, char const* name) {
    if (name == nullptr) {
        return ContentNumber_Void;
    }
    switch (type) {
    case ContType_MultiTemplate:
    case ContType_Master:
    case ContType_Performance:
    case ContType_Waveform:
    case ContType_Arpeggio:
    case ContType_Pattern:
    case ContType_Song:
    case ContType_PatternChain:
    case ContType_PatternMulti:
    case ContType_SongMulti:
    case ContType_WaveImage:
        return static_cast<unsigned int>(std::atoi(name));
    case ContType_Voice: {
        // Six digits as the service writes them; a shorter name ends at its terminator.
        unsigned int number = 0;
        for (int i = 0; i < 6 && name[i] != '\0'; ++i) {
            const unsigned int code = static_cast<unsigned char>(name[i]);
            number = number * 16 + (code > '9' ? code - 55 : code - 48);
        }
        return number;
    }
    default:
        return ContentNumber_Void;
    }
}

char const* emptyContentName(_ContType type, unsigned int number) {
    switch (type) {
    case ContType_MultiTemplate:
        return "Initialized Multi";
    case ContType_Master:
        return "Initialized Master";
    case ContType_Performance:
        return "112:InitializedPerform";
    case ContType_Waveform:
        return "0:";
    case ContType_Arpeggio:
        return "287:";
    case ContType_Voice:
        if (inRange(number, 0x3F2800, 0x3F281F)) {
            return "256:256:Initialized Drum";
        }
        if (inRange(number, 0x3F0800, 0x3F087F) || inRange(number, 0x3F0900, 0x3F097F) ||
            inRange(number, 0x3F0A00, 0x3F0A7F) || inRange(number, 0x3F3200, 0x3F327F) ||
            inRange(number, 0x3F3C00, 0x3F3C0F) || inRange(number, 0x3F8000, 0x3FFFFF)) {
            return "256:256:Initialized Voice";
        }
        return "256:256:";
    default:
        return "";
    }
}

void addCategoryPrefix(std::string& name, unsigned int main1, unsigned int sub1, unsigned int main2,
                       unsigned int sub2) {
    auto code = [](unsigned int main, unsigned int sub) {
        return std::to_string(main * 16u + (sub == 0xFFFFFFFFu ? 0u : sub)) + ":";
    };
    std::string prefix = code(main1, sub1);
    if (main2 != 0xFFFFFFFFu) {
        prefix += code(main2, sub2);
    }
    const std::size_t colon = name.rfind(':');
    name = prefix + (colon == std::string::npos ? name : name.substr(colon + 1));
}

unsigned int contentsCapacityOf(_ContType type) {
    if (type >= 1 && type <= 5) {
        return 5120;
    }
    if (type >= 6 && type <= 8) {
        return 1024;
    }
    return 0;
}

unsigned int mixingVoiceCapacityOf(_ContType type) {
    return (type == ContType_MultiTemplate || type == ContType_Pattern || type == ContType_Song)
               ? 16
               : 256;
}

unsigned int sampleVoiceCapacityOf(_ContType type) {
    return (type == ContType_Pattern || type == ContType_Song) ? 128 : 1024;
}

} // namespace ContSrv_vst_rack_qx
