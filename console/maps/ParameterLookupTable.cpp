#include "console/maps/ParameterLookupTable.h"

#include "console/maps/RegistrationFunctions.h"
#include "modelservice/ModelServiceAssistant_vst_rack_qx.h"
#include "modelservice/ModelServiceExports.h"

#include <cstdio>

namespace {

constexpr int kDrumKeyCount = 73;
constexpr int kMicroTuningCount = 8;

// One inside value: its block and parameter, element and param, the channels it has (0 to
// channels - 1), its range and default; blocks numbered > 1 repeat over consecutive elements.
struct InsideValue {
    const char* block;
    const char* param;
    short element;
    short paramId;
    short channels;
    int minimum;
    int maximum;
    int defaultValue;
    short numberedBlocks = 0;
};

// In registration order.
constexpr InsideValue kInsideValues[] = {
    {"kMultiMasterEffectMeter", "kLevelMeter", 212, 1, 1, 0, 65535, 0},
    {"kVoiceInsertionBlockMeter", "kLevelMeter", 213, 1, 16, 0, 65535, 0, 2},
    {"kEditFlag", "kAll", 215, 1, 1, 0, 1, 0},
    {"kEditFlag", "kGlobal", 215, 2, 1, 0, 1, 0},
    {"kEditFlag", "kMulti", 215, 3, 1, 0, 1, 0},
    {"kEditFlag", "kVoice", 215, 4, 16, 0, 1, 0},
    {"kEditFlag", "kVST", 215, 5, 1, 0, 1, 0},
    {"kEditorState", "kMode", 216, 1, 1, 0, 6, 5},
    {"kEditorState", "kModeOnHardwareSide", 216, 2, 1, 0, 6, 5},
    {"kEditorState", "kOnline", 216, 3, 1, 0, 2, 0},
    {"kEditorState", "kTempoInternalExternal", 216, 4, 1, 0, 1, 0},
    {"kEditorState", "kSelectTab", 216, 5, 1, 0, 1, 0},
    {"kEditorState", "kSelectPartBar", 216, 6, 1, 0, 1, 1},
    {"kEditorState", "kSelectAudioInputPartBar", 216, 7, 1, 0, 1, 1},
    {"kEditorState", "kSelectPart", 216, 8, 1, 0, 15, 0},
    {"kEditorState", "kSelectAudioInputPart", 216, 9, 1, 0, 1, 0},
    {"kEditorState", "kSelectElement", 216, 10, 1, 0, 72, 0},
    {"kEditorState", "kInitialized", 216, 11, 1, 0, 1, 0},
    {"kEditorState", "kSelectQuickSetup", 216, 12, 1, 0, 3, 0},
    {"kEditorState", "kSelectAudioSetup", 216, 13, 1, 0, 3, 0},
    {"kEditorState", "kMicroTuningNumber", 216, 14, 1, 0, 7, 0},
    {"kEditorState", "kVoiceChange", 216, 15, 16, 0, 1, 0},
};

void registerInsideValues(ModelServiceIMemAPI_vst_rack_qx* api) {
    for (const InsideValue& v : kInsideValues) {
        for (short c = 0; c < v.channels; ++c) {
            if (v.numberedBlocks == 0) {
                addInsideValMap(api, v.block, v.param, v.element, v.paramId, c, v.minimum,
                                v.maximum, v.defaultValue);
                continue;
            }
            for (short n = 0; n < v.numberedBlocks; ++n)
                addInsideValMapEx(api, v.block, v.param, v.element, v.paramId, n, c, v.minimum,
                                  v.maximum, v.defaultValue);
        }
    }
    addInsideValNameMap(api, 216, 10, &getDrumKeyName);
    addInsideValNameMap(api, 216, 14, &getMicroTuningNumberName);
    addParamNameMap(api, 216, 10, "Drum Key");
    addParamNameMap(api, 216, 14, "Micro Tuning Number");
}

} // namespace

std::string getDrumKeyName(int key) {
    static constexpr const char* kNoteNames[12] = {"C ", "C#", "D ", "D#", "E ", "F ",
                                                   "F#", "G ", "G#", "A ", "A#", "B "};
    if (key < 0 || key >= kDrumKeyCount)
        return {};
    char text[16];
    std::snprintf(text, sizeof text, "%s %d", kNoteNames[key % 12], key / 12);
    return text;
}

std::string getMicroTuningNumberName(int number) {
    if (number < 0 || number >= kMicroTuningCount)
        return {};
    return std::to_string(number + 1);
}

void assistantLUT(ModelServiceAssistant_vst_rack_qx* assistant, CMA_vst_rack_qx::Assistant*) {
    ModelServiceIMemAPI_vst_rack_qx* api = assistant ? assistant->memoryApi() : nullptr;
    if (!api)
        return;
    registerInsideValues(api);
}
