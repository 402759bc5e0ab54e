#include "vst/plugin/presets/VSTJ5vOrvSynthConverter.h"

#include "vst/plugin/presets/TarselCategory.h"

namespace Steinberg::Vst {

namespace {

using Tarsel::kSubCategories;
using Tarsel::kSynthCategories;

// The instrument's own category names, as the editor shows them (the plug-in links none of the
// editor, so it keeps the copy it compares the bridge's names against).
constexpr const char* kVoiceCategoryName[kSynthCategories] = {"Acoustic Piano",
                                                              "Keyboard",
                                                              "Organ",
                                                              "Guitar",
                                                              "Bass",
                                                              "Strings",
                                                              "Brass",
                                                              "Sax / Woodwind",
                                                              "Synth Lead",
                                                              "SynthPad/Choir",
                                                              "Synth Comp",
                                                              "Chromatic Percussion",
                                                              "Drum / Percussion",
                                                              "Sound Effect",
                                                              "Musical Effect",
                                                              "Ethnic",
                                                              "No Assign"};

constexpr const char* kVoiceSubCategoryName[kSynthCategories][kSubCategories] = {
    {"Acoustic", "Layer", "Modern", "Vintage", "Arpeggio", "No Assign"},
    {"Electric Piano", "FM Piano", "Clavi", "Synth", "Arpeggio", "No Assign"},
    {"Tone Wheel", "Combo", "Pipe", "Synth", "Arpeggio", "No Assign"},
    {"Acoustic", "Electric Clean", "Electric Distortion", "Synth", "Arpeggio", "No Assign"},
    {"Acoustic", "Electric", "Synth", "Arpeggio", "No Assign", ""},
    {"Solo", "Ensemble", "Pizzicato", "Synth", "Arpeggio", "No Assign"},
    {"Solo", "Brass Ensemble", "Orchestra", "Synth", "Arpeggio", "No Assign"},
    {"Saxophone", "Flute", "Woodwind", "Reed / Pipe", "Arpeggio", "No Assign"},
    {"Analog", "Digital", "Hip Hop", "Dance", "Arpeggio", "No Assign"},
    {"Analog", "Warm", "Bright", "Choir", "Arpeggio", "No Assign"},
    {"Analog", "Digital", "Fade", "Hook", "Arpeggio", "No Assign"},
    {"Mallet Percussion", "Bell", "Synth Bell", "Pitched Drum", "Arpeggio", "No Assign"},
    {"Drums", "Percussion", "Synth", "Arpeggio", "No Assign", ""},
    {"Moving", "Ambient", "Nature", "Sci-Fi", "Arpeggio", "No Assign"},
    {"Moving", "Ambient", "Sweep", "Hit", "Arpeggio", "No Assign"},
    {"Bowed", "Plucked", "Struck", "Blown", "Arpeggio", "No Assign"},
    {"No Assign", "", "", "", "", ""}};

} // namespace

const char* VSTJ5vOrvSynthConverter::voiceCategoryName(int category) {
    return category >= 0 && category < kSynthCategories ? kVoiceCategoryName[category] : nullptr;
}

const char* VSTJ5vOrvSynthConverter::voiceSubCategoryName(int category, int subCategory) {
    return category >= 0 && category < kSynthCategories && subCategory >= 0 &&
                   subCategory < kSubCategories
               ? kVoiceSubCategoryName[category][subCategory]
               : nullptr;
}

VSTJ5vOrvSynthConverter::VSTJ5vOrvSynthConverter(std::string voiceName, std::string category,
                                                 std::string subCategory, bool useKeyWords)
    : voiceName_(std::move(voiceName)), category_(std::move(category)),
      subCategory_(std::move(subCategory)), useKeyWords_(useKeyWords) {
    result_ = convertCategoryName();
}

int VSTJ5vOrvSynthConverter::convertCategoryName() {
    int category = 0;
    while (category < kSynthCategories && category_ != kVoiceCategoryName[category])
        ++category;
    if (category == kSynthCategories)
        return 1;
    int sub = 0;
    while (sub < kSubCategories && subCategory_ != kVoiceSubCategoryName[category][sub])
        ++sub;
    if (sub == kSubCategories)
        return 1;

    const Tarsel::CategoryList& list = Tarsel::categoryArray()[category];
    const Tarsel::Category& entry =
        list[Tarsel::searchCategoryIndex(&list, voiceName_, useKeyWords_)];
    musicalCategory_ = entry.name;
    const Tarsel::InstrumentList& instruments = entry.instruments[sub];
    if (instruments.empty())
        return 1;
    const Tarsel::Instrument& row =
        instruments[Tarsel::searchSubCategoryIndex(&instruments, voiceName_, useKeyWords_)];
    instrument_ = row.name;
    character_ = row.character;
    return 0;
}

} // namespace Steinberg::Vst
