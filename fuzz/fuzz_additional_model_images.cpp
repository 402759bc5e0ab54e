// Feeds untrusted whole-model images of the additional model (raw memory, holder form in either
// byte order, text form), as a project or a client may send them, to a model whose edit states
// were first brought to states chosen by the input. Whatever arrives, every stored value must
// lie within its parameter's range, and no edit state may have stepped straight between not
// edited (0) and comparing (2). The first byte chooses the form and the force flag, the next two
// the starting edit states. The model is made once; each input starts from its initial image.
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/additional/EditFlag.h"

#include "fuzz/ModelStartState.h"
#include "fuzz/ParamBlockFuzz.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace CMA_vst_rack_qx;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

struct EditState {
    ModelParams<unsigned char>* block;
    unsigned int index;
};

std::vector<EditState> editStates(AdditionalParameterModel& model) {
    std::vector<EditState> states{{&model.multi.param8, ADD::Multi_ModeEditCompare}};
    for (unsigned int p = 0; p < AdditionalParameterModel::PartSum; ++p)
        states.push_back({&model.voice.part(p)->param8, ADD::VoicePart_ModeEditCompare});
    return states;
}

std::vector<ModelParams<unsigned char>*> blocks8(AdditionalParameterModel& model) {
    std::vector<ModelParams<unsigned char>*> all{
        &model.voice.param8,    &model.multi.param8,    &model.demo.param8,
        &model.audition.param8, &model.utility.param8,  &model.system.param8,
        &model.zlm.param8,      &model.efSwitch.param8, &model.dialogResult.param8,
        &model.tempo.param8,    &model.favorite.param8};
    for (unsigned int p = 0; p < AdditionalParameterModel::PartSum; ++p) {
        all.push_back(&model.voice.part(p)->param8);
        for (unsigned int e = 0; e < AdditionalParameterModel::ElementSum; ++e)
            all.push_back(&model.voice.part(p)->element(e)->param8);
        all.push_back(&model.multi.part(p)->param8);
        all.push_back(&model.asgnSw.part(p)->param8);
    }
    for (unsigned int m = 0; m < AdditionalParameterModel::MonitorSum; ++m)
        all.push_back(&model.zlm.monitor(m)->param8);
    return all;
}

unsigned char stored(ModelParams<unsigned char>& block, unsigned int index) {
    unsigned char v = 0;
    block.get(v, index, false);
    return v;
}

struct Served {
    static AdditionalParameterModel& started(AdditionalParameterModel& model) {
        model.startAsLocalServer("", false);
        model.initialize(false);
        return model;
    }
    AdditionalParameterModel model{krqx::fuzz::quickManager()};
    krqx::fuzz::ModelStartState start{[&model = started(model)] {
        return std::vector<ModelSrv_vst_rack_qx::ModelPart*>{&model};
    }};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3 || size > 8192)
        return 0;
    static Served* served = new Served;
    AdditionalParameterModel& model = served->model;

    const std::uint8_t form = data[0] % 4;
    const bool force = (data[0] & 4) != 0;
    // Two bits per edit state (the multi's and the first seven parts') from bytes 1 and 2; the
    // other parts start edited.
    const unsigned int starts = data[1] | (data[2] << 8);
    std::vector<EditState> states = editStates(model);
    std::vector<unsigned char> before;
    for (unsigned int s = 0; s < states.size(); ++s) {
        const unsigned int target = s < 8 ? (starts >> (2 * s)) % 3 : EditFlag_On;
        for (unsigned int v = EditFlag_On; v <= target; ++v)
            states[s].block->set(static_cast<unsigned char>(v), states[s].index, false);
        before.push_back(stored(*states[s].block, states[s].index));
    }
    data += 3;
    size -= 3;

    switch (form) {
    case 0: { // a raw image must cover the whole tree
        if (size >= model.getMemorySize(ModelPartIndex_All))
            model.deserialize(data, ModelPartIndex_All, &model, force);
        break;
    }
    case 1:
    case 2: {
        EvtSrv_vst_rack_qx::MemoryHolder holder(form == 1
                                                    ? EvtSrv_vst_rack_qx::ByteOrder_LittleEndian
                                                    : EvtSrv_vst_rack_qx::ByteOrder_BigEndian,
                                                static_cast<unsigned int>(size));
        holder.writeBytes(data, static_cast<unsigned int>(size));
        holder.seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
        model.deserialize(holder, ModelPartIndex_All, &model, force);
        break;
    }
    case 3: {
        std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
        model.deserialize(in, ModelPartIndex_All, &model, force);
        break;
    }
    }

    for (ModelParams<unsigned char>* block : blocks8(model))
        krqx::fuzz::checkStoredValues(*block);
    krqx::fuzz::checkStoredValues(model.tempo.param16);
    for (unsigned int s = 0; s < states.size(); ++s) {
        const unsigned char after = stored(*states[s].block, states[s].index);
        if ((before[s] == EditFlag_Off && after == EditFlag_Compare) ||
            (before[s] == EditFlag_Compare && after == EditFlag_Off))
            std::abort();
    }
    // Whatever the input did, the next one starts from the initial image (the edit states too,
    // which no whole image could set back: they step only through "edited").
    served->start.restore();
    return 0;
}
