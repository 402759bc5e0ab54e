#pragma once

#include "bda/executers/BlockLayout.h"
#include "bda/tests/support/BulkMessages.h"

#include <span>

namespace bda_test {

// Gives every parameter the rows carry a value of its own within its range (seed varies them
// between blocks): on/off bits alternate, names read "Bulk <seed>". An effect block keeps its
// type and preset (written again as a received block writes them); its sixteen parameters vary.
void fillCarried(std::span<const BDA_vst_rack_qx::LayoutRow> rows,
                 const BDA_vst_rack_qx::BlockScope& scope, unsigned int seed);
void fillCarried(const BDA_vst_rack_qx::BlockLayout& layout,
                 const BDA_vst_rack_qx::BlockScope& scope, unsigned int seed);

// The data a block of the layout carries for the values in scope, written by the encodings'
// rules: a byte is the value; an 8-bit value as (value >> 7, value & 0x7F); a 16-bit one as
// ((value >> 7) & 0x7F, value & 0x7F); an on/off value as one bit; a name zero-padded; 1 where a
// constant stands; 0 where nothing is carried.
Bytes expectedData(const BDA_vst_rack_qx::BlockLayout& layout,
                   const BDA_vst_rack_qx::BlockScope& scope);

// Every row that converts one parameter names the parameter its leaf has at its index, and a
// value that travels as one data byte fits in seven bits.
void expectRowsNameTheirParameters(std::span<const BDA_vst_rack_qx::LayoutRow> rows,
                                   const BDA_vst_rack_qx::BlockScope& scope);

} // namespace bda_test
