#include "tools/contents/FactoryContentsPlan.h"

#include "cma/model/arpeggio/ArpeggioParamSpecs.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "contsrv/content/ContentNaming.h"
#include "contsrv/content/VoiceNumbers.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace FactoryContents {

namespace {

using Banks = CMA_vst_rack_qx::MultiParameterModel;
using namespace ContSrv_vst_rack_qx;

// Rows of the voice bank table that hold preset voices: preset banks 1 to 8, GM, GM drum and
// preset drum. The others are the user banks and the mixing voices.
constexpr unsigned int presetBankRows[] = {0, 1, 2, 3, 4, 5, 6, 7, 11, 12, 13};

// The user banks, as the content service keeps a voice slot for each of their programs.
struct UserBank {
    VoiceNumberRange range;
    VoiceShape shape;
};
constexpr UserBank userBanks[] = {{VoiceRange_Bank1, VoiceShape::Normal},
                                  {VoiceRange_Bank2, VoiceShape::Normal},
                                  {VoiceRange_Bank3, VoiceShape::Normal},
                                  {VoiceRange_Drum, VoiceShape::Drum}};

// Voice data files beyond the banks: the mixing voices of parts 1 to 8 of the first initial
// multi template, with the shapes the factory set has besides its bank voices.
constexpr VoiceShape extraVoiceShapes[] = {
    VoiceShape::Normal,
    VoiceShape::Drum,
    VoiceShape::NormalWithoutAudition,
    VoiceShape::NormalWithoutAudition,
    VoiceShape::NormalWithoutAudition,
    VoiceShape::NormalWithoutAudition,
    VoiceShape::NormalWithoutAudition,
    VoiceShape::NormalWithoutAudition,
};

constexpr unsigned int presetMultiTemplateSum = 384;
constexpr unsigned int initialMultiTemplateSum = 32;
// Waveforms 0 to 2670: the highest preset wave number that older voices are converted to.
constexpr unsigned int presetWaveformSum = 2671;

// Category codes of contents without a category: arpeggio category and sub-category
// "No Assign" (17 and 15), waveform category "--" (0).
constexpr unsigned int arpeggioNoCategory = 17;
constexpr unsigned int arpeggioNoSubCategory = 15;
constexpr unsigned int noSecondCategory = 0xFFFFFFFFu;

std::string numbered(const char* format, unsigned int number) {
    char text[32];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

bool isDrumRow(unsigned int row) {
    return std::find(std::begin(Banks::drumBankSelIndx), std::end(Banks::drumBankSelIndx), row) !=
           std::end(Banks::drumBankSelIndx);
}

unsigned int bankVoiceNumber(unsigned int row, unsigned int program) {
    return (unsigned{Banks::voiceBankSelTable[row][0]} << 16) |
           (unsigned{Banks::voiceBankSelTable[row][1]} << 8) | program;
}

// Names each voice by its kind, counting the normal and the drum voices apart.
void nameVoices(std::vector<Voice>& voices, const char* normalFormat, const char* drumFormat) {
    unsigned int normals = 0;
    unsigned int drums = 0;
    for (Voice& voice : voices) {
        voice.name = voice.shape == VoiceShape::Drum ? numbered(drumFormat, ++drums)
                                                     : numbered(normalFormat, ++normals);
    }
}

std::vector<MultiTemplate> multiTemplates(unsigned int count, const char* format) {
    std::vector<MultiTemplate> templates;
    for (unsigned int n = 0; n < count; ++n) {
        templates.push_back({n, numbered(format, n + 1)});
    }
    return templates;
}

std::vector<ListedContent> listed(unsigned int first, unsigned int count, const char* format,
                                  unsigned int category, unsigned int subCategory) {
    std::vector<ListedContent> contents;
    for (unsigned int n = first; n < first + count; ++n) {
        std::string name = numbered(format, n);
        addCategoryPrefix(name, category, subCategory, noSecondCategory, 0);
        contents.push_back({n, name});
    }
    return contents;
}

} // namespace

std::vector<Voice> presetVoices() {
    std::vector<Voice> voices;
    for (unsigned int row : presetBankRows) {
        const VoiceShape shape = isDrumRow(row) ? VoiceShape::Drum : VoiceShape::Normal;
        for (unsigned int program = 0; program < Banks::voiceProgramNumberSum[row]; ++program) {
            voices.push_back({bankVoiceNumber(row, program), shape, {}});
        }
    }
    const VoiceOffsets firstInitialMulti = voiceOffsetsForInitialMulti(0);
    unsigned int part = 0;
    for (VoiceShape shape : extraVoiceShapes) {
        const unsigned int alias = VoiceRange_CurrentMixing.first + part++;
        voices.push_back({resolveVoiceAlias(firstInitialMulti, alias), shape, {}});
    }
    nameVoices(voices, "Voice %04u", "Drum Kit %02u");
    return voices;
}

std::vector<Voice> userVoices() {
    std::vector<Voice> voices;
    for (const UserBank& bank : userBanks) {
        for (unsigned int number = bank.range.first; number <= bank.range.last; ++number) {
            voices.push_back({number, bank.shape, {}});
        }
    }
    nameVoices(voices, "User Voice %03u", "User Drum %02u");
    return voices;
}

std::vector<MultiTemplate> presetMultiTemplates() {
    return multiTemplates(presetMultiTemplateSum, "Template %03u");
}

std::vector<MultiTemplate> initialMultiTemplates() {
    return multiTemplates(initialMultiTemplateSum, "Init Template %02u");
}

std::vector<ListedContent> presetArpeggios() {
    // Every arpeggio type an arpeggio part can select: "Assign Type" 1 up to its maximum.
    const unsigned int arpeggioTypes = CMA_vst_rack_qx::normalArpeggioPartParam16Spec[0].maximum;
    return listed(1, arpeggioTypes, "Arpeggio %04u", arpeggioNoCategory, arpeggioNoSubCategory);
}

std::vector<ListedContent> presetWaveforms() {
    return listed(0, presetWaveformSum, "Waveform %04u", 0, 0);
}

} // namespace FactoryContents
