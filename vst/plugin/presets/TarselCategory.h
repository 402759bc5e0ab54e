#pragma once

#include <array>
#include <string_view>
#include <vector>

// The host family's musical vocabulary, one list of categories for each of the synthesizer's
// voice categories. A list's first entry has no keywords: it is what a search falls back to.
namespace Steinberg::Vst::Tarsel {

using KeyWords = std::vector<std::string_view>;

struct Instrument {
    std::string_view name;
    std::string_view character;
    KeyWords keyWords;
};
// Empty where a synthesizer sub-category has no mapping.
using InstrumentList = std::vector<Instrument>;

inline constexpr int kSubCategories = 6;

struct Category {
    std::string_view name;
    // Indexed by the synthesizer's sub-category.
    std::array<InstrumentList, kSubCategories> instruments;
    KeyWords keyWords;
};
using CategoryList = std::vector<Category>;

inline constexpr int kSynthCategories = 17;

// Indexed by the synthesizer's category.
const std::array<CategoryList, kSynthCategories>& categoryArray();

// 0 when a non-empty keyword of the list occurs in text (case-sensitive), 1 otherwise and for
// no list.
int searchKeyWords(const KeyWords* keyWords, std::string_view text);
// The index of the first entry whose keywords occur in text when useKeyWords is set; 0 when
// none does, when it is not set, or for no list.
int searchCategoryIndex(const CategoryList* list, std::string_view text, bool useKeyWords);
int searchSubCategoryIndex(const InstrumentList* list, std::string_view text, bool useKeyWords);

} // namespace Steinberg::Vst::Tarsel
