#include "cma/effects/EffectParam8Specs.h"

#include "cma/specs/ValueNameStrings.h"

namespace CMA_vst_rack_qx {

const ParamSpecEntry<unsigned char> effectReverbParam8Spec[2] = {
    {"Reverb Return", 128, 127, 0, 0, 64, nullptr},
    {"Reverb Pan", 127, 127, 1, 64, 64, PanValueStrings},
};

const ParamSpecEntry<unsigned char> effectChorusParam8Spec[3] = {
    {"Chorus Return", 128, 127, 0, 0, 96, nullptr},
    {"Chorus Pan", 127, 127, 1, 64, 64, PanValueStrings},
    {"Chorus To Reverb", 128, 127, 0, 0, 0, nullptr},
};

const ParamSpecEntry<unsigned char> effectMasterParam8Spec[1] = {
    {"Master Effect ON/OFF", 2, 1, 0, 0, 0, OffOnSwitchStrings},
};

// The centre of every entry is its minimum.
const ParamSpecEntry<unsigned char> masterEqParam8Spec[18] = {
    {"EQ Low Gain", 25, 76, 52, 52, 64, MEqGainStrings},
    {"EQ Low Frequency", 37, 40, 4, 4, 12, MEqFrequencyStrings},
    {"EQ Low Q", 120, 120, 1, 1, 7, ValueDivision10Strings},
    {"EQ Low Shape", 2, 1, 0, 0, 0, MEqShapeStrings},
    {"EQ Low-Mid Gain", 25, 76, 52, 52, 64, MEqGainStrings},
    {"EQ Low-Mid Frequency", 41, 54, 14, 14, 20, MEqFrequencyStrings},
    {"EQ Low-Mid Q", 120, 120, 1, 1, 7, ValueDivision10Strings},
    {"EQ Low-Mid Shape", 1, 1, 1, 1, 1, MEqShapeStrings},
    {"EQ Mid Gain", 25, 76, 52, 52, 64, MEqGainStrings},
    {"EQ Mid Frequency", 41, 54, 14, 14, 28, MEqFrequencyStrings},
    {"EQ Mid Q", 120, 120, 1, 1, 7, ValueDivision10Strings},
    {"EQ High-Mid Gain", 25, 76, 52, 52, 64, MEqGainStrings},
    {"EQ High-Mid Frequency", 41, 54, 14, 14, 44, MEqFrequencyStrings},
    {"EQ High-Mid Q", 120, 120, 1, 1, 7, ValueDivision10Strings},
    {"EQ High Gain", 25, 76, 52, 52, 64, MEqGainStrings},
    {"EQ High Frequency", 31, 58, 28, 28, 52, MEqFrequencyStrings},
    {"EQ High Q", 120, 120, 1, 1, 7, ValueDivision10Strings},
    {"EQ High Shape", 2, 1, 0, 0, 0, MEqShapeStrings},
};

} // namespace CMA_vst_rack_qx
