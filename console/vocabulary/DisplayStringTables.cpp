/*
 * Answers requests for display texts from fixed tables and rewrites punctuation for the symbol
 * font. The lookups check their numbers before they touch a table and report a number outside it
 * by null, 0 or an empty string, so a caller has to test the result before using it. The tables
 * are constant and the functions keep no state between calls, so the order of calls doesn't
 * matter. Names come back as pointers into static storage that nobody frees, while effect labels
 * are built as new strings. The font conversion works apart from the name lookups, on a table
 * filled at compile time from a short list of pairs.
 */
#include "console/vocabulary/DisplayStringTables.h"

#include "console/vocabulary/VoiceCategoryNames.h"

namespace DisplayStringTables {

namespace {

using VoiceCategoryNames::kVoiceCategoryName;
using VoiceCategoryNames::kVoiceSubCategoryName;

// The position is the source value, so the order is fixed: 3 is "FootCtrl" and 11 is "A.Func 2". A
// name inserted in the middle would shift the later sources and also put them out of step with
// kControlNumberParam.
constexpr const char* kControlSourceName[] = {"PitchBend", "ModWheel",  "AfterTch", "FootCtrl",
                                              "FootSw",    "Ribbon",    "Breath",   "Assign1",
                                              "Assign2",   "FootCtrl2", "A.Func 1", "A.Func 2"};
// Taken from the array itself, so the range check in controlSourceName follows when a name is
// added at the end.
constexpr int kControlSourceCount = sizeof kControlSourceName / sizeof *kControlSourceName;

// kSystemParam8 params holding the control numbers of sources 3 to 11.
constexpr short kControlNumberParam[] = {20, 16, 15, 19, 17, 18, 21, 22, 23};
// Sources 0 to 2 have no entry in kControlNumberParam, so its index 0 belongs to source 3. The
// nine params and these three sources together make up the twelve names above.
constexpr int kFirstSourceWithNumber = 3;

// Names of the sixteen parameters of each insertion effect type; null where a parameter has
// no name of its own. Labels are kept exactly, trailing blanks included.
constexpr const char* kInsertionParameterName[kInsertionTypeCount][kEffectParameterCount] = {
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, // 0
    {nullptr, nullptr, nullptr, "HPF Cutoff", "LPF Cutoff", nullptr, nullptr, nullptr, nullptr,
     "Dry/Wet ", nullptr, nullptr, "ER/Rev", nullptr, "FB Level", nullptr}, // 1
    {nullptr, nullptr, nullptr, "HPF Cutoff", "LPF Cutoff", nullptr, nullptr, nullptr, nullptr,
     "Dry/Wet ", nullptr, nullptr, "ER/Rev", nullptr, "FB Level", nullptr}, // 2
    {nullptr, nullptr, nullptr, "HPF Cutoff", "LPF Cutoff", nullptr, nullptr, nullptr, nullptr,
     "Dry/Wet ", nullptr, nullptr, "ER/Rev", nullptr, "FB Level", nullptr}, // 3
    {nullptr, nullptr, "FB Level", nullptr, "FB Hi Damp", nullptr, nullptr, nullptr, nullptr,
     "Dry/Wet", nullptr, nullptr, "EQ LoFreq", "EQ LoGain", "EQ HiFreq", "EQ HiGain"}, // 4
    {nullptr, nullptr, "FB Level", nullptr, "FB Hi Damp", nullptr, nullptr, nullptr, nullptr,
     "Dry/Wet", nullptr, nullptr, "EQ LoFreq", "EQ LoGain", "EQ HiFreq", "EQ HiGain"}, // 5
    {nullptr, "FB Level", "FB Hi Damp", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     "Dry/Wet", nullptr, nullptr, "EQ LoFreq", "EQ LoGain", "EQ HiFreq", "EQ HiGain"}, // 6
    {nullptr, "FB Level", "FB Hi Damp", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     "Dry/Wet", nullptr, nullptr, "EQ LoFreq", "EQ LoGain", "EQ HiFreq", "EQ HiGain"}, // 7
    {"Time", "Rate", "FB Level", "FB Hi Damp", nullptr, "EQ LoFreq", "EQ LoGain", "EQ HiFreq",
     "EQ HiGain", "Dry/Wet", "Ctrl Type", nullptr, nullptr, nullptr, nullptr, nullptr}, // 8
    {nullptr, nullptr, nullptr, nullptr, "FB Level", "FB Hi Damp", nullptr, nullptr, nullptr,
     "Dry/Wet", nullptr, nullptr, "EQ LoFreq", "EQ LoGain", "EQ HiFreq", "EQ HiGain"}, // 9
    {nullptr, nullptr, nullptr, nullptr, "FB Level", "Level C", "FB Hi Damp", nullptr, nullptr,
     "Dry/Wet", nullptr, nullptr, "EQ LoFreq", "EQ LoGain", "EQ HiFreq", "EQ HiGain"}, // 10
    {nullptr, nullptr, nullptr, nullptr, "FB Level", "FB Hi Damp", nullptr, nullptr, nullptr,
     "Dry/Wet", nullptr, nullptr, "EQ LoFreq", "EQ LoGain", "EQ HiFreq", "EQ HiGain"}, // 11
    {"LFO Speed", nullptr, "PM Depth", "FB Level", nullptr, "EQ LoFreq", "EQ LoGain", "EQ HiFreq",
     "EQ HiGain", "Dry/Wet", "EQ MidFreq", "EQ MidGain", "EQ MidWidth", nullptr, nullptr,
     nullptr}, // 12
    {"LFO Speed", "AM Depth", "PM Depth", "FB Level", nullptr, "EQ LoFreq", "EQ LoGain",
     "EQ HiFreq", "EQ HiGain", "Dry/Wet", "EQ MidFreq", "EQ MidGain", "EQ MidWidth", nullptr,
     nullptr, nullptr}, // 13
    {"LFO Speed", "LFO Depth", "FB Level", nullptr, nullptr, "EQ LoFreq", "EQ LoGain", "EQ HiFreq",
     "EQ HiGain", "Dry/Wet", "EQ MidFreq", "EQ MidGain", "EQ MidWidth", nullptr, nullptr,
     nullptr}, // 14
    {"LFO Speed", "LFO Depth", nullptr, nullptr, nullptr, "EQ LoFreq", "EQ LoGain", "EQ HiFreq",
     "EQ HiGain", "Dry/Wet", "EQ MidFreq", "EQ MidGain", "EQ MidWidth", nullptr, nullptr,
     nullptr}, // 15
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Dry/Wet",
     "EQ LoFreq", "EQ LoGain", "EQ HiFreq", "EQ HiGain", nullptr, nullptr}, // 16
    {"Speed", "Manual", "Depth", "Feedback", nullptr, "Spread", "Mix", nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, // 17
    {"LFO Speed", "LFO Depth", nullptr, nullptr, "FB Level", "EQ LoFreq", "EQ LoGain", "EQ HiFreq",
     "EQ HiGain", "Dry/Wet", "EQ MidFreq", "EQ MidGain", "EQ MidWidth", nullptr, "FB Hi Damp",
     "Analog"}, // 18
    {"LFO Speed", "LFO Depth", "FB Level", nullptr, nullptr, "EQ LoFreq", "EQ LoGain", "EQ HiFreq",
     "EQ HiGain", "Dry/Wet", "EQ MidFreq", "EQ MidGain", "EQ MidWidth", nullptr, nullptr,
     nullptr}, // 19
    {"Sensitivity", nullptr, "FB Level", "Atk Time", "Rel Time", nullptr, nullptr, "Dyna Thrsh",
     "Dyna Level", "Dry/Wet", nullptr, nullptr, "EQ LoFreq", "EQ LoGain", "EQ HiFreq",
     "EQ HiGain"}, // 20
    {"Speed", "Manual", "Depth", "Feedback", nullptr, nullptr, "Color", nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, // 21
    {"Speed", "Manual", "Depth", "Feedback", nullptr, nullptr, "Color", "Spread", nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, // 22
    {"LFO Speed", "LFO Depth", nullptr, "FB Level", nullptr, "EQ LoFreq", "EQ LoGain", "EQ HiFreq",
     "EQ HiGain", "Dry/Wet", "Stage", nullptr, nullptr, nullptr, nullptr, nullptr}, // 23
    {"Sensitivity", "Dyna Level", "FB Level", "Atk Time", "Rel Time", nullptr, nullptr,
     "Dyna Thrsh", nullptr, "Dry/Wet", nullptr, nullptr, "EQ LoFreq", "EQ LoGain", "EQ HiFreq",
     "EQ HiGain"}, // 24
    {"LFO Speed", "L/R Depth", "F/R Depth", nullptr, nullptr, "EQ LoFreq", "EQ LoGain", "EQ HiFreq",
     "EQ HiGain", nullptr, "EQ MidFreq", "EQ MidGain", "EQ MidWidth", nullptr, nullptr,
     nullptr}, // 25
    {"LFO Speed", "AM Depth", "PM Depth", nullptr, nullptr, "EQ LoFreq", "EQ LoGain", "EQ HiFreq",
     "EQ HiGain", nullptr, "EQ MidFreq", "EQ MidGain", "EQ MidWidth", nullptr, nullptr,
     nullptr}, // 26
    {"Rotor Slow", "Horn Slow", "RotorFast", "Horn Fast", "Rotor Time", "Horn Time", "Drive R",
     "Drive H", "R/H ", nullptr, "EQ LoFreq", "EQ LoGain", "EQ HiFreq", "EQ HiGain", nullptr,
     "Speed"}, // 27
    {"Overdrive", nullptr, nullptr, "Presence", "Out Level", nullptr, nullptr, nullptr, nullptr,
     "Dry/Wet", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, // 28
    {"Overdrive", nullptr, "LPF Cutoff", "Out Level", nullptr, nullptr, nullptr, nullptr, nullptr,
     "Dry/Wet", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, // 29
    {"Overdrive", "EQ LoFreq", "EQ LoGain", "LPF Cutoff", "Out Level", nullptr, "EQ MidFreq",
     "EQ MidGain", "EQ MidWidth", "Dry/Wet", "Edge", "Attack", "Release", "Threshold", "Ratio",
     nullptr}, // 30
    {"Overdrive", nullptr, nullptr, "Presence", "Out Level", nullptr, nullptr, nullptr, "FB Level",
     "Dry/Wet", "Delay Mix", "FB Hi Damp", "Compress", nullptr, nullptr, nullptr}, // 31
    {"In Level", "Out Level", "Ratio", "Attack", "Release", nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, // 32
    {"Attack", "Release", "Threshold", "Ratio", "Out Level", nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, // 33
    {"Lo Atk", "Lo Thr", "Lo Ratio", "Lo Gain", "Mid Atk", "Mid Thr", "Mid Ratio", "Mid Gain",
     "Hi Atk", "HiThr", "Hi Ratio", "Hi Gain", "Divide Lo", "Divide Hi", "Release", nullptr}, // 34
    {"Speed", "Bottom", "Top", "Reso", nullptr, nullptr, "Overdrive", "Output", nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, // 35
    {"Sensitivity", "Bottom", "Top", "Reso ", nullptr, nullptr, "Overdrive", "Output", nullptr,
     nullptr, "Attack ", nullptr, nullptr, nullptr, nullptr, nullptr}, // 36
    {"Pedal Ctrl", "Bottom", "Top", "Reso", nullptr, nullptr, "Overdrive", "Output", nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, // 37
    {"Sample Frq", "Word Lngth", "Gain", "PreCutoff", nullptr, "PreReso", nullptr, nullptr, nullptr,
     "Dry/Wet", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, // 38
    {"Mod Depth", "Mod Speed", "Mod FB", "Mod Mix", "Drive", "AM Speed", "AM Depth", "LPF Cutoff",
     "LPF Reso", "Dry/Wet", "EQ Freq", "EQ Gain", "EQ Width", nullptr, nullptr, nullptr}, // 39
    {nullptr, "ClickLevel", nullptr, "Noise Spd", "Noise Dpth", "Dry Send", "Noise LPF",
     "NoiseLPFQ", "Noise Lvl", nullptr, "Dry Level", "Dry LPF ", nullptr, nullptr, nullptr,
     nullptr}, // 40
    {"Coarse", "Fine", nullptr, "LFO Depth", "LFO Speed", "HPF Cutoff", "LPF Cutoff", nullptr,
     nullptr, "Dry/Wet", nullptr, nullptr, "EQ LoFreq", "EQ LoGain", "EQ HiFreq",
     "EQ HiGain"}, // 41
    {"Sensitivity", "HPF Cutoff", "LPF Cutoff", "Atk Time", "Rel Time", nullptr, nullptr,
     "Dyna Thrsh", "Dyna Level", "Dry/Wet", nullptr, nullptr, "EQ LoFreq", "EQ LoGain", "EQ HiFreq",
     "EQ HiGain"}, // 42
    {nullptr, "Sensitivity", "Dyna Level", "Reso", "AttckTime", "Rel Time", nullptr, nullptr,
     "Dyna Thrsh", "Dry/Wet", nullptr, nullptr, "EQ LoFreq", "EQ LoGain", "EQ HiFreq",
     "EQ HiGain"}, // 43
    {"Mod Speed", nullptr, "Mod Depth", "Mod Dpth R", "HPF Cutoff", "LPF Cutoff", nullptr, nullptr,
     "Delay Lvl", "Dry Mix Lvl", "FB Level", "FB Lvl R", "AM Speed", nullptr, "AM Depth",
     nullptr}, // 44
    {"Switch", "Low Level", "Mid Level", "High Level", "Low Mute", "Mid Mute", "High Mute", nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, // 45
    {nullptr, "Gate Time", nullptr, "Pan AEGLvl", "Pan Depth", "Divide Lvl", nullptr, "Drive",
     nullptr, "Dry/Wet", nullptr, nullptr, "EQ LoFreq", "EQ LoGain", "EQ HiFreq",
     "EQ HiGain"}, // 46
    {"Mod Speed", "Mod Depth", "Mod Gain", "Mod Mix", "HPF Cutoff", "LPF Cutoff", "LPF Reso",
     nullptr, nullptr, "Dry/Wet", "FB Level", "FB Lvl R", "FB Hi Damp", "FB Hi DampR", nullptr,
     nullptr}, // 47
    {nullptr, "EQ1 Gain", nullptr, nullptr, "EQ2 Gain", nullptr, nullptr, "EQ3 Gain", nullptr,
     nullptr, "EQ4 Gain", nullptr, "EQ5 Gain", nullptr, nullptr, nullptr}, // 48
    {"HPF Cutoff", "Drive", "Mix Level", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, // 49
    {"Vowel", "Move Spd", "Drive", "Out Level", nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, // 50
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, "Damper"}, // 51
    {nullptr, nullptr, nullptr, "FB Level 1", nullptr, nullptr, nullptr, "FB Lvl 2", nullptr,
     "Dry/Wet", "Pan 1", "Out Lvl 1", "Pan 2", "Out Lvl 2", nullptr, nullptr}, // 52
    {nullptr, nullptr, nullptr, nullptr, "FB Level", "HPF Cutoff", "LPF Cutoff", nullptr, nullptr,
     "Dry/Wet", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, // 53
};

// ASCII code -> the symbol font's code point; 0 keeps the character.
struct Mark {
    // Has to be below 128, because it becomes an index into MarksFontTable::codes.
    char ascii;
    char16_t code;
};
// Each code lies above 127, so converted marks are not matched again and a second conversion
// leaves the text as it is. Each also fits one UTF-16 unit, which keeps the text's length
// unchanged. A character listed twice would take the code of its later entry.
constexpr Mark kMarks[] = {{'!', 0x00C5}, {'"', 0x00C7},  {'#', 0x00C9},  {'$', 0x00D1},
                           {'%', 0x00D6}, {'&', 0x00DC},  {'\'', 0x00E1}, {':', 0x00F6},
                           {';', 0x00F5}, {'<', 0x00FA},  {'>', 0x00FB},  {'?', 0x00FC},
                           {'@', 0x2020}, {'\\', 0x00BA}, {'^', 0x00E6},  {'`', 0x00BF},
                           {'{', 0x20AC}, {'|', 0x2039},  {'}', 0x203A},  {'~', 0xFB01}};

// Spreads the pairs of kMarks over an array indexed by character code, so that converting a
// character takes one array access instead of a search through the list.
struct MarksFontTable {
    // The zero fill is needed twice over: a constexpr constructor needs its members initialised,
    // and 0 is what tells convertMarksFont that a character has no mark. Letters, digits and
    // blanks stay at 0 this way.
    char16_t codes[128] = {};
    constexpr MarksFontTable() {
        // For '!' (code 33) this sets codes[33] to 0x00C5. The cast to unsigned char keeps the
        // index from being negative where char is signed; an entry beyond the array would stop the
        // compilation, since the table is a constant expression.
        for (const Mark& mark : kMarks)
            codes[static_cast<unsigned char>(mark.ascii)] = mark.code;
    }
};
// Being constexpr, the table is complete before any code runs, so text can be converted even
// during the initialisation of other static objects.
constexpr MarksFontTable kMarksFontTable;

} // namespace

// The pointer refers to a constant table and stays valid for the whole run; the caller must not
// free it.
const char* voiceCategoryName(int category) {
    // The && stops at the first failed comparison, so the table is read only with an index from 0
    // to kCategoryCount - 1.
    return category >= 0 && category < kCategoryCount ? kVoiceCategoryName[category] : nullptr;
}

// Null means that one of the two numbers is out of range, while an unused place within the range
// gives an empty text. Callers that fill a list can use the difference to tell the end of the
// table from a gap in it.
const char* voiceSubCategoryName(int category, int sub) {
    // Both numbers are checked before the double index. A sub number that is too large would
    // otherwise read from the row of the next category, and from beyond the table in the last one.
    if (category < 0 || category >= kCategoryCount || sub < 0 || sub >= kSubCategoryCount)
        return nullptr;
    return kVoiceSubCategoryName[category][sub];
}

// Takes the same source values as controlNumberParam, which has a number for only part of them:
// source 0 gives "PitchBend" here and 0 there.
const char* controlSourceName(int source) {
    return source >= 0 && source < kControlSourceCount ? kControlSourceName[source] : nullptr;
}

// The result is a param number within kSystemParam8, not the control number itself, which has to
// be read from that param. 0 can serve as "none" because the table holds no 0.
short controlNumberParam(int source) {
    // Source 3 gives index 0 and so param 20, source 4 gives param 16, and source 11 gives index 8
    // and param 23. Source 2 gives -1, which the check below turns into 0.
    const int i = source - kFirstSourceWithNumber;
    constexpr int count = sizeof kControlNumberParam / sizeof *kControlNumberParam;
    // The literal is written as short{0} so that both branches have the same type and the result
    // isn't widened to int.
    return i >= 0 && i < count ? kControlNumberParam[i] : short{0};
}

// Effect types count from 0 but parameters from 1, as the instrument numbers them. For type 1,
// parameter 4 reads column 3 and gives "HPF Cutoff", while parameter 1 finds null and gives "---
// (prm 1)". Type 0 has no names at all, so its sixteen parameters all give the numbered form.
QString insertionParameterLabel(int type, int parameter) {
    // Parameter 0 must be refused here, since it would read column -1 below. The empty string
    // differs from the numbered form: it says that there is no such parameter, not that the
    // parameter has no name.
    if (type < 0 || type >= kInsertionTypeCount || parameter < 1 ||
        parameter > kEffectParameterCount)
        return {};
    // Labels are passed on without trimming, so parameter 10 reads "Dry/Wet " for type 1 and
    // "Dry/Wet" for type 4; code that compares labels has to allow for the blank. The table holds
    // plain ASCII, which Latin-1 represents exactly.
    if (const char* name = kInsertionParameterName[type][parameter - 1])
        return QLatin1String(name);
    // Shows the number the caller passed, counted from 1, and not the column index.
    return QStringLiteral("--- (prm %1)").arg(parameter);
}

} // namespace DisplayStringTables

// Changes the string in place and does nothing for a null pointer. "A!" becomes "A" followed by
// U+00C5: the letter has no entry, the mark has one.
void convertMarksFont(QString* text) {
    if (!text)
        return;
    // The result is collected in a second string and assigned at the end, so the loop reads the
    // text while it is still unchanged.
    QString converted;
    // One unit goes out for each unit read, so this reservation covers the whole result.
    converted.reserve(text->size());
    for (const QChar c : *text) {
        const char16_t unit = c.unicode();
        // Units from 128 up must not reach the 128-entry table. They count as having no mark, so
        // accented letters and both halves of a surrogate pair pass through unchanged.
        const char16_t code =
            unit < 128 ? DisplayStringTables::kMarksFontTable.codes[unit] : char16_t{0};
        converted.append(code ? QChar(code) : c);
    }
    *text = converted;
}
