#pragma once

#include <string>

namespace CMA_vst_rack_qx {

// The names under which the served models can be subscribed to.
inline constexpr const char* multiParameterModelName = "Model_MultiParameter";
inline constexpr const char* waveParameterModelName = "Model_WaveParameter";
inline constexpr const char* arpeggioParameterModelName = "Model_ArpeggioParameter";
inline constexpr const char* systemParameterModelName = "Model_SystemParameter";
inline constexpr const char* additionalParameterModelName = "Model_AdditionalParameter";

// The voice model of part p (0 to 15) is served as entry p: "Model_VoiceParameterPart1" to
// "Model_VoiceParameterPart16".
inline constexpr unsigned int voiceParameterModelsNameSum = 16;
extern const char* const voiceParameterModelsName[voiceParameterModelsNameSum];

// The name of the voice model of any part, by the same rule (part + 1 after the common prefix).
std::string voiceParameterModelName(unsigned int part);

} // namespace CMA_vst_rack_qx
