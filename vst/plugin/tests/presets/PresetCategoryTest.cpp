// The synthesizer's voice categories in the host family's vocabulary, file names from voice
// names, and the meta information a preset file carries.
#include "vst/plugin/presets/PresetText.h"
#include "vst/plugin/presets/TarselCategory.h"
#include "vst/plugin/presets/VSTJ5vOrvSynthConverter.h"
#include "vst/plugin/presets/VstJ5vPresetCreater.h"

#include <gtest/gtest.h>

namespace {

using namespace Steinberg::Vst;

TEST(PresetCategoryTest, CategoriesBecomeMusicalAttributesRefinedByKeywordsOnlyWhenAsked) {
    struct Case {
        const char* voice;
        const char* category;
        const char* sub;
        int bank;
        const char* musical;
        const char* instrument;
        const char* character;
    };
    // Keywords can refine the instrument and also move a voice to another category: Big Harp,
    // stored under Strings, ends in Guitar/Plucked with Harp, while Tb Section stays in Brass and
    // becomes Trombone. The ampersand in Drum&amp;Perc is already escaped for XML here.
    const Case cases[] = {
        // User banks take no keywords; preset banks do.
        {"Violin Solo", "Strings", "Solo", VoiceBank::kUS1, "Strings", "Other", "Acoustic"},
        {"Violin Solo", "Strings", "Solo", VoiceBank::kPR3, "Strings", "Violin", "Acoustic"},
        {"Accordion Musette", "Organ", "Pipe", VoiceBank::kPR1, "Accordion", "Accordion", ""},
        {"Accordion Musette", "Organ", "Pipe", VoiceBank::kUD, "Organ", "Pipe", ""},
        {"Big Harp", "Strings", "Pizzicato", VoiceBank::kGM, "Guitar/Plucked", "Harp", ""},
        {"Harmonica", "Sax / Woodwind", "Reed / Pipe", VoiceBank::kPR2, "Accordion", "Harmonica",
         ""},
        {"Tb Section", "Brass", "Solo", VoiceBank::kPR1, "Brass", "Trombone", ""},
        {"Kit 1", "Drum / Percussion", "Drums", VoiceBank::kPD, "Drum&amp;Perc", "Drumset", ""},
        {"Dist", "Guitar", "Electric Distortion", VoiceBank::kUS3, "Guitar/Plucked", "E. Guitar",
         "Electric|Distorted"},
        // "No Assign" is the fifth sub-category of a bass and maps; an organ's has no mapping,
        // so only the category is found.
        {"Fretless", "Bass", "No Assign", VoiceBank::kUS1, "Bass", "Other", ""},
        {"Drawbars", "Organ", "No Assign", VoiceBank::kUS1, "Organ", "", ""},
        // Names the synthesizer does not have map to nothing at all.
        {"Odd", "Bagpipes", "Solo", VoiceBank::kUS1, "", "", ""},
        {"Odd", "Bass", "Fretless", VoiceBank::kUS1, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.voice) + " / " + c.category + " / " + c.sub);
        // Filled with x first, so an output that the call leaves untouched differs from one it
        // sets to empty.
        std::string musical = "x", instrument = "x", character = "x";
        // The call returns 0 even for names that map to nothing; a caller can tell that only from
        // the empty texts.
        EXPECT_EQ(VstJ5vPresetCreater::convertTarselCategoryName(
                      c.voice, c.category, c.sub, musical, instrument, character, c.bank),
                  0);
        EXPECT_EQ(musical, c.musical);
        EXPECT_EQ(instrument, c.instrument);
        EXPECT_EQ(character, c.character);
    }
    // The converter itself does report it: 1 when the sub-category has no mapping, 0 when it has
    // one.
    EXPECT_EQ(VSTJ5vOrvSynthConverter("Drawbars", "Organ", "No Assign", false).result(), 1);
    EXPECT_EQ(VSTJ5vOrvSynthConverter("Fretless", "Bass", "No Assign", false).result(), 0);
}

TEST(PresetCategoryTest, EverySynthesizerSubCategoryWithANameHasItsPlaceInTheTable) {
    // A name without a table entry would silently write presets without an instrument.
    for (int category = 0; category < Tarsel::kSynthCategories; ++category)
        for (int sub = 0; sub < Tarsel::kSubCategories; ++sub) {
            // Within the loop's bounds a missing name has to be an empty text and not null, since
            // a std::string cannot be built from a null pointer. Null is kept for indexes out of
            // range, as checked after the loop.
            const std::string name = VSTJ5vOrvSynthConverter::voiceSubCategoryName(category, sub);
            const bool mapped = !Tarsel::categoryArray()[category][0].instruments[sub].empty();
            // In these three categories No Assign has no instrument. In the others that name must
            // have an entry like any other.
            const bool unmappedOnPurpose =
                name == "No Assign" && (category == 2 || category == 5 || category == 8);
            SCOPED_TRACE(std::to_string(category) + "/" + std::to_string(sub) + " " + name);
            // The equality works both ways: it catches a name without an entry and also an entry
            // at a place that has no name.
            EXPECT_EQ(mapped, !name.empty() && !unmappedOnPurpose);
        }
    EXPECT_EQ(VSTJ5vOrvSynthConverter::voiceCategoryName(17), nullptr);
    EXPECT_EQ(VSTJ5vOrvSynthConverter::voiceSubCategoryName(0, 6), nullptr);
}

