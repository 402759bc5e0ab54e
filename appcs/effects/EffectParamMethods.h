#pragma once

#include <cstdint>

// The parameter conversion methods of the effect converter and the accessors they work with.
// They act on the target block that EffectConverter::convertParameters sets for the duration
// of one conversion; outside one there is no target: reads give 0 and writes do nothing. The
// two leading integers of each are a kept calling form and are not used.
namespace ContSrv_vst_rack_qx {

// Parameter n (1 to 16) as high × 128 OR low; 0 for n outside 1-16 or without a target.
unsigned int GetEffectParamValue_vst_rack_qx(int, int, unsigned int n);
// Writes value as the pair (value >> 7, value AND 0x7F); nothing for n outside 1-16.
void SetEffectParamValue_vst_rack_qx(int, int, unsigned int n, unsigned int value);
// Parameter n takes the new type's initial value n.
void CopyEffectParamTemplateNo1_vst_rack_qx(int, int, unsigned int n);

// Methods 2 to 9 of the type table.
void ConvEffectParam_Chorus_vst_rack_qx(int, int);
void ConvEffectParam_Pitch2_Chorus_vst_rack_qx(int, int);
void ConvEffectParam_Band3Eq_vst_rack_qx(int, int);
void ConvEffectParam_Band2Eq_vst_rack_qx(int, int);
void ConvEffectParam_CompDist1_vst_rack_qx(int, int);
void ConvEffectParam_CompDist2_vst_rack_qx(int, int);
void ConvEffectParam_CompDistDelay1_vst_rack_qx(int, int);
void ConvEffectParam_CompDistDelay2_vst_rack_qx(int, int);

namespace EffectParamTarget {
// Sets the block the accessors and methods work on, and the new type's initial values; clear()
// leaves them without a target.
void set(std::uint8_t* params, const std::uint16_t* templates);
void clear();
} // namespace EffectParamTarget

} // namespace ContSrv_vst_rack_qx
