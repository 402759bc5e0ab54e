#pragma once

namespace EvtSrv_vst_rack_qx {

// Bits of the flags word of an event.
enum _EventBehavior : unsigned int {
    EvtBehave_Void = 0,
    EvtBehave_DiscardSuspend = 1, // drop the event while the receiver is on hold
    EvtBehave_BypassSuspend = 2,  // deliver it even while the receiver is on hold
    EvtBehave_CanDelay = 4,       // a buffering transport may send it together with a later one
};

} // namespace EvtSrv_vst_rack_qx