TEST(PresetCategoryTest, KeywordSearchesTakeTheFirstEntryWhoseWordOccurs) {
    // The first element is empty, and an empty text occurs in every string. The miss on the
    // lower-case voice name below shows that it does not count as a search word.
    const Tarsel::KeyWords words = {"", "Tp", "Trumpet"};
    // 0 means found and 1 means not found, the reverse of a truth value. The search minds upper
    // and lower case, and a null list counts as not found.
    EXPECT_EQ(Tarsel::searchKeyWords(&words, "Bright Trumpet"), 0);
    EXPECT_EQ(Tarsel::searchKeyWords(&words, "bright trumpet"), 1);
    EXPECT_EQ(Tarsel::searchKeyWords(nullptr, "Tp"), 1);
    const auto& brass = Tarsel::categoryArray()[6];
    const auto& solo = brass[0].instruments[0];
    // The result is a position in the list, 3 for this name. 0 is also the answer when keywords
    // are off or nothing matches, so the caller cannot tell a miss from the first position.
    EXPECT_EQ(Tarsel::searchSubCategoryIndex(&solo, "Tuba Tp", true), 3);
    EXPECT_EQ(Tarsel::searchSubCategoryIndex(&solo, "Tuba Tp", false), 0);
    EXPECT_EQ(Tarsel::searchSubCategoryIndex(&solo, "Nothing", true), 0);
    // A missing table gives the same 0 even with keywords on.
    EXPECT_EQ(Tarsel::searchCategoryIndex(nullptr, "Harp", true), 0);
}

TEST(PresetCategoryTest, FileNamesLoseTheCharactersNoFileNameMayHold) {
    EXPECT_EQ(PresetText::changeNotFileNameLang("Str/Lead?"), "Str_Lead_");
    // Each refused character becomes one underscore, so the length stays the same. The comma is
    // among them, though a file system would accept it.
    EXPECT_EQ(PresetText::changeNotFileNameLang("a\\b,c:d*e?f\"g<h>i|j"), "a_b_c_d_e_f_g_h_i_j");
    // Spaces and hyphens stay, so the plug-in's own name can serve as a folder name unchanged.
    EXPECT_EQ(PresetText::changeNotFileNameLang("KORAL-RACK QX VST"), "KORAL-RACK QX VST");
    // The first of the list's characters that occurs, not the first in the text.
    EXPECT_EQ(PresetText::searchNotFilenameLang("a?b/c"), 3);
    EXPECT_EQ(PresetText::searchNotFilenameLang("plain"), -1);

    std::string text = "x REPLACE y REPLACE";
    // Only the first occurrence is replaced, so a template that uses a placeholder twice needs two
    // calls. 0 means replaced; 1 means the word was not there and the text is as before.
    EXPECT_EQ(PresetText::replaceString(text, "REPLACE", "1"), 0);
    EXPECT_EQ(text, "x 1 y REPLACE");
    EXPECT_EQ(PresetText::replaceString(text, "none", "1"), 1);
}

TEST(PresetCategoryTest, TheMetaInformationListsItsAttributesInOrder) {
    // The six values are put in as they are, without escaping: Drum&amp;Perc goes in and comes out
    // the same. Text with a bare ampersand or quote has to be escaped by the caller.
    const std::string xml =
        PresetText::metaInfo({"Drum&amp;Perc", "", "", "Orvane", "KORAL-RACK QX VST",
                              "AC38E6313B2A415EB36201E82E8E2696"});
    // The whole text is compared, tabs and line ends included, and nothing follows the closing
    // tag. The instrument is written as category, bar, instrument, and the bar stays when the
    // instrument is empty. The plug-in's name appears twice, also as the MIDI instrument.
    EXPECT_EQ(
        xml,
        "<?xml version=\"1.0\" encoding=\"US-ASCII\"?>\n"
        "<MetaInfo>\n"
        "\t<Attribute id=\"FileType\" value=\"VST3 Preset\" type=\"string\" "
        "flags=\"writeProtected\"/>\n"
        "\t<Attribute id=\"MediaRating\" value=\"3\" type=\"int\" flags=\"\"/>\n"
        "\t<Attribute id=\"MediaType\" value=\"VstPreset\" type=\"string\" "
        "flags=\"writeProtected\"/>\n"
        "\t<Attribute id=\"PlugInCategory\" value=\"Instrument|External|OnlyRT|DSPBased\" "
        "type=\"string\" flags=\"writeProtected\"/>\n"
        "\t<Attribute id=\"PlugInName\" value=\"KORAL-RACK QX VST\" type=\"string\" "
        "flags=\"writeProtected\"/>\n"
        "\t<Attribute id=\"MusicalInstrument\" value=\"Drum&amp;Perc|\" type=\"string\" "
        "flags=\"writeProtected\"/>\n"
        "\t<Attribute id=\"MusicalCharacter\" value=\"\" type=\"string\" "
        "flags=\"writeProtected\"/>\n"
        "\t<Attribute id=\"PlugInVendor\" value=\"Orvane\" type=\"string\" "
        "flags=\"writeProtected\"/>\n"
        "\t<Attribute id=\"MusicalCategory\" value=\"Drum&amp;Perc\" type=\"string\" "
        "flags=\"writeProtected\"/>\n"
        "\t<Attribute id=\"MusicalMidiInstrument\" value=\"KORAL-RACK QX VST\" type=\"string\" "
        "flags=\"writeProtected\"/>\n"
        "\t<Attribute id=\"VST3UniqueID\" value=\"AC38E6313B2A415EB36201E82E8E2696\" "
        "type=\"string\" flags=\"writeProtected\"/>\n"
        "</MetaInfo>");
}

} // namespace
