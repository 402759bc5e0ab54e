#include "cma/model/arpeggio/ArpeggioParameterModel.h"

#include "cma/model/arpeggio/ArpeggioParamSpecs.h"
#include "cma/specs/ParamSpecInterface.h"

#include "syssrv/modelsrv/ModelConstants.h"

namespace CMA_vst_rack_qx {

using ModelSrv_vst_rack_qx::ModelPart;

namespace {

// One spec object per row array, shared by every block and every model instance: the objects
// hold nothing but their rows.
template <const auto& Rows> auto* specOf() {
    static ParamSpecInterface spec(Rows);
    return &spec;
}

template <typename T> void setInitials(ModelParams<T>& block, bool force) {
    auto* spec = block.getSpec();
    block.setEach(0, block.getElementSum() - 1, force, [&](unsigned int i, T& value) {
        value = spec->initial(i);
        return true;
    });
}

} // namespace

ArpeggioParameterModel::CommonNode::CommonNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name), param8(this, "param8", specOf<arpeggioCommonParam8Spec>()),
      param16(this, "param16", specOf<arpeggioCommonParam16Spec>()) {}

ArpeggioParameterModel::CommonNode::~CommonNode() = default;

void ArpeggioParameterModel::CommonNode::initialize(bool force) {
    setInitials(param8, force);
    setInitials(param16, force);
}

ArpeggioParameterModel::PartNode::PartNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name), param16(this, "param16", specOf<normalArpeggioPartParam16Spec>()),
      param8(this, "param8", specOf<arpeggioPartParam8Spec>()) {}

ArpeggioParameterModel::PartNode::~PartNode() = default;

void ArpeggioParameterModel::PartNode::initialize(unsigned char voiceType, bool force) {
    setInitials(param8, force);
    if (voiceType != VoiceType_Drum) {
        setInitials(param16, force);
        return;
    }
    param16.setEach(0, param16.getElementSum() - 1, force, [](unsigned int i, unsigned short& v) {
        v = drumArpeggioPartParam16Spec[i].initial;
        return true;
    });
}

bool ArpeggioParameterModel::PartNode::ExceptionalParam8::correctMemoryChild(void* value,
                                                                             unsigned int index) {
    unsigned char& incoming = *static_cast<unsigned char*>(value);
    getSpec()->correct(*this, index, incoming);
    if (index != PartParam_Switch)
        return true;
    unsigned char current = 0;
    if (get(current, PartParam_Switch, false) != ModelSrv_vst_rack_qx::ModelResult_Success ||
        incoming == current)
        return true;
    // Only a part inside an arpeggio model has a counter to keep.
    if (auto* model = dynamic_cast<ArpeggioParameterModel*>(getRoot()))
        incoming = model->countPartSwitch(incoming);
    return true;
}

ArpeggioParameterModel::CommonFlagNode::CommonFlagNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name), param8(this, "param8", specOf<arpeggioCommonFlagParam8Spec>()) {}

ArpeggioParameterModel::CommonFlagNode::~CommonFlagNode() = default;

void ArpeggioParameterModel::CommonFlagNode::initialize(bool force) {
    setInitials(param8, force);
}

ArpeggioParameterModel::PartFlagNode::PartFlagNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name), param8(this, "param8", specOf<arpeggioPartFlagParam8Spec>()) {}

ArpeggioParameterModel::PartFlagNode::~PartFlagNode() = default;

void ArpeggioParameterModel::PartFlagNode::initialize(bool force) {
    setInitials(param8, force);
}

ArpeggioParameterModel::ArpeggioParameterModel(EvtSrv_vst_rack_qx::EventPortManager* ports)
    : CustomModelRoot(ports), common_(this, "common"), parts_(this, "parts"),
      commonFlag_(this, "commonFlag"), partsFlag_(this, "partsFlag"),
      editFlag_(this, "editFlag", EditFlag::LimitMode_Flag) {}

ArpeggioParameterModel::~ArpeggioParameterModel() {
    stop();
}

void ArpeggioParameterModel::initialize(bool drumPart10, bool force, bool resetFlags) {
    ModelParams<unsigned char>& flags = commonFlag_.param8;
    if (resetFlags) {
        setInitials(flags, force);
        for (unsigned int p = 0; p < PartSum; ++p)
            setInitials(partsFlag_[p].param8, force);
    } else {
        flags.set(flags.getSpec()->initial(CommonFlag_Counter), CommonFlag_Counter, force);
    }
    common_.initialize(force);
    for (unsigned int p = 0; p < PartSum; ++p)
        parts_[p].initialize(drumPart10 && p == DrumPartIndex ? VoiceType_Drum : VoiceType_Normal,
                             force);
}

void ArpeggioParameterModel::enableUpdate(bool on) {
    common_.param8.enableUpdate(on);
    common_.param16.enableUpdate(on);
    for (unsigned int p = 0; p < PartSum; ++p) {
        parts_[p].param16.enableUpdate(on);
        parts_[p].param8.enableUpdate(on);
    }
    commonFlag_.param8.enableUpdate(on);
    for (unsigned int p = 0; p < PartSum; ++p)
        partsFlag_[p].param8.enableUpdate(on);
}

unsigned char ArpeggioParameterModel::countPartSwitch(unsigned char on) {
    ModelParams<unsigned char>& flags = commonFlag_.param8;
    const unsigned char most = flags.getSpec()->maximum(CommonFlag_Counter);
    const unsigned char least = flags.getSpec()->minimum(CommonFlag_Counter);
    unsigned char counter = 0;
    flags.get(counter, CommonFlag_Counter, false);
    if (on == 0) {
        if (counter > least)
            flags.dec(CommonFlag_Counter, false);
        return 0;
    }
    if (counter == most)
        return 0;
    // A counter beyond its range cannot be trusted: count afresh from this part.
    if (counter > most)
        flags.set(least, CommonFlag_Counter, false);
    flags.inc(CommonFlag_Counter, false);
    return 1;
}

} // namespace CMA_vst_rack_qx
