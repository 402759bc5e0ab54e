#pragma once

namespace EvtSrv_vst_rack_qx {

// Name of the ports that receive debug reports.
constexpr const char* DebugPortName = "DebugPort";

// Event types of the reports sent to debug ports.
enum _DebugEventType : unsigned int {
    EvtTyp_Debug_RegisteredPort = 0,
    EvtTyp_Debug_UnregisteredPort = 1,
    EvtTyp_Debug_ConnectedPort = 2,
    EvtTyp_Debug_DisconnectedPort = 3,
    EvtTyp_Debug_ReceiveMakeLocal = 4,
    EvtTyp_Debug_PortName = 10,
    EvtTyp_Debug_PortEventAndBehavior = 11,
    EvtTyp_Debug_PortResult = 12,
    EvtTyp_Debug_PortReturn = 13,
    EvtTyp_Debug_PortIOR = 20,
    EvtTyp_Debug_SendRegisteredPort = 30,
    EvtTyp_Debug_SendRegisteredPortResult = 31,
    EvtTyp_Debug_SendConnectedPort = 40,
    EvtTyp_Debug_SendConnectedPortResult = 41,
    EvtTyp_Debug_Receive = 50,
    EvtTyp_Debug_ReceiveResult = 51,
    EvtTyp_Debug_Hold = 60,
    EvtTyp_Debug_Activate = 61,
};

} // namespace EvtSrv_vst_rack_qx
