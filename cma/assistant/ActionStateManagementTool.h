#pragma once

#include "cma/assistant/ActionStatus.h"

namespace CMA_vst_rack_qx {

// The set of ActionStatus_ bits of the jobs in progress.
class ActionStateManagementTool {
public:
    explicit ActionStateManagementTool(unsigned int status = ActionStatus_Void) : status_(status) {}
    virtual ~ActionStateManagementTool() = default;

    void on(unsigned int bits) { status_ |= bits; }
    // Toggles the bits (exclusive or): callers turn off only what they turned on.
    void off(unsigned int bits) { status_ ^= bits; }
    // True when any of the bits is set.
    bool check(unsigned int bits) const { return (status_ & bits) != 0; }
    unsigned int status() const { return status_; }

private:
    unsigned int status_;
};

} // namespace CMA_vst_rack_qx
