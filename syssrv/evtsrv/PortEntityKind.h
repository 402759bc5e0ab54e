#pragma once

namespace EvtSrv_vst_rack_qx {

// The transport that carries a port entity.
enum _PortEntityKind : unsigned int {
    PortEntityKind_Void = 0,
    PortEntityKind_Direct = 1,
    PortEntityKind_Thread = 2,
    PortEntityKind_Fifo = 3,
    PortEntityKind_Socket = 4,
};

} // namespace EvtSrv_vst_rack_qx
