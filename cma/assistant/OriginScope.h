#pragma once

#include "cma/assistant/GroupIdManagementTool.h"

namespace CMA_vst_rack_qx {

// Pushes a change origin for the life of a scope, so that every way out pops it again.
class OriginScope {
public:
    OriginScope(GroupIdManagementTool& tool, unsigned int id) : tool_(tool) { tool_.setup(id); }
    ~OriginScope() { tool_.returns(); }
    OriginScope(const OriginScope&) = delete;
    OriginScope& operator=(const OriginScope&) = delete;

private:
    GroupIdManagementTool& tool_;
};

} // namespace CMA_vst_rack_qx
