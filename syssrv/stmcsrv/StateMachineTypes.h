#pragma once

#include <cstdint>

// Ids, selectors, actions and results shared by state machines and their managers.
namespace StmcSrv_vst_rack_qx {

// State ids. The general and the running families are separate id spaces of separate managers,
// so some of their values coincide.
constexpr unsigned int StateTyp_Void = 0;
constexpr unsigned int StateTyp_Empty = 1;
constexpr unsigned int StateTyp_Return = 2;
constexpr unsigned int StateTyp_GeneralInit = 10;
constexpr unsigned int StateTyp_GeneralMain = 11;
constexpr unsigned int StateTyp_GeneralVoice = 13;
constexpr unsigned int StateTyp_GeneralPerformance = 14;
constexpr unsigned int StateTyp_GeneralSong = 15;
constexpr unsigned int StateTyp_GeneralPattern = 16;
constexpr unsigned int StateTyp_GeneralMulti = 17;
constexpr unsigned int StateTyp_GeneralDemo = 18;
constexpr unsigned int StateTyp_GeneralRemote = 50;
constexpr unsigned int StateTyp_GeneralMax = 100;
constexpr unsigned int StateTyp_RunningStop = 10;
constexpr unsigned int StateTyp_RunningPlay = 11;
constexpr unsigned int StateTyp_RunningRecord = 12;
constexpr unsigned int StateTyp_RunningMax = 20;
// A machine's own local states start here.
constexpr unsigned int StateTyp_LocalMin = 1000;

// Selector bits: what a machine takes part in while the common state is a given state.
constexpr unsigned char StateActSel_Void = 0;
constexpr unsigned char StateActSel_Critical = 1;
constexpr unsigned char StateActSel_Check = 2;
constexpr unsigned char StateActSel_Exit = 4;
constexpr unsigned char StateActSel_All = 7;

constexpr const char* StateMachine_GeneralManager = "State_General";
constexpr const char* StateMachine_RunningManager = "State_Running";
// A client of a manager with this name receives the manager's reports.
constexpr const char* DebugMachineName = "DebugMachine";

// No machine.
constexpr unsigned int MachineId_Max = 0xFFFFFFFFu;

// Event types of the actions between machines and managers, and of the monitor's reports.
enum _StateAction : unsigned int {
    StateAct_Void = 0,
    StateAct_Register = 1,
    StateAct_CheckAndCritical = 2,
    StateAct_Entry = 3,
    StateAct_Exit = 4,
    StateAct_FinishCritical = 5,
    StateAct_ChangeState = 6,
    StateAct_Resume = 7,
    StateAct_Abort = 8,
    StateAct_ChangeStateReserved = 9,
    StateAct_DebugConnected = 10,
    StateAct_DebugDisconnected = 11,
    StateAct_DebugManager = 12,
    StateAct_DebugName = 13,
    StateAct_DebugStep = 14,
    StateAct_DebugInProgress = 15,
    StateAct_DebugReceive = 16,
    StateAct_DebugRefused = 17,
};

// Results of the state-machine layer.
enum _StateResult : unsigned int {
    StateResult_Done = 1,
    StateResult_UnknownMachine = 13,
    StateResult_NotOffered = 15,
    StateResult_InProgress = 16,
    StateResult_Refused = 22,
    StateResult_StepFinished = 23,
};

} // namespace StmcSrv_vst_rack_qx
