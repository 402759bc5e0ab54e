/*
 * Turns typed text into a float, read as a plain number, a number with a unit prefix or a MIDI
 * note name. Callers run Analysis first, which cleans the buffer in place and accepts or refuses
 * it, and then hand the same buffer to Convert, which does not repeat the check. The MIDI analyzer
 * looks in the note table first and falls back to its base class for the rest.
 */
#include "addons/effects/toolkit/texts/YTextAnalyzer.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// The index is the note number, twelve to a row from C-2, so C3 is 5 * 12 = 60. The closing null
// stops the search in NoteNumberOf.
const char* const kHPX_TextAnalyzerMidi_IsNoteNum[129] = {
    "C-2", "C#-2", "D-2", "D#-2", "E-2", "F-2", "F#-2", "G-2", "G#-2",  "A-2", "A#-2", "B-2",
    "C-1", "C#-1", "D-1", "D#-1", "E-1", "F-1", "F#-1", "G-1", "G#-1",  "A-1", "A#-1", "B-1",
    "C0",  "C#0",  "D0",  "D#0",  "E0",  "F0",  "F#0",  "G0",  "G#0",   "A0",  "A#0",  "B0",
    "C1",  "C#1",  "D1",  "D#1",  "E1",  "F1",  "F#1",  "G1",  "G#1",   "A1",  "A#1",  "B1",
    "C2",  "C#2",  "D2",  "D#2",  "E2",  "F2",  "F#2",  "G2",  "G#2",   "A2",  "A#2",  "B2",
    "C3",  "C#3",  "D3",  "D#3",  "E3",  "F3",  "F#3",  "G3",  "G#3",   "A3",  "A#3",  "B3",
    "C4",  "C#4",  "D4",  "D#4",  "E4",  "F4",  "F#4",  "G4",  "G#4",   "A4",  "A#4",  "B4",
    "C5",  "C#5",  "D5",  "D#5",  "E5",  "F5",  "F#5",  "G5",  "G#5",   "A5",  "A#5",  "B5",
    "C6",  "C#6",  "D6",  "D#6",  "E6",  "F6",  "F#6",  "G6",  "G#6",   "A6",  "A#6",  "B6",
    "C7",  "C#7",  "D7",  "D#7",  "E7",  "F7",  "F#7",  "G7",  "G#7",   "A7",  "A#7",  "B7",
    "C8",  "C#8",  "D8",  "D#8",  "E8",  "F8",  "F#8",  "G8",  nullptr,
};

namespace {

std::int64_t NoteNumberOf(const char* text) {
    for (std::int64_t i = 0; kHPX_TextAnalyzerMidi_IsNoteNum[i] != nullptr; ++i) {
        if (std::strcmp(kHPX_TextAnalyzerMidi_IsNoteNum[i], text) == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace

void YTextAnalyzer::RemoveSpace(char* text) {
    if (text == nullptr) {
        return;
    }
    // The write position never passes the read position, so one buffer is enough. Only the space
    // character is dropped; a tab stays and fails the later check.
    char* out = text;
    for (const char* in = text; *in != '\0'; ++in) {
        if (*in != ' ') {
            *out++ = *in;
        }
    }
    *out = '\0';
}

void YTextAnalyzer::ToUpper(char* text) {
    for (; text != nullptr && *text != '\0'; ++text) {
        *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
    }
}

bool YTextAnalyzerReal::Analysis(char* text) const {
    if (text == nullptr) {
        return false;
    }
    RemoveSpace(text);
    const std::size_t length = std::strlen(text);
    if (length == 0) {
        return false;
    }
    for (std::size_t i = 0; i < length; ++i) {
        // With "5kk" the first k is not last and is no digit character, so the text is refused.
        const bool prefix = i == length - 1 && i != 0 &&
                            std::strchr(kHPX_TextAnalyzerReal_IsLabel, text[i]) != nullptr;
        if (!prefix && std::strchr(kHPX_TextAnalyzerReal_IsDigit, text[i]) == nullptr) {
            return false;
        }
    }
    return true;
}

float YTextAnalyzerReal::Convert(const char* text) const {
    // Also keeps the last-character lookup below from indexing before the start of an empty text.
    if (text == nullptr || *text == '\0') {
        return 0.0f;
    }
    // strtod stops at the prefix, so "1.5k" gives 1.5 here and 1500 after scaling.
    const double number = std::strtod(text, nullptr);
    switch (text[std::strlen(text) - 1]) {
    case 'M':
        return static_cast<float>(number * 1000000.0);
    case 'k':
        return static_cast<float>(number * 1000.0);
    case 'm':
        return static_cast<float>(number * static_cast<double>(0.001f));
    case 'n':
        return static_cast<float>(number * static_cast<double>(0.000001f));
    default:
        return static_cast<float>(number);
    }
}

bool YTextAnalyzerMidi::Analysis(char* text) const {
    if (text == nullptr) {
        return false;
    }
    RemoveSpace(text);
    ToUpper(text);
    return NoteNumberOf(text) >= 0 || YTextAnalyzerReal::Analysis(text);
}

float YTextAnalyzerMidi::Convert(const char* text) const {
    // A null text skips the table search, which would compare it, and ends as 0 in the base class.
    const std::int64_t note = text == nullptr ? -1 : NoteNumberOf(text);
    return note >= 0 ? static_cast<float>(note) : YTextAnalyzerReal::Convert(text);
}
