#pragma once

#include "appcs/converter/FieldSource.h"

#include <span>

// Where the parameters of a converted multi come from in the older performance and multi
// records (offsets from the record's first byte; a part's from the start of its own 58 bytes).
namespace ContSrv_vst_rack_qx::MultiFieldTables {

struct CommonRow {
    FieldSource performance;
    FieldSource multi;
};
// The multi common block, by parameter index.
std::span<const CommonRow> common();

// The leaves of a multi part a row writes into.
enum class PartLeaf : std::uint8_t { Voice, Eq, Part };
struct PartRow {
    PartLeaf leaf;
    std::uint8_t index;
    FieldSource source;
};
// A part's parameters in the order they are set; Part Switch and Insertion Switch, which depend
// on the record kind and on the record's insertion mask, are set apart.
std::span<const PartRow> part();

} // namespace ContSrv_vst_rack_qx::MultiFieldTables
