/*
 * Gives the parameters behind a block layout varied values within their ranges and works out the
 * data bytes the block should then have. fillCarried writes the values into the models through
 * each row's locate, and expectedData reads them back and encodes them with an encoder of its own.
 * Both take the same sections for a given type, so what is filled is also what is encoded. The
 * layout's rows are the shared input; expectRowsNameTheirParameters checks those against the
 * models' own parameter names.
 */
#include "bda/tests/support/LayoutValues.h"

#include "bda/executers/SharedRunRows.h"

#include "syssrv/modelsrv/ModelConstants.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace bda_test {

using namespace BDA_vst_rack_qx;

namespace {

template <typename T>
void fillValue(ModelSrv_vst_rack_qx::ModelParameters<T>& leaf, const LayoutRow& row,
               unsigned int seed) {
    // minimum and maximum take no index and answer for the current one, so it has to be set first.
    leaf.setCurrentIndex(row.index);
    T low{};
    T high{};
    leaf.minimum(low);
    leaf.maximum(high);
    T value{};
    if (row.encoding == Encoding::Bit) {
        // Neighbouring bits alternate, and the next seed flips each of them.
        value = static_cast<T>((seed + row.index) % 2);
    } else {
        // The span counts both ends. For a range of 1 to 16 with seed 1 and index 2, the sum is 31
        // + 14 + 5 = 50, 50 % 16 is 2, and the value becomes 3.
        const unsigned int span = static_cast<unsigned int>(high - low) + 1;
        value = static_cast<T>(low + (seed * 31u + row.index * 7u + 5u) % span);
    }
    leaf.set(value, row.index, true);
}

template <unsigned int N>
void fillName(ModelSrv_vst_rack_qx::ModelLeafString<N>& leaf, unsigned int seed) {
    // The zeroed array and the limit of N - 1 keep the text terminated. With an N of 9, seed 1234
    // is cut to "Bulk 123", so seeds that long can give equal names.
    char text[N] = {};
    std::strncpy(text, ("Bulk " + std::to_string(seed)).c_str(), N - 1);
    leaf.setToServer(text, ModelSrv_vst_rack_qx::ModelPartIndex_All, leaf.getRoot(), true);
}

// The type and the preset keep their values but are written again as a received block writes
// them, so that what they set beside them (the type's index and category, the preset's
// parameters) is set alike.
bool keepsEffectSelection(const LayoutRow& row) {
    return row.index < 5;
}
template <typename T>
void writeAgain(ModelSrv_vst_rack_qx::ModelParameters<T>& leaf, const LayoutRow& row) {
    T value{};
    leaf.setCurrentIndex(row.index);
    leaf.get(value, row.index, false);
    leaf.set(value, row.index, true);
}

template <typename T>
unsigned int valueOf(ModelSrv_vst_rack_qx::ModelParameters<T>& leaf, unsigned int index) {
    T value{};
    leaf.get(value, index, false);
    return value;
}

// Declared ahead because encodeRow and encodeRows call each other for the nested runs.
void encodeRows(std::span<const LayoutRow> rows, const BlockScope& scope, const ParamLeaf& given,
                std::uint8_t* data);

// Writes one row at its offset without checking bounds, so data must reach to the end of the row.
// A leaf with neither p8 nor p16 counts as value 0, which names and constants do not use.
void encodeRow(const LayoutRow& row, const ParamLeaf& leaf, std::uint8_t* data) {
    std::uint8_t* at = data + row.offset;
    const unsigned int value = leaf.p8 != nullptr    ? valueOf(*leaf.p8, row.index)
                               : leaf.p16 != nullptr ? valueOf(*leaf.p16, row.index)
                                                     : 0;
    switch (row.encoding) {
    case Encoding::Byte:
        at[0] = static_cast<std::uint8_t>(value);
        break;
    case Encoding::Pair8:
    case Encoding::Pair14:
        // Seven bits to a byte, high part first: 300 becomes 2 and 44.
        at[0] = static_cast<std::uint8_t>((value >> 7) & 0x7F);
        at[1] = static_cast<std::uint8_t>(value & 0x7F);
        break;
    case Encoding::Bit:
        // Several bit rows can share one byte, so each adds its bit to what is there and the byte
        // must start as 0. With arg 3, a value of 1 adds 0x08.
        at[0] = static_cast<std::uint8_t>(at[0] | (value == 1 ? 1u << row.arg : 0u));
        break;
    case Encoding::Name: {
        char text[21] = {};
        ModelSrv_vst_rack_qx::ModelPart* name =
            leaf.name21 != nullptr ? static_cast<ModelSrv_vst_rack_qx::ModelPart*>(leaf.name21)
                                   : leaf.name9;
        name->getFromServer(text, ModelSrv_vst_rack_qx::ModelPartIndex_All, name->getRoot(), false);
        // Copies the characters without the closing zero, at most arg of them. The rest of the
        // field keeps the zeros the data was created with.
        std::memcpy(at, text, strnlen(text, row.arg));
        break;
    }
    case Encoding::Constant:
        at[0] = row.arg;
        break;
    case Encoding::DumpByte:
        at[0] = static_cast<std::uint8_t>(value & 0x7F);
        break;
    case Encoding::NibblePair:
        // 0x5A becomes 0x05 and 0x0A.
        at[0] = static_cast<std::uint8_t>(value / 16);
        at[1] = static_cast<std::uint8_t>(value % 16);
        break;
    case Encoding::NibbleQuad:
        for (int i = 0; i < 4; ++i) {
            // The highest nibble comes first: 0x1234 becomes 1, 2, 3, 4.
            at[i] = static_cast<std::uint8_t>((value >> (12 - 4 * i)) & 0x0F);
        }
        break;
    case Encoding::EffectRun:
        // Offsets in the run's rows count from at. The scope is empty, so the parameters come from
        // the leaf handed down, which rows without a locate read.
        encodeRows(effectRunRows, BlockScope{}, leaf, at);
        break;
    case Encoding::PartAdRun:
        encodeRows(partAdRunRows, BlockScope{}, leaf, at);
        break;
    case Encoding::MeqRun:
        encodeRows(meqRunRows, BlockScope{}, leaf, at);
        break;
    }
}

void encodeRows(std::span<const LayoutRow> rows, const BlockScope& scope, const ParamLeaf& given,
                std::uint8_t* data) {
    for (const LayoutRow& row : rows) {
        encodeRow(row, row.locate != nullptr ? row.locate(scope) : given, data);
    }
}

} // namespace

