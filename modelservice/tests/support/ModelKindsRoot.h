#pragma once

#include "cma/model/CustomModelRoot.h"
#include "cma/model/ModelLeafLimit.h"

#include "syssrv/modelsrv/ModelLeaf.h"
#include "syssrv/modelsrv/ModelLeafString.h"
#include "syssrv/modelsrv/ModelLeaves.h"
#include "syssrv/modelsrv/ModelNode.h"

// A model served in this process with one part of every kind the model service tells apart
// that the parameter model's own blocks do not show: parts of many values without a
// specification, parts of one value with and without limits, a text part, and a node, which
// is no kind of value part.
class ModelKindsRoot : public CMA_vst_rack_qx::CustomModelRoot {
public:
    // Stores every value unchanged between its limits' checks.
    static constexpr unsigned int kStoreUnchanged = 2;

    class Group : public ModelSrv_vst_rack_qx::ModelNode {
    public:
        Group(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name)
            : ModelNode(parent, name) {}
        ModelSrv_vst_rack_qx::ModelLeaf<unsigned char> single8{this, "single8"};
        ModelSrv_vst_rack_qx::ModelLeafLimit<unsigned char, 10, 100> limited8{this, "limited8",
                                                                              kStoreUnchanged};
        ModelSrv_vst_rack_qx::ModelLeaf<unsigned short> single16{this, "single16"};
        ModelSrv_vst_rack_qx::ModelLeafString<9> text{this, "text"};
    };

    explicit ModelKindsRoot(EvtSrv_vst_rack_qx::EventPortManager* manager)
        : CustomModelRoot(manager) {
        startAsLocalServer("", false);
    }
    ~ModelKindsRoot() override { stop(); }

    ModelSrv_vst_rack_qx::ModelLeaves<unsigned char, 3> multi8{this, "multi8", kNames};
    ModelSrv_vst_rack_qx::ModelLeaves<unsigned short, 3> multi16{this, "multi16"};
    Group group{this, "group"};

private:
    static constexpr const char* kNames[3] = {"first", "second", "third"};
};
