// The client interface's model proxies.
#include "cma/assistant/ClientInterface.h"

#include "cma/jobs/JobEvents.h"
#include "cma/jobs/JobResult.h"
#include "cma/model/ModelNames.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/model/wave/WaveParameterModel.h"

#include "syssrv/evtsrv/EventBehavior.h"
#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/modelsrv/ModelRoot.h"

#include <algorithm>

namespace CMA_vst_rack_qx {

using EvtSrv_vst_rack_qx::MemoryHolder;
using ModelSrv_vst_rack_qx::ModelRoot;

namespace {

constexpr unsigned int existingProxy = 1;
constexpr unsigned int newClientModel = 2;
// Size of the voice name table, so it both guards the table index in voiceProxyOrNew and caps how
// many parts the vector overload walks.
constexpr unsigned int voiceParts = voiceParameterModelsNameSum;

// The largest counts a model-information answer may give, in the order of its three slots: the
// shape of the model set this editor serves.
constexpr unsigned int multiLimits[3] = {16, 2, 2};  // parts, audio-input parts, insertions
// This is the order of the reply, not that of VoiceModelSpec; newClientVoice swaps the last two.
constexpr unsigned int voiceLimits[3] = {16, 73, 2}; // parts, elements, insertions
constexpr unsigned int waveLimits[3] = {1, 1, 1};    // parts, elements, keybanks
constexpr unsigned int systemLimits[3] = {2, 8,
                                          3}; // audio-input parts, micro tunings, quick setups

// The shapes a client model takes when the assistant does not answer.
constexpr MultiModelSpec defaultMulti{1, 1, 2};
constexpr WaveformModelSpec defaultWave{1, 1, 1};

// Takes the base type so that one helper serves all six models. Null can arrive here: delAllModel
// passes it for a proxy that was never fetched.
void release(ModelRoot* model) {
    ModelRoot::releaseModel(model);
}

} // namespace

// Sends an empty payload and waits for the reply. counts is written only when all three values
// pass, so on false a caller's defaults still stand, whether the send failed, the reply was short
// or a value was out of range.
bool ClientInterface::askModelCounts(unsigned int eventId, const unsigned int (&limits)[3],
                                     unsigned int (&counts)[3]) {
    MemoryHolder payload(JobEventPayloadSize);
    MemoryHolder reply(JobEventPayloadSize);
    if (sendServerPort(eventId, &payload, &reply, EvtSrv_vst_rack_qx::EvtBehave_BypassSuspend) !=
            EvtSrv_vst_rack_qx::EvtResult_Success ||
        reply.seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0) != 0) {
        return false;
    }
    std::uint8_t result = 0;
    unsigned int read[3] = {};
    // This read moves the position past the result slot to the first count. What decides
    // acceptance is the range check below, not the byte's value.
    if (!reply.readU8(result)) {
        return false;
    }
    for (unsigned int i = 0; i < 3; ++i) {
        std::uint32_t value = 0;
        // Zero is refused as well as anything above the limit. With limits 16, 2, 2 an answer of
        // 16, 2, 3 fails at the third value, although the first two were fine.
        if (!reply.readU32(value) || value == 0 || value > limits[i]) {
            return false;
        }
        read[i] = value;
    }
    std::copy(std::begin(read), std::end(read), std::begin(counts));
    return true;
}

// Looks for a registered root first and calls make only when none of the right type is found, so
// the question to the assistant that most make functions contain is not sent for an existing
// proxy. In both outcomes the caller ends up owning one reference. The template is defined in this
// source file, so only code here can instantiate it.
template <class Model, class Make>
unsigned int ClientInterface::proxyOrNew(Model*& model, const char* name, Make make) {
    model = nullptr;
    if (ModelRoot* root = ModelRoot::getModelClientProxy(manager_, name)) {
        // getModelClientProxy answers by name alone, so the type is checked here. On a mismatch
        // the cast gives null, but the reference is still held and has to be given back through
        // root.
        model = dynamic_cast<Model*>(root);
        if (model != nullptr) {
            return existingProxy;
        }
        // Something else answers to the name: it is no proxy of this model.
        release(root);
    }
    Model* made = make();
    // A client that cannot reach its server still stands; its requests then fail one by one.
    made->startAsClient(name);
    model = made;
    return newClientModel;
}

