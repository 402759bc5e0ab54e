#pragma once

namespace CMA_vst_rack_qx {

// Pitch offsets of the tone generator's note pitch offset tables: 20 tables of 128 signed
// offsets, one per note number, indexed table * 128 + note. The instrument's own values are not
// known here, so every offset is neutral (0); real values replace this one table.
inline constexpr unsigned int kNotePitchOffsetTables = 20;
inline constexpr unsigned int kNotePitchOffsetNotes = 128;
inline constexpr signed char NotePitchOffsetTable[kNotePitchOffsetTables * kNotePitchOffsetNotes] =
    {};

} // namespace CMA_vst_rack_qx
