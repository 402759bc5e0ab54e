#include "console/libraries/LibraryTables.h"

#include <array>
#include <cstdio>

namespace LibraryTables {

namespace {

constexpr VoiceBankInfo kVoiceBanks[kVoiceBankCount] = {
    {"Normal Preset 1", "PR1", 63, 0, false, false},
    {"Normal Preset 2", "PR2", 63, 1, false, false},
    {"Normal Preset 3", "PR3", 63, 2, false, false},
    {"Normal Preset 4", "PR4", 63, 3, false, false},
    {"Normal Preset 5", "PR5", 63, 4, false, false},
    {"Normal Preset 6", "PR6", 63, 5, false, false},
    {"Normal Preset 7", "PR7", 63, 6, false, false},
    {"Normal Preset 8", "PR8", 63, 7, false, false},
    {"Normal User 1", "US1", 63, 8, false, true},
    {"Normal User 2", "US2", 63, 9, false, true},
    {"Normal User 3", "US3", 63, 10, false, true},
    {"Normal GM", "GM", 0, 0, false, false},
    {"Drum GM", "GD", 127, 0, true, false},
    {"Drum Preset", "PD", 63, 32, true, false},
    {"Drum User", "UD", 63, 40, true, true},
    {"Mixing", "MV", 63, 60, false, true},
};

constexpr const char* kVoiceCategoryMedium[] = {
    "Piano", "Keys",  "Organ", "Guitar", "Bass",  "String", "Brass",  "SaxWW",    "SynLd",
    "Pads",  "SyCmp", "CPerc", "Dr/Pc",  "S.EFX", "M.EFX",  "Ethnic", "No Assign"};
constexpr const char* kVoiceCategoryShort[] = {"Pn", "Kb", "Or", "Gt", "Bs", "St", "Br", "SW", "Ld",
                                               "Pd", "Sc", "Cp", "Dr", "Se", "Me", "Et", ""};
constexpr const char* kArpeggioBank[] = {"Preset", "User"};
constexpr const char* kArpeggioCategory[] = {"ApKb",  "Organ", "GtPl",  "GtMG",  "Bass", "BaMG",
                                             "Strng", "Brass", "RdPp",  "Lead",  "PdMe", "CPrc",
                                             "DrPc",  "Seq",   "Chord", "Hybrd", "Cntr", "NoAsg"};
constexpr const char* kArpeggioSubCategory[] = {"Rock", "R&B",   "Elect", "Jazz",  "World", "Genrl",
                                                "Comb", "Zone",  "Z.Pad", "Filtr", "Exprs", "Pan",
                                                "Mod",  "Pbend", "Asign", "NoAsg"};
constexpr const char* kWaveBank[] = {"Preset", "User Wave"};
constexpr const char* kWaveCategory[] = {"--", "Ap", "Ep", "Kb", "Cp", "Or", "Gt", "Ba", "St",
                                         "Br", "Rd", "Pi", "Vo", "Wv", "Me", "Se", "Pc", "Dr"};
constexpr const char* kMultiBank[] = {"Preset 1", "Preset 2", "Preset 3"};
constexpr const char* kPhraseCategory[] = {"--", "Ap", "Ba", "Br", "Co", "Cp", "Dr", "Ep",
                                           "Gt", "Kb", "Ld", "Me", "Or", "Pc", "Pd", "Ph",
                                           "Pk", "Rd", "Rp", "Sc", "Se", "St", "Ww", "Cd"};

struct ListTable {
    const char* const* names;
    unsigned int count;
};

template <std::size_t N> constexpr ListTable table(const char* const (&names)[N]) {
    return {names, static_cast<unsigned int>(N)};
}

constexpr ListTable kLists[] = {
    table(kVoiceCategoryMedium), table(kVoiceCategoryShort),  table(kArpeggioBank),
    table(kArpeggioCategory),    table(kArpeggioSubCategory), table(kWaveBank),
    table(kWaveCategory),        table(kMultiBank),           table(kPhraseCategory),
};

// The instrument's own phrase labels are not ours to give: the phrases are spread over the 23
// categories in number order and labelled by number, except the few labels the editor's
// documentation names.
constexpr unsigned int kPhraseCategories = 23;
constexpr std::size_t kPhraseNameSize = 10; // "NN:" + up to six characters + NUL

struct NamedPhrase {
    unsigned int category;
    unsigned int place; // 0-based within the category
    const char* label;
};
constexpr NamedPhrase kNamedPhrases[] = {{1, 0, "Balld1"}, {6, 0, "Funk1"}, {23, 3, "sus4"}};

using PhraseNames = std::array<std::array<char, kPhraseNameSize>, kPhraseCount>;

PhraseNames makePhraseNames() {
    PhraseNames names{};
    const unsigned int perCategory = kPhraseCount / kPhraseCategories;
    const unsigned int larger = kPhraseCount % kPhraseCategories;
    unsigned int index = 0;
    for (unsigned int category = 1; category <= kPhraseCategories; ++category) {
        const unsigned int size = perCategory + (category <= larger ? 1 : 0);
        for (unsigned int place = 0; place < size; ++place, ++index) {
            const char* label = nullptr;
            for (const NamedPhrase& named : kNamedPhrases)
                if (named.category == category && named.place == place)
                    label = named.label;
            if (label)
                std::snprintf(names[index].data(), kPhraseNameSize, "%02u:%s", category, label);
            else
                std::snprintf(names[index].data(), kPhraseNameSize, "%02u:Phr%u", category,
                              index + 1);
        }
    }
    return names;
}

} // namespace

const VoiceBankInfo* voiceBank(unsigned int bank) {
    return bank < kVoiceBankCount ? &kVoiceBanks[bank] : nullptr;
}

bool voiceBankFromMsbLsb(unsigned int msb, unsigned int lsb, unsigned int& bank) {
    for (unsigned int i = 0; i < kVoiceBankCount; ++i) {
        if (kVoiceBanks[i].msb == msb && kVoiceBanks[i].lsb == lsb) {
            bank = i;
            return true;
        }
    }
    return false;
}

const char* name(List list, unsigned int index) {
    const ListTable& table = kLists[list];
    return index < table.count ? table.names[index] : nullptr;
}

const char* phraseName(unsigned int number) {
    static const PhraseNames names = makePhraseNames();
    return number >= 1 && number <= kPhraseCount ? names[number - 1].data() : nullptr;
}

} // namespace LibraryTables
