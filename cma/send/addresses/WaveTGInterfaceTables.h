#pragma once

#include "cma/send/addresses/TG.h"
#include "cma/send/addresses/TGInterfaceTable.h"

// The waveform command and the tone-generator code of each parameter of the wave model's
// element common block and key-bank blocks, by parameter index. The two sample-data start
// addresses of a key bank have no code: the tone generator places the data itself.
namespace CMA_vst_rack_qx {

inline constexpr std::uint32_t tgiWaveformCommand = 0xF0000800u;

inline constexpr TGInterfaceTable<2> tgiWaveCommonParam16Table = {
    tgiWaveformCommand, {TG::WC_KEYBANK_TOTAL_COUNT, TG::WC_NOTE_PITCH_OFFSET_TABLE_NUMBER}};

inline constexpr TGInterfaceTable<19> tgiWaveKeybankParam8Table = {
    tgiWaveformCommand,
    {TG::WK_NOTE_LIMIT_LOW, TG::WK_NOTE_LIMIT_HIGH, TG::WK_VELOCITY_LIMIT_LOW,
     TG::WK_VELOCITY_LIMIT_HIGH, TG::WK_VOLUME, TG::WK_PAN, TG::WK_PROTECT, TG::WK_PITCH_FIXED,
     TG::WK_CENTER_NOTE, TG::WK_TUNE_COARSE_, TG::WK_TUNE_FINE, TG::WK_SAMPLE_BLOCK_COUNT,
     TG::WK_LOOP_TUNE, TG::WK_FORMAT, TG::WK_PLAY_MODE, TG::WK_LOOP_FRACTION, TG::WK_LPC_COEF,
     TG::WK_PITCH_UP_LIMIT, TG::WK_WXC_WAVE_LOOP}};

inline constexpr TGInterfaceTable<6> tgiWaveKeybankParam16Table = {
    tgiWaveformCommand,
    {TG::WK_WXC_Z_1, TG::WK_WXC_Z_2, TG::WK_WXC_Z_3, TG::WK_WXC_COEF1, TG::WK_WXC_COEF2,
     TG::WK_WXC_COEF3}};

inline constexpr TGInterfaceTable<9> tgiWaveKeybankParam32Table = {
    tgiWaveformCommand,
    {TG::WK_SAMPLE_RATE, TG::WK_START_SAMPLE_POINT, TG::WK_LOOP_START_SAMPLE_POINT,
     TG::WK_LOOP_END_SAMPLE_POINT, TG::WK_SAMPLE_LENGTH, TG::WK_WAVE_START_ADDRESS_MONO_STEREO_L,
     TG::WK_WAVE_START_ADDRESS_STEREO_R, nullptr, nullptr}};

} // namespace CMA_vst_rack_qx
