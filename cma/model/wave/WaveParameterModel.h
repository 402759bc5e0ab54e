#pragma once

#include "cma/model/CustomModelRoot.h"
#include "cma/model/ModelNodeArgsArray.h"
#include "cma/model/ModelParams.h"
#include "cma/model/wave/WaveformModelSpec.h"
#include "cma/specs/ParamSpecInterface.h"

#include "syssrv/modelsrv/ModelLeaf.h"
#include "syssrv/modelsrv/ModelNode.h"
#include "syssrv/modelsrv/ModelNodeArray.h"

namespace CMA_vst_rack_qx {

// The key-bank data of the user waveforms as the tone generator needs it: per part and element
// a common block and, per key bank, three blocks of numbers; plus the selection of the part,
// element and key bank being edited. Children in order: "parts", "currentPart",
// "currentElement", "currentKeybank". The shape is fixed at construction.
class WaveParameterModel : public CustomModelRoot {
public:
    class PartNode : public ModelSrv_vst_rack_qx::ModelNode {
    public:
        class ElementNode : public ModelSrv_vst_rack_qx::ModelNode {
        public:
            // "param16": the key-bank total count and the pitch offset table number.
            class CommonNode : public ModelSrv_vst_rack_qx::ModelNode {
            public:
                CommonNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name);
                ~CommonNode() override;

                ParamSpecInterface<unsigned short> param16Spec;
                ModelParams<unsigned short> param16;
            };

            // "param8", "param16" and "param32" of one key bank.
            class KeybankNode : public ModelSrv_vst_rack_qx::ModelNode {
            public:
                KeybankNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name);
                ~KeybankNode() override;

                ParamSpecInterface<unsigned char> param8Spec;
                ParamSpecInterface<unsigned short> param16Spec;
                ParamSpecInterface<unsigned int> param32Spec;
                ModelParams<unsigned char> param8;
                ModelParams<unsigned short> param16;
                ModelParams<unsigned int> param32;
            };

            using KeybankArray = ModelSrv_vst_rack_qx::ModelNodeArray<KeybankNode, 0>;

            // "common", then "keybanks" with keybankSum unnamed key banks.
            ElementNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name,
                        unsigned int keybankSum);
            ~ElementNode() override;

            CommonNode common;
            KeybankArray keybanks;
        };

        using ElementArray = ModelNodeArgsArray<ElementNode>;

        // "elements" with elementSum elements named "".
        PartNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name, unsigned int elementSum,
                 unsigned int keybankSum);
        ~PartNode() override;

        ElementArray elements;
    };

    using PartArray = ModelNodeArgsArray<PartNode>;

    // A stopped root with the tree of spec's counts; its owner starts it.
    WaveParameterModel(EvtSrv_vst_rack_qx::EventPortManager* ports, const WaveformModelSpec& spec);
    // Stops the root first, so that no subscription or image outlives the children.
    ~WaveParameterModel() override;

    // The wave model has no initial values of its own: its values come from the instrument
    // and from waveform contents.
    void initialize() {}

    unsigned int getPartSum() const { return partSum_; }
    // Elements per part; also what the model server reports as the root's element count.
    unsigned int getElementSum() override { return elementSum_; }
    unsigned int getKeybankSum() const { return keybankSum_; }

    // The selection, read with a plain get (0 when the root is not running).
    unsigned int getCurrentPart();
    unsigned int getCurrentElement();
    unsigned int getCurrentKeybank();
    // Stores the selection in the leaf's width (part and element 8 bits, key bank 16 bits),
    // not forced: an unchanged value is not passed on.
    void setCurrentPart(unsigned int part);
    void setCurrentElement(unsigned int element);
    void setCurrentKeybank(unsigned int keybank);

    // The update or reflect switch of every element's common block and of the three blocks of
    // every key bank; the selection leaves have none.
    void enableUpdate(bool on);
    void enableReflect(bool on);

    PartArray& parts() { return parts_; }
    // The element's node, or null when part or element lies outside the model.
    PartNode::ElementNode* element(unsigned int part, unsigned int element);
    // The key bank's node, or null when any position lies outside the model.
    PartNode::ElementNode::KeybankNode* keybank(unsigned int part, unsigned int element,
                                                unsigned int keybank);

private:
    template <class Switch> void forEachBlock(Switch each);

    unsigned int partSum_;
    unsigned int elementSum_;
    unsigned int keybankSum_;
    PartArray parts_;
    ModelSrv_vst_rack_qx::ModelLeaf<unsigned char> currentPart_;
    ModelSrv_vst_rack_qx::ModelLeaf<unsigned char> currentElement_;
    ModelSrv_vst_rack_qx::ModelLeaf<unsigned short> currentKeybank_;
};

// The node arrays of the wave model: their children need counts beyond a parent and a name.
using WavePartNodeArray = WaveParameterModel::PartArray;
using WaveElementNodeArray = WaveParameterModel::PartNode::ElementArray;

} // namespace CMA_vst_rack_qx