unsigned int ClientInterface::createClientMultiParameterModel(MultiParameterModel*& model) {
    return proxyOrNew(model, multiParameterModelName, [&] {
        MultiModelSpec spec = defaultMulti;
        unsigned int counts[3] = {};
        if (askModelCounts(EvtTyp_GetInfoFromMultiModel, multiLimits, counts)) {
            // The reply has the same order as the spec, so an answer of 16, 2, 2 becomes {16, 2,
            // 2}. The whole spec is replaced or none of it.
            spec = {counts[0], counts[1], counts[2]};
        }
        return new MultiParameterModel(manager_, spec);
    });
}

unsigned int ClientInterface::createClientWaveParameterModel(WaveParameterModel*& model) {
    return proxyOrNew(model, waveParameterModelName, [&] {
        WaveformModelSpec spec = defaultWave;
        unsigned int counts[3] = {};
        // Since every wave limit is 1 and zero is refused, an accepted answer can only be 1, 1, 1,
        // which equals the default. The answer starts to matter once waveLimits is raised.
        if (askModelCounts(EvtTyp_GetInfoFromWaveModel, waveLimits, counts)) {
            spec = {counts[0], counts[1], counts[2]};
        }
        return new WaveParameterModel(manager_, spec);
    });
}

unsigned int ClientInterface::createClientSystemParameterModel(SystemParameterModel*& model) {
    return proxyOrNew(model, systemParameterModelName, [&] {
        // The spec has four fields but the answer only three counts. They are therefore assigned
        // by name, and the remaining field stays 1 in either case.
        SystemModelSpec spec{1, 1, 1, 1};
        unsigned int counts[3] = {};
        if (askModelCounts(EvtTyp_GetInfoFromSystemModel, systemLimits, counts)) {
            spec.audioInputPartSum = counts[0];
            spec.microTuningSum = counts[1];
            spec.quickSetupSum = counts[2];
        }
        return new SystemParameterModel(manager_, spec);
    });
}

// The constructor takes no spec, so there are no counts to ask for and nothing is sent before the
// model is made.
unsigned int ClientInterface::createClientArpeggioParameterModel(ArpeggioParameterModel*& model) {
    return proxyOrNew(model, arpeggioParameterModelName,
                      [&] { return new ArpeggioParameterModel(manager_); });
}

unsigned int
ClientInterface::createClientAdditionalParameterModel(AdditionalParameterModel*& model) {
    return proxyOrNew(model, additionalParameterModelName,
                      [&] { return new AdditionalParameterModel(manager_); });
}

VoiceParameterModel* ClientInterface::newClientVoice(unsigned int part, VoiceShape& shape) {
    if (!shape.asked) {
        // Set before asking, so a failed question is not repeated for the next part. A walk over
        // 16 new voices then costs one request, and all of them share the default shape.
        shape.asked = true;
        unsigned int counts[3] = {};
        if (askModelCounts(EvtTyp_GetInfoFromVoiceModel, voiceLimits, counts)) {
            // The reply gives parts, elements, insertions, while the spec wants parts, insertions,
            // elements. An answer of 16, 73, 2 becomes {16, 2, 73}; copying it straight through
            // would exchange elements and insertions.
            shape.spec = {counts[0], counts[2], counts[1]};
        }
    }
    return new VoiceParameterModel(manager_, part, shape.spec);
}

// The shape lives for this call only, so each single voice that has to be made asks the assistant
// anew. Use the vector overload to share one answer among several parts.
unsigned int ClientInterface::createClientVoiceParameterModel(VoiceParameterModel*& model,
                                                              unsigned int part) {
    VoiceShape shape;
    return voiceProxyOrNew(model, part, shape);
}

unsigned int ClientInterface::voiceProxyOrNew(VoiceParameterModel*& model, unsigned int part,
                                              VoiceShape& shape) {
    model = nullptr;
    // Must come before the name table is indexed. Part 16 or above leaves model null and returns
    // an error code instead of the 1 or 2 of a successful call.
    if (part >= voiceParts) {
        return JOB::Result_OutOfRange;
    }
    return proxyOrNew(model, voiceParameterModelsName[part],
                      [&] { return newClientVoice(part, shape); });
}

unsigned int
ClientInterface::createClientVoiceParameterModel(std::vector<VoiceParameterModel*>& models,
                                                 unsigned int count) {
    // The old references go first, because the vector is refilled from empty and would otherwise
    // lose them.
    destroyClientVoiceParameterModel(models);
    // A count of 20 walks 16 parts and returns 16; a count of 0 just empties the vector.
    const unsigned int walked = std::min(count, voiceParts);
    VoiceShape shape;
    for (unsigned int part = 0; part < walked; ++part) {
        VoiceParameterModel* model = nullptr;
        voiceProxyOrNew(model, part, shape);
        // Appended in part order without skipping, so models[i] is the voice of part i.
        models.push_back(model);
    }
    return walked;
}

