#include "cma/model/wave/WaveParameterModel.h"

#include "cma/model/wave/WaveParamSpecs.h"

namespace CMA_vst_rack_qx {

using ModelSrv_vst_rack_qx::ModelPart;

using ElementNode = WaveParameterModel::PartNode::ElementNode;

ElementNode::CommonNode::CommonNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name), param16Spec(waveCommonParam16Spec),
      param16(this, "param16", &param16Spec) {}

ElementNode::CommonNode::~CommonNode() = default;

ElementNode::KeybankNode::KeybankNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name), param8Spec(waveKeybankParam8Spec),
      param16Spec(waveKeybankParam16Spec), param32Spec(waveKeybankParam32Spec),
      param8(this, "param8", &param8Spec), param16(this, "param16", &param16Spec),
      param32(this, "param32", &param32Spec) {}

ElementNode::KeybankNode::~KeybankNode() = default;

ElementNode::ElementNode(ModelPart* parent, const char* name, unsigned int keybankSum)
    : ModelNode(parent, name), common(this, "common"), keybanks(this, "keybanks", keybankSum) {}

ElementNode::~ElementNode() = default;

WaveParameterModel::PartNode::PartNode(ModelPart* parent, const char* name, unsigned int elementSum,
                                       unsigned int keybankSum)
    : ModelNode(parent, name), elements(this, "elements", elementSum, keybankSum) {}

WaveParameterModel::PartNode::~PartNode() = default;

WaveParameterModel::WaveParameterModel(EvtSrv_vst_rack_qx::EventPortManager* ports,
                                       const WaveformModelSpec& spec)
    : CustomModelRoot(ports), partSum_(spec.partSum), elementSum_(spec.elementSum),
      keybankSum_(spec.keybankSum), parts_(this, "parts", partSum_, elementSum_, keybankSum_),
      currentPart_(this, "currentPart"), currentElement_(this, "currentElement"),
      currentKeybank_(this, "currentKeybank") {}

WaveParameterModel::~WaveParameterModel() {
    stop();
}

unsigned int WaveParameterModel::getCurrentPart() {
    unsigned char value = 0;
    currentPart_.get(value, false);
    return value;
}

unsigned int WaveParameterModel::getCurrentElement() {
    unsigned char value = 0;
    currentElement_.get(value, false);
    return value;
}

unsigned int WaveParameterModel::getCurrentKeybank() {
    unsigned short value = 0;
    currentKeybank_.get(value, false);
    return value;
}

void WaveParameterModel::setCurrentPart(unsigned int part) {
    currentPart_.set(static_cast<unsigned char>(part), false);
}

void WaveParameterModel::setCurrentElement(unsigned int element) {
    currentElement_.set(static_cast<unsigned char>(element), false);
}

void WaveParameterModel::setCurrentKeybank(unsigned int keybank) {
    currentKeybank_.set(static_cast<unsigned short>(keybank), false);
}

template <class Switch> void WaveParameterModel::forEachBlock(Switch each) {
    for (unsigned int p = 0; p < parts_.getCount(); ++p) {
        PartNode::ElementArray& elements = parts_.at(p)->elements;
        for (unsigned int e = 0; e < elements.getCount(); ++e) {
            ElementNode* node = elements.at(e);
            each(node->common.param16);
            for (unsigned int k = 0; k < node->keybanks.getCount(); ++k) {
                ElementNode::KeybankNode& bank = node->keybanks[k];
                each(bank.param8);
                each(bank.param16);
                each(bank.param32);
            }
        }
    }
}

void WaveParameterModel::enableUpdate(bool on) {
    forEachBlock([on](auto& block) { block.enableUpdate(on); });
}

void WaveParameterModel::enableReflect(bool on) {
    forEachBlock([on](auto& block) { block.enableReflect(on); });
}

ElementNode* WaveParameterModel::element(unsigned int part, unsigned int element) {
    PartNode* node = parts_.at(part);
    return node != nullptr ? node->elements.at(element) : nullptr;
}

ElementNode::KeybankNode* WaveParameterModel::keybank(unsigned int part, unsigned int element,
                                                      unsigned int keybank) {
    ElementNode* node = this->element(part, element);
    if (node == nullptr || keybank >= node->keybanks.getCount())
        return nullptr;
    return &node->keybanks[keybank];
}

} // namespace CMA_vst_rack_qx
