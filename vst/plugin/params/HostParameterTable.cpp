#include "vst/plugin/params/HostParameterTable.h"

#include <cstdio>
#include <cstdlib>

namespace HostParameterTable {

namespace {

constexpr int kParts = 16;
constexpr int kPartElement = 47;

struct PartRow {
    const char* titleFormat;
    int element;
    int parameter;
    Steps steps;
    Parse parse;
    int parseOffset;
};

// The parameters of one part in their order; the channel is the part's.
constexpr PartRow kPartRows[] = {
    {"Volume %d", kPartElement, 12, Steps::Continuous, Parse::PlusMinus, 0},
    {"Pan %d", kPartElement, 13, Steps::Continuous, Parse::LeftRightPan, 64},
    {"Cutoff %d", kPartElement, 53, Steps::Continuous, Parse::PlusMinus, 64},
    {"Resonance %d", kPartElement, 54, Steps::Continuous, Parse::PlusMinus, 64},
    {"AEG Attack Time %d", kPartElement, 44, Steps::Continuous, Parse::PlusMinus, 64},
    {"AEG Decay Time %d", kPartElement, 45, Steps::Continuous, Parse::PlusMinus, 64},
    {"AEG Sustain Level %d", kPartElement, 46, Steps::Continuous, Parse::PlusMinus, 64},
    {"AEG Release Time %d", kPartElement, 47, Steps::Continuous, Parse::PlusMinus, 64},
    {"Chorus Send %d", kPartElement, 16, Steps::Continuous, Parse::PlusMinus, 0},
    {"Reverb Send %d", kPartElement, 15, Steps::Continuous, Parse::PlusMinus, 0},
    {"Assignable Function %d-1", 14, 1, Steps::FromBridge, Parse::None, 0},
    {"Assignable Function %d-2", 14, 2, Steps::FromBridge, Parse::None, 0},
};

constexpr int kBothModes = 2;
constexpr int kMultiMode = 0;
constexpr int kVoiceMode = 1;

Entry make(std::string title, int element, int parameter, int channel, Steinberg::Vst::UnitID unit,
           Steps steps, bool automatable, bool byName, Parse parse, int offset, Callback callback,
           int mode) {
    return {std::move(title),
            element,
            parameter,
            channel,
            getVSTParamID(element, parameter, channel, mode),
            unit,
            steps,
            automatable,
            byName,
            parse,
            offset,
            callback,
            mode};
}

std::array<Entry, kCount> build() {
    std::array<Entry, kCount> table;
    std::size_t n = 0;
    for (int knob = 0; knob < 2; ++knob)
        table[n++] = make("Assignable Knob " + std::to_string(knob + 1), 37, 27 + knob, 0, 1,
                          Steps::Continuous, true, true, Parse::PlusMinus, 64,
                          Callback::ValueChange, kBothModes);
    for (int part = 1; part <= kParts; ++part) {
        const int mode = part == 1 ? kBothModes : kMultiMode;
        for (const PartRow& row : kPartRows) {
            char title[64];
            std::snprintf(title, sizeof title, row.titleFormat, part);
            table[n++] = make(title, row.element, row.parameter, part - 1, part + 1, row.steps,
                              true, true, row.parse, row.parseOffset, Callback::ValueChange, mode);
        }
    }
    table[n++] = make("", 215, 5, 0, -1, Steps::FromBridge, false, false, Parse::None, 0,
                      Callback::EditFlag, kBothModes);
    return table;
}

} // namespace

Steinberg::Vst::ParamID getVSTParamID(int element, int parameter, int channel, int observerMode) {
    char text[40];
    std::snprintf(text, sizeof text, "%d%03d%03d", element, parameter,
                  observerMode == kVoiceMode ? 16 : channel);
    return static_cast<Steinberg::Vst::ParamID>(std::atol(text));
}

const std::array<Entry, kCount>& entries() {
    static const std::array<Entry, kCount> table = build();
    return table;
}

const Entry* find(Steinberg::Vst::ParamID id) {
    for (const Entry& entry : entries())
        if (entry.id == id)
            return &entry;
    return nullptr;
}

} // namespace HostParameterTable