// Drops the code that tells an existing proxy from a new model. The caller's duty is the same for
// both: one destroy call for each create.
MultiParameterModel* ClientInterface::createClientMultiParameterModel() {
    MultiParameterModel* model = nullptr;
    createClientMultiParameterModel(model);
    return model;
}

WaveParameterModel* ClientInterface::createClientWaveParameterModel() {
    WaveParameterModel* model = nullptr;
    createClientWaveParameterModel(model);
    return model;
}

SystemParameterModel* ClientInterface::createClientSystemParameterModel() {
    SystemParameterModel* model = nullptr;
    createClientSystemParameterModel(model);
    return model;
}

ArpeggioParameterModel* ClientInterface::createClientArpeggioParameterModel() {
    ArpeggioParameterModel* model = nullptr;
    createClientArpeggioParameterModel(model);
    return model;
}

AdditionalParameterModel* ClientInterface::createClientAdditionalParameterModel() {
    AdditionalParameterModel* model = nullptr;
    createClientAdditionalParameterModel(model);
    return model;
}

// Returns null for a part above 15, as the error code of the overload is dropped here.
VoiceParameterModel* ClientInterface::createClientVoiceParameterModel(unsigned int part) {
    VoiceParameterModel* model = nullptr;
    createClientVoiceParameterModel(model, part);
    return model;
}

void ClientInterface::destroyClientMultiParameterModel(MultiParameterModel* model) {
    release(model);
}

void ClientInterface::destroyClientWaveParameterModel(WaveParameterModel* model) {
    release(model);
}

void ClientInterface::destroyClientSystemParameterModel(SystemParameterModel* model) {
    release(model);
}

void ClientInterface::destroyClientArpeggioParameterModel(ArpeggioParameterModel* model) {
    release(model);
}

void ClientInterface::destroyClientAdditionalParameterModel(AdditionalParameterModel* model) {
    release(model);
}

// The part is not needed, since the pointer alone identifies the reference to drop.
void ClientInterface::destroyClientVoiceParameterModel(VoiceParameterModel* model,
                                                       unsigned int /*part*/) {
    release(model);
}

unsigned int
ClientInterface::destroyClientVoiceParameterModel(std::vector<VoiceParameterModel*>& models) {
    const auto released = static_cast<unsigned int>(models.size());
    for (VoiceParameterModel* model : models) {
        release(model);
    }
    // Without this the vector would keep pointers whose references are gone, and a second call
    // would release them again.
    models.clear();
    return released;
}

// The reference from the create call stays with this object until delAllModel. A caller that
// released the pointer would take away the cache's own reference.
SystemParameterModel* ClientInterface::getSysModel() {
    if (system_ == nullptr) {
        system_ = createClientSystemParameterModel();
    }
    return system_;
}

MultiParameterModel* ClientInterface::getMltModel() {
    if (multi_ == nullptr) {
        multi_ = createClientMultiParameterModel();
    }
    return multi_;
}

ArpeggioParameterModel* ClientInterface::getArpModel() {
    if (arpeggio_ == nullptr) {
        arpeggio_ = createClientArpeggioParameterModel();
    }
    return arpeggio_;
}

AdditionalParameterModel* ClientInterface::getAddModel() {
    if (additional_ == nullptr) {
        additional_ = createClientAdditionalParameterModel();
    }
    return additional_;
}

VoiceParameterModel* ClientInterface::getVceModel(unsigned int part) {
    auto cached = voices_.find(part);
    if (cached != voices_.end()) {
        return cached->second;
    }
    VoiceParameterModel* model = createClientVoiceParameterModel(part);
    // Only real models are cached. An out-of-range part gives null each time and leaves no null
    // entry for delAllModel to release.
    if (model != nullptr) {
        voices_.emplace(part, model);
    }
    return model;
}

// Each pointer is cleared after its release, so a repeated call drops nothing twice and the next
// getter makes or finds the model again. Pointers handed out earlier by the getters are no longer
// backed by this object's reference.
void ClientInterface::delAllModel() {
    release(additional_);
    additional_ = nullptr;
    release(system_);
    system_ = nullptr;
    release(multi_);
    multi_ = nullptr;
    release(arpeggio_);
    arpeggio_ = nullptr;
    for (auto& [part, model] : voices_) {
        release(model);
    }
    voices_.clear();
}

} // namespace CMA_vst_rack_qx