void fillCarried(std::span<const LayoutRow> rows, const BlockScope& scope, unsigned int seed) {
    for (const LayoutRow& row : rows) {
        // Rows without a locate, such as constants, have no parameter that could be filled.
        if (row.locate == nullptr) {
            continue;
        }
        const ParamLeaf leaf = row.locate(scope);
        // Tested before the plain leaves: a single row stands for the whole effect run here, so
        // its p16 leaf is filled index by index.
        if (row.encoding == Encoding::EffectRun) {
            for (const LayoutRow& effect : effectRunRows) {
                if (keepsEffectSelection(effect)) {
                    writeAgain(*leaf.p16, effect);
                } else {
                    fillValue(*leaf.p16, effect, seed);
                }
            }
        } else if (leaf.name21 != nullptr) {
            fillName(*leaf.name21, seed);
        } else if (leaf.name9 != nullptr) {
            fillName(*leaf.name9, seed);
        } else if (leaf.p8 != nullptr) {
            fillValue(*leaf.p8, row, seed);
        } else if (leaf.p16 != nullptr) {
            fillValue(*leaf.p16, row, seed);
        }
    }
}

void fillCarried(const BlockLayout& layout, const BlockScope& scope, unsigned int seed) {
    for (const LayoutSection& section : layout.sections) {
        // An onlyForType of 0 means the section belongs to every type; otherwise it has to equal
        // the type of the scope.
        if (section.onlyForType == 0 || section.onlyForType == scope.type) {
            fillCarried(section.rows, scope, seed);
        }
    }
}

void expectRowsNameTheirParameters(std::span<const LayoutRow> rows, const BlockScope& scope) {
    for (const LayoutRow& row : rows) {
        // Leaves out rows that have no parameter, hold a text or stand for a whole run, since none
        // of them matches one numeric parameter name.
        if (row.locate == nullptr || row.encoding == Encoding::Name ||
            row.encoding == Encoding::EffectRun || row.encoding == Encoding::PartAdRun ||
            row.encoding == Encoding::MeqRun) {
            continue;
        }
        SCOPED_TRACE(row.name);
        const ParamLeaf leaf = row.locate(scope);
        ASSERT_TRUE(leaf.p8 != nullptr || leaf.p16 != nullptr);
        const char* named = leaf.p8 != nullptr ? leaf.p8->getSpec()->parameterName(row.index, 255)
                                               : leaf.p16->getSpec()->parameterName(row.index, 255);
        ASSERT_NE(named, nullptr);
        EXPECT_STREQ(named, row.name);
        // These encodings put the value into a single data byte, which has seven bits in a MIDI
        // message, so the parameter's maximum may not go beyond 0x7F.
        if ((row.encoding == Encoding::Byte || row.encoding == Encoding::DumpByte) &&
            leaf.p8 != nullptr) {
            leaf.p8->setCurrentIndex(row.index);
            unsigned char highest = 0;
            leaf.p8->maximum(highest);
            EXPECT_LE(highest, 0x7F);
        }
    }
}

Bytes expectedData(const BlockLayout& layout, const BlockScope& scope) {
    // Starting from zeros matters: bits are added to their byte, short names leave the rest of
    // their field alone, and bytes without a row are expected to be 0.
    Bytes data(layout.length, 0);
    for (const LayoutSection& section : layout.sections) {
        if (section.onlyForType == 0 || section.onlyForType == scope.type) {
            encodeRows(section.rows, scope, ParamLeaf{}, data.data());
        }
    }
    return data;
}

} // namespace bda_test
