#include "vst/plugin/presets/TarselCategory.h"

namespace Steinberg::Vst::Tarsel {

namespace {

using L = InstrumentList;

// A sub-category of one plain row.
L one(std::string_view instrument, std::string_view character = {}) {
    return {{instrument, character, {}}};
}

const L kOther = one("Other");
const L kNone = {};

const KeyWords kWoodwindKeys[] = {{"Oboe"}, {"Bassoon", "Fagotto"}, {"Clarinet"}, {"English Horn"}};

L woodwinds(bool withHarmonica) {
    L list{{"Other", {}, {}},
           {"Oboe", {}, kWoodwindKeys[0]},
           {"Bassoon", {}, kWoodwindKeys[1]},
           {"Clarinet", {}, kWoodwindKeys[2]},
           {"Engl. Horn", {}, kWoodwindKeys[3]}};
    if (withHarmonica)
        list.push_back({"Harmonica", {}, {"Harmonica"}});
    return list;
}

// A category whose keyword entries share its sub-category table.
CategoryList withAlternatives(Category main,
                              std::vector<std::pair<std::string_view, KeyWords>> more) {
    CategoryList list{main};
    for (auto& [name, keys] : more)
        list.push_back({name, main.instruments, keys});
    return list;
}

std::array<CategoryList, kSynthCategories> makeTable() {
    return {{
        // 0 Acoustic Piano
        {{"Piano",
          {one("A. Piano", "Acoustic"), one("Other", "Layer"), kOther,
           L{{"E. Grand", {}, {}}, {"A. Piano", "Acoustic", {"CP"}}}, kOther, kOther},
          {}}},
        // 1 Keyboard
        {{"Keyboard",
          {one("E. Piano", "Electric"), one("E. Piano", "Electric"),
           L{{"Clavi", {}, {}}, {"Harpsichord", {}, {"psicohord"}}}, kOther, kOther, kOther},
          {}}},
        // 2 Organ
        withAlternatives(
            {"Organ",
             {one("Electric"), one("Electric"),
              L{{"Pipe", {}, {}}, {"Accordion", {}, {"Accordion"}}}, kOther, kOther, kNone},
             {}},
            {{"Accordion", {"Accordion"}}}),
        // 3 Guitar
        {{"Guitar/Plucked",
          {one("A. Guitar", "Acoustic"), one("E. Guitar", "Electric|Clean"),
           one("E. Guitar", "Electric|Distorted"), kOther, kOther, kOther},
          {}}},
        // 4 Bass: five sub-categories
        {{"Bass",
          {one("A. Bass", "Acoustic"), one("E. Bass", "Electric"), one("Synth Bass"), kOther,
           kOther, kNone},
          {}}},
        // 5 Strings
        withAlternatives({"Strings",
                          {L{{"Other", "Acoustic", {}},
                             {"Cello", "Acoustic", {"Cello"}},
                             {"Viola", "Acoustic", {"Viola"}},
                             {"Violin", "Acoustic", {"Violin"}},
                             {"Bass", "Acoustic", {"Bass"}}},
                           one("Section"), L{{"Other", {}, {}}, {"Harp", {}, {"Harp"}}},
                           one("Synth"), kOther, kNone},
                          {}},
                         {{"Guitar/Plucked", {"Harp"}}}),
        // 6 Brass
        {{"Brass",
          {L{{"Other", {}, {}},
             {"French Horn", {}, {"Horn"}},
             {"Trombone", {}, {"Tb", "Trombone"}},
             {"Trumpet", {}, {"Tp", "Trumpet"}},
             {"Tuba", {}, {"Tuba"}}},
           one("Section"), one("Section"), one("Synth"), kOther, kOther},
          {}}},
        // 7 Sax / Woodwind
        withAlternatives(
            {"Woodwinds",
             {one("Saxophone"), one("Flute"), woodwinds(false), woodwinds(true), kOther, kOther},
             {}},
            {{"Accordion", {"Harmonica"}}}),
        // 8 Synth Lead
        {{"Synth Lead",
          {one("Analog"), one("Digital"), kOther, one("Arpeggio"), kOther, kNone},
          {}}},
        // 9 SynthPad/Choir
        {{"Synth Pad",
          {one("Analog"), kOther, one("Other", "Bright"), one("Synth Choir"), kOther, kOther},
          {}}},
        // 10 Synth Comp
        {{"Synth Comp", {one("Analog"), one("Digital"), kOther, kOther, kOther, kOther}, {}}},
        // 11 Chromatic Percussion
        {{"Chromatic Perc",
          {one("Mallet"), one("Bell"), one("Bell"),
           L{{"Other", {}, {}}, {"Timpani", {}, {"Timpani"}}}, kOther, kOther},
          {}}},
        // 12 Drum / Percussion: five sub-categories
        {{"Drum&amp;Perc",
          {L{{"Other", {}, {}},
             {"GM Drum", {}, {"GM"}},
             {"Drumset", {}, {"Kit"}},
             {"Snare Drum", {}, {"Snare"}},
             {"Toms", {}, {"Tom"}}},
           one("Percussion"), one("Other", "Electric"), kOther, kOther, kNone},
          {}}},
        // 13 Sound Effect
        {{"Sound FX", {kOther, kOther, one("Nature"), kOther, kOther, kOther}, {}}},
        // 14 Musical Effect
        {{"Musical FX",
          {one("Motion"), kOther, one("Sweeps"), one("Hits&amp;Stabs"), kOther, kOther},
          {}}},
        // 15 Ethnic
        {{"Ethnic",
          {L{{"Other", {}, {}},
             {"European", {}, {"Fiddle"}},
             {"Asian", {}, {"Kemence", "Kemen Wet", "Yayli", "Kawala"}}},
           L{{"Other", {}, {}},
             {"European", {}, {"Baglama", "Bouzuki", "Banjo"}},
             {"Asian",
              {},
              {"Kotoun", "Kanun", "Oud Tremolo Vel", "SazFeeze", "Sakura", "Nomad", "Tambura",
               "Sitar MW", "Sitar", "Shamisen", "Koto"}},
             {"African", {}, {"Mbira"}}},
           L{{"Other", {}, {}},
             {"Asian", {}, {"Santur", "Tabla Zone", "Dhol", "Khol"}},
             {"African", {}, {"Udu", "Djembe"}}},
           L{{"Other", {}, {}},
             {"Asian", {}, {"Ney", "Zurna", "Pungi", "Shehnai 1", "Snake Charmer"}}},
           kOther, kOther},
          {}}},
        // 16 No Assign: one sub-category
        {{"Other", {kOther, kNone, kNone, kNone, kNone, kNone}, {}}},
    }};
}

template <typename List>
int searchIndex(const List* list, std::string_view text, bool useKeyWords) {
    if (!list || !useKeyWords)
        return 0;
    for (std::size_t i = 0; i < list->size(); ++i)
        if (searchKeyWords(&(*list)[i].keyWords, text) == 0)
            return static_cast<int>(i);
    return 0;
}

} // namespace

const std::array<CategoryList, kSynthCategories>& categoryArray() {
    static const auto table = makeTable();
    return table;
}

int searchKeyWords(const KeyWords* keyWords, std::string_view text) {
    if (!keyWords)
        return 1;
    for (std::string_view word : *keyWords)
        if (!word.empty() && text.find(word) != std::string_view::npos)
            return 0;
    return 1;
}

int searchCategoryIndex(const CategoryList* list, std::string_view text, bool useKeyWords) {
    return searchIndex(list, text, useKeyWords);
}

int searchSubCategoryIndex(const InstrumentList* list, std::string_view text, bool useKeyWords) {
    return searchIndex(list, text, useKeyWords);
}

} // namespace Steinberg::Vst::Tarsel
