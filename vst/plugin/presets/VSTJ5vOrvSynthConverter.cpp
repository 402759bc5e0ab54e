/*
 * Turns a voice's category and sub-category names into a musical category, instrument and
 * character, all within the constructor. The two names are matched exactly against the
 * synthesizer's tables, which gives two indexes. These pick the lists in Tarsel::categoryArray(),
 * and the voice's own name then picks an entry within each list.
 */
#include "vst/plugin/presets/VSTJ5vOrvSynthConverter.h"

#include "console/vocabulary/VoiceCategoryNames.h"
#include "vst/plugin/presets/TarselCategory.h"

namespace Steinberg::Vst {

namespace {

using Tarsel::kSubCategories;
using Tarsel::kSynthCategories;

using VoiceCategoryNames::kVoiceCategoryName;
using VoiceCategoryNames::kVoiceSubCategoryName;
// convertCategoryName uses the same two indexes for the name tables and for the Tarsel arrays, so
// their sizes must agree.
static_assert(VoiceCategoryNames::kCategoryCount == kSynthCategories &&
              VoiceCategoryNames::kSubCategoryCount == kSubCategories);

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

    // With keywords off, or with no keyword found, the search gives 0 and the first entry is
    // taken, so a category's list must never be empty.
    const Tarsel::CategoryList& list = Tarsel::categoryArray()[category];
    const Tarsel::Category& entry =
        list[Tarsel::searchCategoryIndex(&list, voiceName_, useKeyWords_)];
    // Stored before the instruments are looked at, so it is kept when the return of 1 below leaves
    // instrument and character empty.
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
