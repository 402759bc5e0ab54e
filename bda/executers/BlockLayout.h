#pragma once

#include "bda/common/BDAErr.h"

#include "cma/model/ModelParameters.h"
#include "syssrv/modelsrv/ModelLeafString.h"

#include <cstdint>
#include <span>

namespace CMA_vst_rack_qx {
class ArpeggioParameterModel;
class JobTools;
class MultiParameterModel;
class SystemParameterModel;
class VoiceParameterModel;
} // namespace CMA_vst_rack_qx

namespace BDA_vst_rack_qx {

// The direction of a conversion.
enum BulkDumpType : std::uint8_t {
    BulkDumpType_Dump = 0,    // the model into bytes
    BulkDumpType_Receive = 1, // bytes into the model
};

// The layout of a bulk block's data as a table: each row ties a run of data bytes to one
// parameter (or a fixed value), and one walker converts every row in either direction. A new
// block is a new table of rows and a BlockLayout; the executer that walks it is the same.

// How a row's bytes carry its value. Dumping writes into a zeroed buffer; every data byte
// stays 7-bit.
enum class Encoding : std::uint8_t {
    // One byte is the value.
    Byte,
    // An 8-bit value as two 7-bit bytes (hi, lo); a received value above 255 is kept at 255.
    Pair8,
    // A 16-bit value as a 14-bit pair (hi, lo).
    Pair14,
    // An on/off value as bit `arg` of a byte; other bits of the byte are left as they are.
    Bit,
    // A name of `arg` bytes: text up to the first NUL, zero-padded when dumped.
    Name,
    // Written as `arg` when dumping, ignored when receiving.
    Constant,
    // One byte is the value when dumping; ignored when receiving.
    DumpByte,
    // An 8-bit value as two nibbles (hi, lo); a received value is kept to 8 bits.
    NibblePair,
    // A 16-bit value as four nibbles, most significant first; the first byte carries the top
    // bits whole, the others their low four bits.
    NibbleQuad,
    // The effect run of an effect block (35 bytes), the audio-input part run (8 bytes) and the
    // master EQ run (20 bytes), each converted by the executer's own operation for it.
    EffectRun,
    PartAdRun,
    MeqRun,
};

// The bytes a row covers.
constexpr std::uint32_t encodingWidth(Encoding encoding, std::uint8_t arg) {
    switch (encoding) {
    case Encoding::Pair8:
    case Encoding::Pair14:
    case Encoding::NibblePair:
        return 2;
    case Encoding::NibbleQuad:
        return 4;
    case Encoding::Name:
        return arg;
    case Encoding::EffectRun:
        return 35;
    case Encoding::PartAdRun:
        return 8;
    case Encoding::MeqRun:
        return 20;
    case Encoding::Byte:
    case Encoding::Bit:
    case Encoding::Constant:
    case Encoding::DumpByte:
        return 1;
    }
    return 0;
}

// The models and nodes a block works on for one call, found from the executers' shared
// settings (server model or temporary model, voice part) and the block's type and index. Only
// what the layout asks for is looked up; a null among them refuses the block.
struct BlockScope {
    CMA_vst_rack_qx::JobTools* tools = nullptr;
    std::uint32_t type = 0;
    std::uint8_t index = 0;     // the block's type index: element, key, part, bank
    std::uint8_t voicePart = 0; // the shared voice part number
    CMA_vst_rack_qx::VoiceParameterModel* voice = nullptr;
    CMA_vst_rack_qx::MultiParameterModel* multi = nullptr;
    CMA_vst_rack_qx::ArpeggioParameterModel* arpeggio = nullptr;
    CMA_vst_rack_qx::SystemParameterModel* system = nullptr;
};

// What a layout needs found before it is walked.
enum ScopeNeed : unsigned int {
    Need_Voice = 1u << 0,
    Need_Multi = 1u << 1,
    Need_Arpeggio = 1u << 2,
    Need_System = 1u << 3,
    // The voice's element (or drum key) of the block's type index.
    Need_Element = 1u << 4,
    // The arpeggio part of the voice part number.
    Need_ArpeggioPart = 1u << 5,
    // The multi part, and the arpeggio part, of the block's type index.
    Need_MultiPart = 1u << 6,
    Need_ArpeggioIndexPart = 1u << 7,
    // The live system model, whatever the server-model switch says.
    Need_LiveSystem = 1u << 8,
};

// The leaf a row converts: one of these is set.
struct ParamLeaf {
    ModelSrv_vst_rack_qx::ModelParameters<std::uint8_t>* p8 = nullptr;
    ModelSrv_vst_rack_qx::ModelParameters<std::uint16_t>* p16 = nullptr;
    ModelSrv_vst_rack_qx::ModelLeafString<21>* name21 = nullptr;
    ModelSrv_vst_rack_qx::ModelLeafString<9>* name9 = nullptr;
};

// Finds a row's leaf in the scope.
using LeafLocator = ParamLeaf (*)(const BlockScope& scope);

struct LayoutRow {
    std::uint16_t offset;
    Encoding encoding;
    std::uint8_t arg; // Bit: the bit number; Name: the byte count; Constant: the value
    // Null in the runs that convert the leaf they are handed, and for Constant.
    LeafLocator locate;
    std::uint16_t index; // the parameter index within the leaf
    const char* name;    // the parameter's name in its block ("" where none)
};

// Rows walked only for one block type (0: every type).
struct LayoutSection {
    std::span<const LayoutRow> rows;
    std::uint32_t onlyForType = 0;
};

struct BlockLayout {
    // The diagnostics' source file name and the block's label in the length message.
    const char* source;
    const char* label;
    std::uint32_t length;
    // The result of a length that differs.
    BDAErr lengthError;
    unsigned int needs; // ScopeNeed bits
    std::span<const LayoutSection> sections;
    // Runs after the scope is found and before the length is checked; a failure refuses the
    // block (it logs its own reason). May be null.
    BDAErr (*check)(const BlockScope& scope, const char* source) = nullptr;
    // Switches rules of the block's parameters off (false) before the first row and on again
    // (true) after the last, in both directions, so that the values may arrive in any order.
    // May be null.
    void (*rules)(const BlockScope& scope, bool on) = nullptr;
    // What a walked block answers.
    BDAErr done = BDAErrChecker::SUCCESS;
    // Conversions no row can say (values spread over several parameters or nodes, corrections
    // across bytes), run before and after the rows in either direction. May be null.
    void (*before)(const BlockScope& scope, std::uint8_t* data, BulkDumpType direction) = nullptr;
    void (*after)(const BlockScope& scope, std::uint8_t* data, BulkDumpType direction) = nullptr;
};

// Whether every row of every section lies within the layout's length.
constexpr bool rowsFit(std::span<const LayoutRow> rows, std::uint32_t length) {
    for (const LayoutRow& row : rows) {
        if (row.offset + encodingWidth(row.encoding, row.arg) > length) {
            return false;
        }
    }
    return true;
}
constexpr bool layoutFits(const BlockLayout& layout) {
    for (const LayoutSection& section : layout.sections) {
        if (!rowsFit(section.rows, layout.length)) {
            return false;
        }
    }
    return true;
}

} // namespace BDA_vst_rack_qx
