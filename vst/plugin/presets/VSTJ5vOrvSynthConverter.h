#pragma once

#include <string>

namespace Steinberg::Vst {

// The synthesizer's voice category and sub-category, by name, turned into the host family's
// musical category, instrument and character; with keywords on, words in the voice's name refine
// them (an organ voice named "Accordion ..." becomes an accordion).
class VSTJ5vOrvSynthConverter {
public:
    VSTJ5vOrvSynthConverter(std::string voiceName, std::string category, std::string subCategory,
                            bool useKeyWords);
    virtual ~VSTJ5vOrvSynthConverter() = default;

    // 0 when all three were found; 1 when the names are not the synthesizer's (all three stay
    // empty) or the sub-category has no mapping (the musical category is kept).
    int result() const { return result_; }
    const std::string& musicalCategory() const { return musicalCategory_; }
    const std::string& instrument() const { return instrument_; }
    const std::string& character() const { return character_; }

    // The synthesizer's names: 17 categories of six sub-categories each, empty where a category
    // has fewer; null outside.
    static const char* voiceCategoryName(int category);
    static const char* voiceSubCategoryName(int category, int subCategory);

private:
    int convertCategoryName();

    std::string voiceName_;
    std::string category_;
    std::string subCategory_;
    bool useKeyWords_;
    std::string musicalCategory_;
    std::string instrument_;
    std::string character_;
    int result_;
};

} // namespace Steinberg::Vst
