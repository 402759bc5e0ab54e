#pragma once

#include "cma/send/addresses/TG.h"
#include "cma/send/addresses/TGInterfaceTable.h"

// Tone-generator interface tables that are not tied to one model block: the store commands and
// the single-purpose commands of the send tools.
namespace CMA_vst_rack_qx {

inline constexpr TGInterfaceTable<2> tgiVoiceStoreTable = {0x01000000u,
                                                           {TG::VS_NOMAL, TG::VS_DRUM}};
inline constexpr TGInterfaceTable<1> tgiWaveStoreTable = {0x02000000u, {TG::WS_COMMAND}};
inline constexpr TGInterfaceTable<1> tgiWaveformStoreTable = {0xF4013F06u, {TG::WS_COMMAND}};
inline constexpr TGInterfaceTable<1> tgiAudioInPartMuteTable = {0xF0000300u,
                                                                {TG::AUDIO_INPUT_PART_MUTE}};
inline constexpr TGInterfaceTable<1> tgihBusMonitorInMuteTable = {0xF0000100u,
                                                                  {TG::HBUS_MONITOR_IN_MUTE}};
inline constexpr TGInterfaceTable<1> tgiNotePitchOffsetTable = {
    0xF0000900u, {TG::NOTE_PITCH_OFFSET_TABLE_NUMBER}};

} // namespace CMA_vst_rack_qx
