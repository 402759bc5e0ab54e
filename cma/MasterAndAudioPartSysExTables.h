#pragma once

#include "cma/SX.h"
#include "cma/TG.h"
#include "cma/TGInterfaceTable.h"

// The blocks that the multi and the system settings share: the master EQ and master effect
// (their data sizes and tone-generator codes are the same at both addresses) and the audio-input
// part (the system's addresses serve it in the voice state).
namespace CMA_vst_rack_qx {

// Master EQ: five bands; index 7 (the low-mid shape) is never sent.
inline constexpr unsigned char sysExSpecMasterEqParam8Table[18] = {1, 1, 1, 1, 1, 1, 1, 0, 1,
                                                                   1, 1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr TGInterfaceTable<18> tgiMasterEqParam8Table = {
    0xF0000500u,
    {TG::ME_GAIN1, TG::ME_FREQUENCY1, TG::ME_Q1, TG::ME_SHAPE1, TG::ME_GAIN2, TG::ME_FREQUENCY2,
     TG::ME_Q2, nullptr, TG::ME_GAIN3, TG::ME_FREQUENCY3, TG::ME_Q3, TG::ME_GAIN4,
     TG::ME_FREQUENCY4, TG::ME_Q4, TG::ME_GAIN5, TG::ME_FREQUENCY5, TG::ME_Q5, TG::ME_SHAPE5}};

// Master effect on/off.
inline constexpr unsigned char sysExSpecMasterEffectParam8Table[1] = {1};
inline constexpr TGInterfaceTable<1> tgiMasterEffectParam8Table = {0xF0000500u,
                                                                   {TG::EM_MASTER_EFFECT_ON_OFF}};

// Master effect block: bank MSB, bank LSB (the type's address, two bytes), type, category,
// template number, parameters 1 to 16 (two bytes each).
inline constexpr unsigned char sysExSpecMasterEffectParam16Table[21] = {
    0, 2, 0, 0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
inline constexpr TGInterfaceTable<21> tgiMasterEffectParam16Table = {0xF0000500u,
                                                                     {nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      nullptr,
                                                                      TG::EM_TEMPLETE_NUMBER,
                                                                      TG::EM_PARAMETER1,
                                                                      TG::EM_PARAMETER2,
                                                                      TG::EM_PARAMETER3,
                                                                      TG::EM_PARAMETER4,
                                                                      TG::EM_PARAMETER5,
                                                                      TG::EM_PARAMETER6,
                                                                      TG::EM_PARAMETER7,
                                                                      TG::EM_PARAMETER8,
                                                                      TG::EM_PARAMETER9,
                                                                      TG::EM_PARAMETER10,
                                                                      TG::EM_PARAMETER11,
                                                                      TG::EM_PARAMETER12,
                                                                      TG::EM_PARAMETER13,
                                                                      TG::EM_PARAMETER14,
                                                                      TG::EM_PARAMETER15,
                                                                      TG::EM_PARAMETER16}};

// Audio-input part: mode, volume, pan, reverb send, chorus send, dry level, output select, and
// the insertion part switch (four bytes, multi addresses only). The sender puts 0x40 + the
// audio-input part into the middle byte.
inline constexpr unsigned char sysExSpecMultiAudioPartParam8Table[8] = {1, 1, 1, 1, 1, 1, 1, 4};
inline constexpr const unsigned char* sysExVoiceAudioPartParam8Table[8] = {
    SX::SYS::MP_AUDIO_INPUT_MODE,
    SX::SYS::MP_AUDIO_INPUT_PART_VOLUME,
    SX::SYS::MP_AUDIO_INPUT_PART_PAN,
    SX::SYS::MP_AUDIO_INPUT_PART_REVERB_SEND,
    SX::SYS::MP_AUDIO_INPUT_PART_CHORUS_SEND,
    SX::SYS::MP_AUDIO_INPUT_PART_DRY_LEVEL,
    SX::SYS::MP_AUDIO_INPUT_PART_OUTPUT_SELECT,
    nullptr};
inline constexpr TGInterfaceTable<8> tgiMultiADPartParam8Table = {
    0xF0000300u,
    {TG::MA_MODE, TG::MA_VOLUME, TG::MA_PAN, TG::MA_REVERB_SEND, TG::MA_CHORUS_SEND,
     TG::MA_DRY_LEVEL, TG::MA_OUTPUT_SELECT, nullptr}};

} // namespace CMA_vst_rack_qx
