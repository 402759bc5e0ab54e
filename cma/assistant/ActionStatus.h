#pragma once

namespace CMA_vst_rack_qx {

// Bits of the assistant's action status: the jobs in progress that change what the parameter
// updaters send.
constexpr unsigned int ActionStatus_Void = 0;
constexpr unsigned int ActionStatus_Execut_SendTgiBulk = 1;
constexpr unsigned int ActionStatus_Execut_SendTgiBulkWave = 2;
constexpr unsigned int ActionStatus_Execut_ReflectMaster = 4;
constexpr unsigned int ActionStatus_Execut_ReflectMulti = 8;
constexpr unsigned int ActionStatus_Execut_ReflectVoice = 16;
constexpr unsigned int ActionStatus_Execut_ReflectWave = 32;
constexpr unsigned int ActionStatus_Execut_AsgnValFromPC = 64;
constexpr unsigned int ActionStatus_Execut_AsgnValFromCC = 128;
// Any of the four reflect bits.
constexpr unsigned int ActionStatus_Execut_Reflect = 60;

} // namespace CMA_vst_rack_qx
