/*
 * Turns model nodes, leaves and effect types into display text, and finds which part a voice node
 * belongs to. The parameter and node naming methods try sources of their own first and leave the
 * rest to the ModelServiceAssistant_vst_rack_qx base. The effect questions share askEffectBlock,
 * which finds the block behind a leaf and runs the caller's lambda on its specification.
 * getVoicePart remembers its last hit in two atomics, which later calls try first.
 */
#include "console/assistant/J5VAssistant_vst_rack_qx.h"

#include "cma/assistant/Assistant.h"
#include "cma/effects/BlockNode.h"
#include "cma/effects/ChorusNode.h"
#include "cma/effects/MasterEffectNode.h"
#include "cma/effects/ReverbNode.h"
#include "cma/model/CoreModel.h"
#include "cma/model/ModelParams.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <cstdio>
#include <string_view>

namespace {

using ModelSrv_vst_rack_qx::ModelPart;

constexpr int kPartCount = 16;
constexpr const char* ElementKeyName[12] = {"C",  "C#", "D",  "D#", "E",  "F",
                                            "F#", "G",  "G#", "A",  "A#", "B"};

// The drum key an element of a drum voice stands for, by note name and octave; empty for any
// other node.
std::string drumKeyName(ModelPart* part) {
    auto* element = dynamic_cast<CMA_vst_rack_qx::VoiceParameterModel::ElementNode*>(part);
    auto* voice =
        element ? dynamic_cast<CMA_vst_rack_qx::VoiceParameterModel*>(part->getRoot()) : nullptr;
    if (!voice || voice->currentVoiceType() != CMA_vst_rack_qx::VoiceParameterModel::VoiceType_Drum)
        return {};
    // The element's position in the voice is the key. Element 13 gives 13 % 12 = 1 and 13 / 12 =
    // 1, so the text is Drum Key C#1.
    for (unsigned int i = 0; i < voice->getElementSum(); ++i) {
        if (voice->element(i) != element)
            continue;
        char text[32];
        std::snprintf(text, sizeof text, "Drum Key %s%u", ElementKeyName[i % 12], i / 12);
        return text;
    }
    return {};
}

// The display form of a node's own name.
std::string displayNodeName(std::string name) {
    if (name == "param8" || name == "param16")
        return {};
    // The names shift by one: common shows as Master, and the word Common comes from insertion.
    if (name == "common")
        return "Master";
    if (name == "insertion")
        return "Common";
    if (name.starts_with("hBus"))
        return name;
    if (!name.empty() && name.front() >= 'a' && name.front() <= 'z')
        name.front() = static_cast<char>(name.front() - 'a' + 'A');
    return name;
}

// Asks the effect specification of the block node, when node is an effect block of one of the
// families, and answers true; false for any other node.
template <typename Node, typename Ask> bool askEffectSpec(ModelPart* node, Ask ask) {
    auto* effect = dynamic_cast<Node*>(node);
    if (!effect)
        return false;
    ask(effect->getSpec());
    return true;
}

// The effect-type maps hold a block's parameter leaf; its node is the block.
template <typename Ask> bool askEffectBlock(void* part, Ask ask) {
    auto* node = static_cast<ModelPart*>(part);
    if (!node)
        return false;
    // The node is tried before its parent, so a caller may pass the block or its leaf. A null
    // parent fails the casts, and || stops at the first match, so ask runs once at most.
    for (ModelPart* candidate : {node, node->getParentNode()})
        if (askEffectSpec<CMA_vst_rack_qx::ReverbNode>(candidate, ask) ||
            askEffectSpec<CMA_vst_rack_qx::ChorusNode>(candidate, ask) ||
            askEffectSpec<CMA_vst_rack_qx::BlockNode>(candidate, ask) ||
            askEffectSpec<CMA_vst_rack_qx::MasterEffectNode>(candidate, ask))
            return true;
    return false;
}

} // namespace

bool J5VAssistant_vst_rack_qx::getNameFromValue(const TMemLeaf& leaf, unsigned long value,
                                                std::string& text) {
    if (leaf.index == -1) {
        auto* part = static_cast<ModelPart*>(leaf.part);
        auto name = [&](auto* block) {
            // With index -1 the value is a parameter number. Asking for its name also moves the
            // block's current index to it, so this look-up changes state. A number without a name
            // gives empty text and still true, and the base is not asked.
            block->setCurrentIndex(static_cast<unsigned int>(value));
            const char* given =
                block->getSpec()->parameterName(static_cast<unsigned int>(value), 0xFF);
            text = given ? given : "";
            return true;
        };
        if (auto* block = dynamic_cast<ModelSrv_vst_rack_qx::ModelParameters<unsigned char>*>(part))
            return name(block);
        if (auto* block =
                dynamic_cast<ModelSrv_vst_rack_qx::ModelParameters<unsigned short>*>(part))
            return name(block);
    }
    return ModelServiceAssistant_vst_rack_qx::getNameFromValue(leaf, value, text);
}

