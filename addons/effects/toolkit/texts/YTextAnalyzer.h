#pragma once

// Checks a typed value and turns it into a number in the parameter's ZKit scale.
class YTextAnalyzer {
public:
    virtual ~YTextAnalyzer() = default;
    // Cleans the text in place; whether it is acceptable.
    virtual bool Analysis(char* text) const = 0;
    // Expects text cleaned by Analysis.
    virtual float Convert(const char* text) const = 0;
    static void RemoveSpace(char* text);
    static void ToUpper(char* text);
};

// Numbers with an optional unit prefix at the end: n, m, k or M.
class YTextAnalyzerReal : public YTextAnalyzer {
public:
    bool Analysis(char* text) const override;
    float Convert(const char* text) const override;
};

// MIDI note names ("C-2" to "G8", sharps as "#"), else numbers.
class YTextAnalyzerMidi : public YTextAnalyzerReal {
public:
    bool Analysis(char* text) const override;
    float Convert(const char* text) const override;
};

inline constexpr const char* kHPX_TextAnalyzerReal_IsDigit = "+-0123456789.";
inline constexpr const char* kHPX_TextAnalyzerReal_IsLabel = "nmkM";
// The 128 note names in note-number order, ended by a null entry.
extern const char* const kHPX_TextAnalyzerMidi_IsNoteNum[129];
