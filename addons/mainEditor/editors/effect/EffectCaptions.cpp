#include "addons/mainEditor/editors/effect/EffectCaptions.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QRegularExpression>

namespace {

// Whole words or phrases and their short forms, in the order they are tried: the words that
// say least about what tells two controls apart first.
struct Abbreviation {
    const char* word;
    const char* shortForm;
};
constexpr Abbreviation kAbbreviations[] = {
    {"Time of", "Time"},    {"Freq.", "Freq"},      {"Frequency", "Freq"},  {"difference", "Diff"},
    {"Difference", "Diff"}, {"Cutoff", "Cut"},      {"Modulator", "Mod"},   {"Modulation", "Mod"},
    {"Distortion", "Dist"}, {"Compressor", "Comp"}, {"Feedback", "FB"},     {"Resonance", "Reso"},
    {"Control", "Ctrl"},    {"Balance", "Bal"},     {"Threshold", "Thres"}, {"Sampling", "Smpl"},
    {"Dynamic", "Dyn"},     {"Stereo", "St"},
};

bool fits(const QFontMetrics& metrics, const QString& text, int width) {
    return metrics.horizontalAdvance(text) <= width;
}

} // namespace

QString EffectCaptions::fit(const QString& name, const QFont& font, const QPaintDevice* device,
                            int width) {
    const QFontMetrics metrics = device ? QFontMetrics(font, device) : QFontMetrics(font);
    QString text = name;
    for (const Abbreviation& abbreviation : kAbbreviations) {
        if (fits(metrics, text, width))
            break;
        const QRegularExpression word(
            QStringLiteral("(?<![A-Za-z])%1(?![A-Za-z])")
                .arg(QRegularExpression::escape(QLatin1String(abbreviation.word))));
        text.replace(word, QLatin1String(abbreviation.shortForm));
    }
    return text;
}
