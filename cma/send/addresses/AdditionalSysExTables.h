#pragma once

#include "cma/send/addresses/SX.h"

// Where each parameter of the additional model's transmitted blocks goes in a parameter change
// (the same in every state) and how many seven-bit data bytes it takes. Index = the parameter
// index of the block; null where the parameter is never sent.
namespace CMA_vst_rack_qx {

// "multi"/"param8": the selected part (the part) and the solo (solo, part).
inline constexpr const unsigned char* sysExAddMultiParam8Table[9] = {
    nullptr, nullptr, nullptr, SX::ADD::MC_SEL_PART,
    nullptr, nullptr, nullptr, SX::ADD::MC_SOLO_SWITCH,
    nullptr,
};
inline constexpr unsigned char sysExSpecAddMultiParam8Table[9] = {0, 0, 0, 1, 0, 0, 0, 2, 0};

// "multi"/"parts"/p/"param8": the mute (mute, part).
inline constexpr const unsigned char* sysExAddMultiPartParam8Table[1] = {SX::ADD::MC_MUTE_SWITCH};
inline constexpr unsigned char sysExSpecAddMultiPartParam8Table[1] = {2};

// "audition"/"param8".
inline constexpr const unsigned char* sysExAddAuditionParam8Table[1] = {SX::ADD::AU_SWITCH};
inline constexpr unsigned char sysExSpecAddAuditionParam8Table[1] = {1};

// "efSwitch"/"param8": every switch sends the bypass byte of all of them.
inline constexpr const unsigned char* sysExAddFxBypassParam8Table[4] = {
    SX::ADD::FB_SWITCH, SX::ADD::FB_SWITCH, SX::ADD::FB_SWITCH, SX::ADD::FB_SWITCH};
inline constexpr unsigned char sysExSpecAddFxBypassParam8Table[4] = {1, 1, 1, 1};

// "asgnSw"/"parts"/p/"param8": either switch sends both (switch bits, part).
inline constexpr const unsigned char* sysExAddAsgnSwParam8Table[2] = {SX::ADD::AF_SWITCH,
                                                                      SX::ADD::AF_SWITCH};
inline constexpr unsigned char sysExSpecAddAsgnSwParam8Table[2] = {2, 2};

// "tempo"/"param8": the tempo source.
inline constexpr const unsigned char* sysExAddTempoParam8Table[1] = {SX::ADD::TEMPO_INT_EXT};
inline constexpr unsigned char sysExSpecAddTempoParam8Table[1] = {1};

} // namespace CMA_vst_rack_qx
