#pragma once

#include "console/types/VoiceBank.h"

// The library panels' constant names: voice banks with their bank selects, the category and
// bank names of each library, and the preset phrases. Each table is kept here once, so real
// data can replace the numbered phrase labels.
namespace LibraryTables {

inline constexpr unsigned int kVoiceBankCount = 16;
inline constexpr unsigned int kPhraseCount = 285;

struct VoiceBankInfo {
    const char* name;
    const char* shortName;
    unsigned int msb;
    unsigned int lsb;
    bool drum;
    bool canStore;
};

// Bank 0 to 15; null outside.
const VoiceBankInfo* voiceBank(unsigned int bank);
// The bank a bank select names; false (bank untouched) for a pair that names none.
bool voiceBankFromMsbLsb(unsigned int msb, unsigned int lsb, unsigned int& bank);

// The named lists; each lookup answers null outside its range.
enum List {
    VoiceCategoryMedium,
    VoiceCategoryShort,
    ArpeggioBank,
    ArpeggioCategory,
    ArpeggioSubCategory,
    WaveBank,
    WaveCategory,
    MultiBank,
    PhraseCategory,
};
const char* name(List list, unsigned int index);

// Preset phrase 1 to 285: "NN:label" with NN its category; null outside.
const char* phraseName(unsigned int number);

} // namespace LibraryTables
