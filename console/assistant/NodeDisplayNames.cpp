/*
 * Maps nodes by address to their shown names under one mutex; find copies the text out while
 * locked, so no caller refers into the map.
 */
#include "console/assistant/NodeDisplayNames.h"

void NodeDisplayNames::name(const ModelSrv_vst_rack_qx::ModelPart* node, std::string shown) {
    if (!node)
        return;
    std::lock_guard hold(mutex);
    names.insert_or_assign(node, std::move(shown));
}

bool NodeDisplayNames::find(const ModelSrv_vst_rack_qx::ModelPart* node, std::string& shown) const {
    std::lock_guard hold(mutex);
    const auto found = names.find(node);
    if (found == names.end())
        return false;
    shown = found->second;
    return true;
}
