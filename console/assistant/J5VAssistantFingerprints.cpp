#include "console/assistant/J5VAssistant_vst_rack_qx.h"

#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelAudioInputPartNode.h"
#include "cma/model/system/SystemModelMasterNode.h"
#include "cma/model/system/SystemModelMicroTuningNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "console/assistant/J5VRawData.h"
#include "console/assistant/SystemSettingsPiece.h"
#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/modelsrv/ModelNode.h"

#include <cstring>
#include <initializer_list>
#include <span>
#include <vector>

// Fingerprints of what each piece of a synchronisation holds, taken from the model's images and
// the bank slots' contents, so that a document's piece can be told to be the editor's initial
// data.

namespace {

using ModelSrv_vst_rack_qx::ModelPart;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

constexpr std::uint64_t kOffset = SyncConsent::kFingerprintStart;

void mix(std::uint64_t& hash, const unsigned char* bytes, std::size_t size) {
    hash = SyncConsent::fingerprint(bytes, size, hash);
}

// A part's image into the hash (serialize skips the padding, zeroed first).
void mixPart(std::uint64_t& hash, ModelPart* part, std::vector<unsigned char>& buffer) {
    if (!part)
        return;
    buffer.assign(part->getMemorySize(ModelPartIndex_All), 0);
    if (!buffer.empty())
        part->serialize(buffer.data(), ModelPartIndex_All);
    mix(hash, buffer.data(), buffer.size());
}

// Single values of a block, by index.
void mixValues(std::uint64_t& hash, ModelPart& block, std::span<const unsigned int> indexes,
               std::vector<unsigned char>& buffer) {
    for (unsigned int index : indexes) {
        buffer.assign(block.getMemorySize(index), 0);
        if (!buffer.empty())
            block.serialize(buffer.data(), index);
        mix(hash, buffer.data(), buffer.size());
    }
}

constexpr unsigned int kControllerAssignments[] = {26, 27, 28, 29, 33, 34, 35,
                                                   36, 37, 38, 39, 40, 41};

// The global settings' pieces as the global group sends them (in either mode): only what it
// carries, since the rest of the system block every synchronisation takes from the instrument
// and a document's copy of it may be the instrument's.
void mixGlobalPieces(SyncConsent::Images& images, CMA_vst_rack_qx::CoreModel& set,
                     std::vector<unsigned char>& buffer) {
    CMA_vst_rack_qx::SystemParameterModel& system = *set.system();
    std::uint64_t& settings = images.global[SyncConsent::SystemSettings];
    settings = kOffset;
    SystemSettingsPiece::visit(
        set,
        [&](ModelPart& block, std::span<const unsigned int> indexes) {
            mixValues(settings, block, indexes, buffer);
        },
        [&](ModelPart& whole) { mixPart(settings, &whole, buffer); });
    std::uint64_t& controllers = images.global[SyncConsent::ControllerAssignments];
    controllers = kOffset;
    mixValues(controllers, system.system().param8, kControllerAssignments, buffer);
    for (unsigned int t = 0; t < SyncConsent::kMicroTunings; ++t) {
        std::uint64_t& tuning = images.global[SyncConsent::FirstMicroTuning + t];
        tuning = kOffset;
        mixPart(tuning, system.microTuning(t), buffer);
    }
}

// A node's children but those named in skip (the parts a piece of their own holds, or that the
// piece does not carry).
void mixChildren(std::uint64_t& hash, ModelPart* root, std::initializer_list<const char*> skip,
                 std::vector<unsigned char>& buffer) {
    auto* node = dynamic_cast<ModelSrv_vst_rack_qx::ModelNode*>(root);
    if (!node)
        return;
    for (ModelPart* child : node->getChildren()) {
        bool skipped = false;
        for (const char* name : skip)
            skipped = skipped || (child->getName() && std::strcmp(child->getName(), name) == 0);
        if (!skipped)
            mixPart(hash, child, buffer);
    }
}

// A voice but its elements: a document read back corrects the values the model keeps in the
// elements a voice does not use, so they would tell a document of the initial data from the
// initial data. Without them, a voice that differs in its elements only counts as the initial
// data: a question too many, never a loss.
void mixVoice(std::uint64_t& hash, ModelPart* voice, std::vector<unsigned char>& buffer) {
    mixChildren(hash, voice, {"elements"}, buffer);
}

} // namespace

bool J5VAssistant_vst_rack_qx::consentImages(SyncConsent::Images& images, bool voiceMode,
                                             bool withSlots) {
    CMA_vst_rack_qx::CoreModel* set = models();
    if (!set || !set->system() || !set->multi() || !set->arpeggio())
        return false;
    std::vector<unsigned char> buffer;
    images = SyncConsent::Images{};
    mixGlobalPieces(images, *set, buffer);
    std::uint64_t common = kOffset;
    if (voiceMode) {
        // Voice mode holds no multi's name (the change into it clears it, its voice's send
        // carries none): a name left there would tell the mode's initial data apart from the
        // same data of a new editor in multi mode.
        mixChildren(common, set->multi(), {"parts", "common"}, buffer);
        mixPart(common, &set->multi()->common.param8, buffer);
        mixPart(common, &set->arpeggio()->common(), buffer);
        images.voice = common;
        mixVoice(images.voice, set->voice(0), buffer);
        images.voiceKnown = true;
    } else {
        mixChildren(common, set->multi(), {"parts"}, buffer);
        mixPart(common, &set->arpeggio()->common(), buffer);
        images.common = common;
        for (unsigned int p = 0; p < SyncConsent::kParts; ++p) {
            std::uint64_t part = kOffset;
            mixPart(part, set->multi()->part(p), buffer);
            mixPart(part, set->arpeggio()->part(p), buffer);
            mixVoice(part, set->voice(p), buffer);
            images.parts[p] = part;
        }
        images.multiKnown = true;
    }
    constexpr VoiceBank::Bank kUserBanks[] = {VoiceBank::kUS1, VoiceBank::kUS2, VoiceBank::kUS3,
                                              VoiceBank::kUD};
    for (std::size_t bank = 0; withSlots && bank < std::size(kUserBanks); ++bank) {
        for (int slot = 0; slot < SyncConsent::kSlots[bank]; ++slot) {
            J5VRawData voice;
            std::uint64_t hash = kOffset;
            // An empty slot hashes as the empty content.
            if (getBankVoiceParam(voice, kUserBanks[bank], slot) && voice.size > 0)
                mix(hash, reinterpret_cast<const unsigned char*>(voice.data),
                    static_cast<std::size_t>(voice.size));
            images.slotImages[bank][static_cast<std::size_t>(slot)] = hash;
        }
    }
    images.valid = true;
    return true;
}

bool J5VAssistant_vst_rack_qx::multiImages(SyncConsent::MultiImages& images) {
    CMA_vst_rack_qx::CoreModel* set = models();
    if (!set || !set->multi() || !set->arpeggio())
        return false;
    std::vector<unsigned char> buffer;
    images.common = kOffset;
    mixChildren(images.common, set->multi(), {"parts"}, buffer);
    mixPart(images.common, &set->arpeggio()->common(), buffer);
    for (unsigned int p = 0; p < SyncConsent::kParts; ++p) {
        std::uint64_t& settings = images.partSettings[p];
        settings = kOffset;
        mixPart(settings, set->multi()->part(p), buffer);
        mixPart(settings, set->arpeggio()->part(p), buffer);
        images.voices[p] = kOffset;
        mixPart(images.voices[p], set->voice(p), buffer);
    }
    return true;
}
