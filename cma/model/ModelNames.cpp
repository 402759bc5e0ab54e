/*
 * Turns a zero-based part number into the one-based name of its voice model, from a fixed table
 * or, past its end, by building the string.
 */
#include "cma/model/ModelNames.h"

namespace CMA_vst_rack_qx {

const char* const voiceParameterModelsName[voiceParameterModelsNameSum] = {
    "Model_VoiceParameterPart1",  "Model_VoiceParameterPart2",  "Model_VoiceParameterPart3",
    "Model_VoiceParameterPart4",  "Model_VoiceParameterPart5",  "Model_VoiceParameterPart6",
    "Model_VoiceParameterPart7",  "Model_VoiceParameterPart8",  "Model_VoiceParameterPart9",
    "Model_VoiceParameterPart10", "Model_VoiceParameterPart11", "Model_VoiceParameterPart12",
    "Model_VoiceParameterPart13", "Model_VoiceParameterPart14", "Model_VoiceParameterPart15",
    "Model_VoiceParameterPart16",
};

std::string voiceParameterModelName(unsigned int part) {
    if (part < voiceParameterModelsNameSum)
        return voiceParameterModelsName[part];
    // Part 16 is the first to get here and gives "Model_VoiceParameterPart17"; the prefix must
    // match the table's. The largest unsigned part wraps to 0.
    return "Model_VoiceParameterPart" + std::to_string(part + 1);
}

} // namespace CMA_vst_rack_qx
