/*
 * Turns a voice's main and sub category numbers into display names through two read-only tables.
 * The main number picks the entry in the first table and the row in the second, so both must keep
 * the same order: main 7 with sub 1 gives "Sax / Woodwind" and "Flute". Nothing here checks a
 * range, so a caller has to test both numbers against the counts before indexing.
 */
#pragma once

// The voice categories' names as the instrument's editor shows them, main 0 to 16 and sub 0 to 5
// (an unused place is empty). Free of Qt, so that the plug-in, which links nothing of the editor,
// compares the bridge's names with the same table.
namespace VoiceCategoryNames {

// Both tables take their first dimension from this count, so raising it needs a new entry in each;
// a missing one compiles and leaves null pointers.
inline constexpr int kCategoryCount = 17;
inline constexpr int kSubCategoryCount = 6;

// The entries are pointers, so names have to be compared by their characters and not with ==.
inline constexpr const char* kVoiceCategoryName[kCategoryCount] = {"Acoustic Piano",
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

// "No Assign" is the last used place of each row, but its sub number varies: 4 for Bass (main 4)
// and Drum / Percussion (main 12), 0 for main 16, 5 elsewhere. A sub name needs its main number
// too: "Synth" is sub 3 under Keyboard but sub 2 under Bass.
inline constexpr const char* kVoiceSubCategoryName[kCategoryCount][kSubCategoryCount] = {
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

} // namespace VoiceCategoryNames
