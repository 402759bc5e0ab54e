#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

namespace ModelSrv_vst_rack_qx {
class ModelPart;
}

// The names under which the parameter model's nodes are shown (the components of a parameter's
// path, the names of the name leaves), held beside the nodes' own names: the model tree writes
// and reads its text form by those, and finds children by them, so they never change. A node
// named here with an empty text is shown without a name (it leaves no component in a path); a
// node not named here shows its own name. Read from any thread; named at start-up and by mode
// changes.
class NodeDisplayNames {
public:
    void name(const ModelSrv_vst_rack_qx::ModelPart* node, std::string shown);
    // The node's display name into shown; false, leaving shown alone, when it has none here.
    bool find(const ModelSrv_vst_rack_qx::ModelPart* node, std::string& shown) const;

private:
    mutable std::mutex mutex;
    std::unordered_map<const ModelSrv_vst_rack_qx::ModelPart*, std::string> names;
};
