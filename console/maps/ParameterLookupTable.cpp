#include "console/maps/ParameterLookupTable.h"

#include "cma/assistant/Assistant.h"
#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/maps/NodeDisplayNameTable.h"
#include "console/maps/RegistrationFunctions.h"
#include "console/maps/VocabularyTable.h"
#include "modelservice/ModelServiceAssistant_vst_rack_qx.h"
#include "modelservice/ModelServiceExports.h"
#include "modelservice/ModelServiceIMemAPI_vst_rack_qx.h"

#include <cstddef>
#include <cstdio>
#include <vector>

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
    bool hostParameter = false;
};

// In registration order.
constexpr InsideValue kInsideValues[] = {
    {"kMultiMasterEffectMeter", "kLevelMeter", 212, 1, 1, 0, 65535, 0},
    {"kVoiceInsertionBlockMeter", "kLevelMeter", 213, 1, 16, 0, 65535, 0, 2},
    {"kEditFlag", "kAll", 215, 1, 1, 0, 1, 0},
    {"kEditFlag", "kGlobal", 215, 2, 1, 0, 1, 0},
    {"kEditFlag", "kMulti", 215, 3, 1, 0, 1, 0},
    {"kEditFlag", "kVoice", 215, 4, 16, 0, 1, 0},
    {"kEditFlag", "kVST", 215, 5, 1, 0, 1, 0, 0, true},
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

using namespace VocabularyTable;

// One leaf of a block: numbered blocks under their numbered names, effect types as type leaves.
// A leaf whose names an earlier channel of the block registered at the same element and param
// (named) needs only its address: registering the same names again would change nothing, and
// building and hashing them is most of what the full vocabulary costs at start-up.
void registerLeaf(ModelServiceIMemAPI_vst_rack_qx* api, const Block& block, const ParamName& p,
                  int number, int channel, void* part, bool named) {
    if (!block.name || !p.name)
        return;
    const bool type = block.effectBlock && p.param == kEffectTypeParam;
    if (named && !type)
        api->addAssistantLeaf(static_cast<short>(block.element + number),
                              static_cast<short>(p.param), static_cast<short>(channel), part,
                              p.index);
    else if (block.numbers == 0 && type)
        addAssistantTypeMap(api, block.name, p.name, block.element, p.param, channel, part,
                            p.index);
    else if (block.numbers == 0)
        addAssistantMap(api, block.name, p.name, block.element, p.param, channel, part, p.index);
    else if (type)
        addAssistantTypeMapEx(api, block.name, p.name, block.element, p.param, number, channel,
                              part, p.index);
    else
        addAssistantMapEx(api, block.name, p.name, block.element, p.param, number, channel, part,
                          p.index);
}

// The model part of a parameter as the untyped part the memory API keeps: the ModelPart
// itself, which the model service casts back.
void* untyped(ModelPlaces::ModelPart* part) {
    return static_cast<void*>(part);
}

void registerBlocks(ModelServiceIMemAPI_vst_rack_qx* api, CMA_vst_rack_qx::CoreModel& models) {
    std::vector<bool> named;
    for (const Block& block : blocks()) {
        const int numbers = block.numbers == 0 ? 1 : block.numbers;
        const std::size_t params = block.params.size();
        // Whether the leaf (number, param) was registered with its names on an earlier channel.
        named.assign(static_cast<std::size_t>(numbers) * params, false);
        for (int channel = 0; channel < block.channels; ++channel)
            for (int number = 0; number < numbers; ++number)
                for (std::size_t i = 0; i < params; ++i) {
                    const ParamName& p = block.params[i];
                    ModelPlaces::ModelPart* part = block.place(models, channel, number, p.param);
                    if (!part)
                        continue;
                    const std::size_t at = static_cast<std::size_t>(number) * params + i;
                    registerLeaf(api, block, p, number, channel, untyped(part), named[at]);
                    named[at] = true;
                }
    }
}

template <typename Register> void forEachAddress(std::span<const AddressSet> sets, Register add) {
    for (const AddressSet& set : sets)
        for (short e = 0; e < set.elements; ++e)
            for (short channel = 0; channel < set.channels; ++channel)
                for (short param : set.params)
                    add(static_cast<short>(set.element + e), param, channel);
}

// The index inside its part of the leaf registered at an address, from the block table.
const ParamName* paramOf(const Block& block, short param) {
    for (const ParamName& p : block.params)
        if (p.param == param)
            return &p;
    return nullptr;
}

void registerSets(ModelServiceIMemAPI_vst_rack_qx* api, CMA_vst_rack_qx::CoreModel& models) {
    forEachAddress(indexUsed(), [&](short e, short p, short c) { addIndexUsedMap(api, e, p, c); });
    forEachAddress(forceUpdate(),
                   [&](short e, short p, short c) { addForceUpdateMap(api, e, p, c); });
    // Each host parameter is the same model leaf as its named parameter.
    forEachAddress(hostLeaves(), [&](short e, short p, short c) {
        for (const Block& block : blocks()) {
            const ParamName* named = block.element == e ? paramOf(block, p) : nullptr;
            if (ModelPlaces::ModelPart* part = named ? block.place(models, c, 0, p) : nullptr)
                addVSTAssistantMap(api, e, p, c, untyped(part), named->index);
        }
    });
    for (const VoiceModePairs& pairs : voiceModePairs())
        for (int channel = 0; channel < pairs.channels; ++channel) {
            ModelPlaces::ModelPart* multiSide = pairs.multiSide(models, channel, 0, 0);
            ModelPlaces::ModelPart* counterpart = pairs.counterpart(models, channel, 0, 0);
            if (!multiSide || !counterpart)
                continue;
            for (const IndexPairs& range : pairs.pairs)
                for (short i = 0; i < range.count; ++i)
                    addVoiceModeParamMap(api, untyped(multiSide), range.from + i,
                                         untyped(counterpart), range.to + i);
        }
}

void registerInsideValues(ModelServiceIMemAPI_vst_rack_qx* api) {
    for (const InsideValue& v : kInsideValues) {
        for (short c = 0; c < v.channels; ++c) {
            if (v.numberedBlocks == 0) {
                addInsideValMap(api, v.block, v.param, v.element, v.paramId, c, v.minimum,
                                v.maximum, v.defaultValue);
                if (v.hostParameter)
                    addVSTInsideValMap(api, v.element, v.paramId, c);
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

void assistantLUT(ModelServiceAssistant_vst_rack_qx* assistant,
                  CMA_vst_rack_qx::Assistant* modelAssistant) {
    ModelServiceIMemAPI_vst_rack_qx* api = assistant ? assistant->memoryApi() : nullptr;
    if (!api)
        return;
    if (CMA_vst_rack_qx::CoreModel* models =
            modelAssistant ? modelAssistant->getCoreModel() : nullptr) {
        // The device's assistant shows the nodes under these names.
        if (auto* device = dynamic_cast<J5VAssistant_vst_rack_qx*>(assistant))
            nameModelNodes(device->nodeDisplayNames(), *models);
        registerBlocks(api, *models);
        registerSets(api, *models);
    }
    registerInsideValues(api);
}
