/*
 * Builds the byte images of factory voices and multi templates by setting up a model, naming it
 * and serialising its nodes into a fresh Data. Both builders first call use(), which picks the
 * model set for the kind, creating it on first need, and points the shared tools_ at it. The name
 * is the one thing they then write into the model; the other values come from its initialisers.
 * Because sets are kept and reused, a name stays in its model until the next image of that kind
 * overwrites it.
 */
#include "tools/contents/ContentImages.h"

#include "cma/model/ModelLeafStr.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "contsrv/files/Data.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace FactoryContents {

using namespace CMA_vst_rack_qx;
using ContSrv_vst_rack_qx::Data;

namespace {

// "Number of Element" among the voice common parameters.
constexpr unsigned int numberOfElementIndex = 22;

// Writes the whole name leaf (text, terminator and the zeros after it), as the models' own
// initialisers do, so that the image carries no earlier name's tail.
template <unsigned int N>
void setName(ModelLeafStr<N>& leaf, ModelSrv_vst_rack_qx::ModelRoot& root,
             const std::string& name) {
    char text[N] = {};
    // Copies at most N - 1 bytes, so the last byte stays zero: with N = 21, a 25-byte name keeps
    // its first 20 bytes and text[20] ends it. The limit counts bytes, not characters.
    std::memcpy(text, name.data(), std::min(name.size(), sizeof text - 1));
    leaf.setToServer(text, ModelSrv_vst_rack_qx::ModelPartIndex_All, &root, false);
}

} // namespace

CoreModelSpec servedModelShape() {
    return {{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {1, 2, 8, 1}, false};
}

ContentImages::ContentImages(EvtSrv_vst_rack_qx::EventPortManager* manager)
    : manager_(manager),
      tools_(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, manager) {}

// Detaches tools_ while the sets still exist: this body runs before any member is destroyed, so
// tools_ is not left pointing at a freed model.
ContentImages::~ContentImages() {
    tools_.setCoreModel(nullptr);
}

// The returned set stays owned by sets_ and lives as long as this object.
TemporaryCoreModel& ContentImages::use(Kind kind) {
    std::unique_ptr<TemporaryCoreModel>& set = sets_[kind];
    if (set == nullptr) {
        set = std::make_unique<TemporaryCoreModel>(manager_, servedModelShape());
        const bool drum = kind == DrumVoice;
        // Forced, so that every effect block runs its type chain: unforced, a fresh block whose
        // bank LSB is already the initial one keeps type and parameters at 0 under the initial
        // type's bank pair, and its parameters lie outside what that type allows.
        set->multi()->initialize(true);
        ArpeggioParameterModel& arpeggio = *set->arpeggio();
        // The multi is initialised for voice kinds too, because voice() takes its reverb, chorus
        // and part EQ from it.
        if (kind == Multi) {
            arpeggio.initialize(false, false, true);
        } else {
            set->voice(VoicePart)->initialize(drum ? VoiceParameterModel::VoiceType_Drum
                                                   : VoiceParameterModel::VoiceType_Normal,
                                              false);
            arpeggio.common().initialize(false);
            arpeggio.part(VoicePart)->initialize(drum ? ArpeggioParameterModel::VoiceType_Drum
                                                      : ArpeggioParameterModel::VoiceType_Normal,
                                                 false);
        }
    }
    // Repeated for a set that already exists: after a multi template, tools_ would otherwise still
    // serialise a voice from the multi's set.
    current_ = set.get();
    tools_.setCoreModel(current_);
    return *current_;
}

std::unique_ptr<Data> ContentImages::voice(const Voice& voice) {
    TemporaryCoreModel& set = use(voice.shape == VoiceShape::Drum ? DrumVoice : NormalVoice);
    VoiceParameterModel& model = *set.voice(VoicePart);
    setName(model.common.name, model, voice.name);

    auto data = std::make_unique<Data>();
    tools_.serializeDataFromVoiceCommonNode(data.get(), VoicePart);
    tools_.serializeDataFromVoiceInsertionNode(data.get(), VoicePart);
    tools_.serializeDataFromMultiReverbNode(data.get());
    tools_.serializeDataFromMultiChorusNode(data.get());
    tools_.serializeDataFromVoiceElementSum(data.get(), VoicePart);
    // The count comes from the initialised model rather than from the shape, so the loop follows
    // whatever the voice type set up.
    unsigned char elements = 0;
    model.common.param8.get(elements, numberOfElementIndex, false);
    for (unsigned int element = 0; element < elements; ++element) {
        tools_.serializeDataFromVoiceElementNode(data.get(), VoicePart, element);
    }
    tools_.serializeDataFromMultiPartEqNode(data.get(), VoicePart);
    tools_.serializeDataFromArpeggioCommonNode(data.get());
    tools_.serializeDataFromArpeggioPartNode(data.get(), VoicePart);
    // Both normal shapes share one set, and differ only in whether this last block is written.
    if (voice.shape != VoiceShape::NormalWithoutAudition) {
        tools_.serializeDataFromVoiceAuditionNode(data.get(), VoicePart);
    }
    return data;
}

std::unique_ptr<Data> ContentImages::multiTemplate(const MultiTemplate& multi) {
    MultiParameterModel& model = *use(Multi).multi();
    setName(model.common.name, model, multi.name);

    auto data = std::make_unique<Data>();
    tools_.serializeDataFromMultiCommonNode(data.get());
    tools_.serializeDataFromMultiReverbNode(data.get());
    tools_.serializeDataFromMultiChorusNode(data.get());
    tools_.serializeDataFormMultiInsertionNode(data.get());
    tools_.serializeDataFromMultiMasterEqNode(data.get());
    tools_.serializeDataFromMultiMasterEffectNode(data.get());
    // The part count goes ahead of the part blocks as a 32-bit value; the braces reject a
    // narrowing conversion at compile time.
    data->write(std::uint32_t{model.partSum});
    for (unsigned int part = 0; part < model.partSum; ++part) {
        tools_.serializeDataFromMultiPartNode(data.get(), part);
    }
    for (unsigned int input = 0; input < model.audioInputPartSum; ++input) {
        tools_.serializeDataFromMultiAudioInputPartNode(data.get(), input);
    }
    tools_.serializeDataFromArpeggioCommonNode(data.get());
    // A second pass over the same count keeps the arpeggio parts together after the arpeggio
    // common block, so the arpeggio model needs a part for every multi part.
    for (unsigned int part = 0; part < model.partSum; ++part) {
        tools_.serializeDataFromArpeggioPartNode(data.get(), part);
    }
    return data;
}

} // namespace FactoryContents
