#pragma once

#include "appcs/converter/FieldSource.h"

#include <span>

// Where the parameters of a converted voice come from in the older voice records (offsets from
// the record's first byte; an element's and a drum key's offsets from the start of their own
// part of the record).
namespace ContSrv_vst_rack_qx::VoiceFieldTables {

struct CommonRow {
    FieldSource normal;
    FieldSource drum;
};
// The voice common block, by parameter index.
std::span<const CommonRow> common();

// The element block of a normal voice, by parameter index (the 16-bit wave number is set apart).
std::span<const FieldSource> normalElement();

struct KeyRow {
    std::uint8_t index;
    FieldSource source;
};
// The element block parameters a drum key sets.
std::span<const KeyRow> drumKey();

struct ArpeggioPartRow {
    FieldSource voice;
    FieldSource multiPart;
};
// The arpeggio part block, by parameter index, from a voice or from a multi or performance part.
std::span<const ArpeggioPartRow> arpeggioPart();

} // namespace ContSrv_vst_rack_qx::VoiceFieldTables
