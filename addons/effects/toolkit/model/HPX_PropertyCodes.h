#pragma once

#include <cstdint>

// Editor properties the effect sends to the toolkit editor through its wrapper.
enum HPX_EditorProperty : std::int64_t {
    EditorProperty_PluginCore = 1,
    EditorProperty_ParameterStorage = 2,
    EditorProperty_VuBuffer = 3,
    EditorProperty_MidiEvent = 4,
    EditorProperty_SampleRate = 5,
    EditorProperty_BlockSize = 6,
    EditorProperty_StartProcess = 7,
    EditorProperty_StopProcess = 8,
    EditorProperty_Bypass = 9,
    EditorProperty_OutputLatency = 10,
    EditorProperty_ParameterInfoChanged = 12,
    // Editor command n is property EditorProperty_Command + n.
    EditorProperty_Command = 10000,
};

// Effect properties the effect answers.
enum HPX_EffectProperty : std::int64_t {
    EffectProperty_Effect = 0,
    EffectProperty_PluginCore = 1,
    EffectProperty_ParameterStorage = 2,
    EffectProperty_VuBuffer = 3,
    EffectProperty_MidiEvent = 4,
    EffectProperty_SampleRate = 5,
    EffectProperty_BlockSize = 6,
    EffectProperty_Bypass = 9,
    EffectProperty_OutputLatency = 10,
    EffectProperty_TimeInfo = 11,
};