void J5VAssistant_vst_rack_qx::getParamName(const TMemLeaf& leaf, std::string& text,
                                            bool* updates) {
    auto* part = static_cast<ModelPart*>(leaf.part);
    // Returns false without touching text or updates when the index has no name, so the search
    // moves on to displayNames and then the base.
    auto named = [&](auto* block) {
        std::vector<std::string> names;
        block->getElementNames(names);
        const auto index = static_cast<std::size_t>(leaf.index);
        // An index beyond the names (none of the maps' leaves) gets the base's answer.
        if (leaf.index < 0 || index >= names.size())
            return false;
        text = names[index];
        if (updates)
            *updates = block->getSpec()->isEnableUpdate(static_cast<unsigned int>(leaf.index));
        return true;
    };
    if (auto* block = dynamic_cast<CMA_vst_rack_qx::ModelParams<unsigned char>*>(part);
        block && named(block))
        return;
    if (auto* block = dynamic_cast<CMA_vst_rack_qx::ModelParams<unsigned short>*>(part);
        block && named(block))
        return;
    if (std::string shown; part && displayNames.find(part, shown)) {
        text = shown;
        if (updates)
            *updates = true;
        return;
    }
    ModelServiceAssistant_vst_rack_qx::getParamName(leaf, text, updates);
}

void J5VAssistant_vst_rack_qx::getParamNodeName(void* part, std::string& text) {
    auto* node = static_cast<ModelPart*>(part);
    if (std::string key = drumKeyName(node); !key.empty()) {
        text = key;
        return;
    }
    std::string own;
    if (!node || !displayNames.find(node, own))
        ModelServiceAssistant_vst_rack_qx::getParamNodeName(part, own);
    // Names from displayNames pass through the same conversion as the base's; a drum key has
    // already returned above, unconverted.
    text = displayNodeName(own);
}

int J5VAssistant_vst_rack_qx::getVoicePart(void* part) {
    CMA_vst_rack_qx::CoreModel* set = models();
    auto* node = static_cast<ModelPart*>(part);
    if (!set || !node)
        return -1;
    // Every leaf of a received voice asks this, one block after another: the part found last is
    // tried first. The voice model knows its part, so one look-up confirms that it is the live
    // model of that part (not a temporary one).
    ModelSrv_vst_rack_qx::ModelRoot* root = node->getRoot();
    if (!root)
        return -1;
    // The two atomics are stored one after the other without ordering, so a reader may pair a root
    // with another hit's part. The comparison with set->voice(last) decides, and a mismatch goes
    // on to the full look-up below.
    if (const int last = lastVoicePart.load(std::memory_order_relaxed);
        last >= 0 && lastVoiceRoot.load(std::memory_order_relaxed) == root &&
        static_cast<ModelSrv_vst_rack_qx::ModelRoot*>(
            set->voice(static_cast<unsigned int>(last))) == root)
        return last;
    auto* voice = dynamic_cast<CMA_vst_rack_qx::VoiceParameterModel*>(root);
    // The index is checked against 16 before set->voice takes it. A temporary voice that claims
    // part 3 is not the object set->voice(3) returns, and gets -1.
    if (!voice || voice->getPartIndex() >= static_cast<unsigned int>(kPartCount) ||
        set->voice(voice->getPartIndex()) != voice)
        return -1;
    const auto found = static_cast<int>(voice->getPartIndex());
    lastVoiceRoot.store(root, std::memory_order_relaxed);
    lastVoicePart.store(found, std::memory_order_relaxed);
    return found;
}

int J5VAssistant_vst_rack_qx::getCategoryFromType(void* part, int type) {
    if (!models() || type < 0)
        return 0;
    // Stays 0 for a part that is no effect block, the same answer as for a negative type or a
    // missing model.
    int category = 0;
    askEffectBlock(part, [&](auto& spec) {
        category = static_cast<int>(spec.searchCategory(static_cast<unsigned int>(type)));
    });
    return category;
}

bool J5VAssistant_vst_rack_qx::getEffectTypeName(void* part, int type, std::string& name) {
    name.clear();
    if (!models() || type < 0)
        return false;
    askEffectBlock(part, [&](auto& spec) {
        const char* given = spec.typeName(static_cast<unsigned int>(type), 0);
        name = given ? given : "";
    });
    // A part that is no effect block and a type without a name both end with an empty name, hence
    // false.
    return !name.empty();
}
