#pragma once

#include "appcs/converter/OlderRecord.h"
#include "cma/model/ModelParams.h"

#include <cstdint>

namespace ContSrv_vst_rack_qx {

// Where the value of one parameter comes from in an older record, for the tables that map an
// older layout onto the parameters of a model block.
struct FieldSource {
    enum Kind : std::uint8_t {
        None,                    // the parameter is not set
        Byte,                    // the byte at offset
        Pair,                    // the 7-bit pair at offset
        Constant,                // value
        Bit,                     // bit `value` of the byte at offset
        ByteOffset,              // the byte at offset plus value
        ByteOr64,                // the byte at offset, 64 when it is 0
        Controller,              // the controller destination of the byte at offset
        KnobFunction,            // the knob function of the byte at offset
        CategoryMain,            // the new main category of the pair of bytes 12 and 13
        CategorySub,             // the new sub category of the same
        PerformanceCategoryMain, // the new main category of the performance category at offset
        PerformanceCategorySub,  // the new sub category of the same
        Below,                   // the byte at offset when it is below value, else fallback
        Detune,                  // the byte at offset × 16 plus the low nibble of the next
    };
    Kind kind = None;
    std::uint16_t offset = 0;
    std::int16_t value = 0;
    std::uint8_t fallback = 0;

    bool isSet() const { return kind != None; }
    // The value for record; the caller checked that its layout holds offset.
    unsigned int of(const OlderRecord& record) const;
};

// Sets parameter index of block from record when source names a value.
template <typename T>
void setField(CMA_vst_rack_qx::ModelParams<T>& block, unsigned int index, const FieldSource& source,
              const OlderRecord& record) {
    if (source.isSet()) {
        block.set(static_cast<T>(source.of(record)), index, false);
    }
}

// Sets the parameters 0 to count - 1 of block in order, each from the record when
// source(index), which runs just before the index is written, names a value (as setField does
// for each index in turn).
template <typename T, typename Source>
void setFields(CMA_vst_rack_qx::ModelParams<T>& block, unsigned int count,
               const OlderRecord& record, Source source) {
    if (count == 0) {
        return;
    }
    block.setEach(0, count - 1, false, [&](unsigned int index, T& value) {
        const FieldSource& from = source(index);
        if (!from.isSet()) {
            return false;
        }
        value = static_cast<T>(from.of(record));
        return true;
    });
}

namespace Field {
constexpr FieldSource none() {
    return {};
}
constexpr FieldSource byte(std::uint16_t offset) {
    return {FieldSource::Byte, offset, 0};
}
constexpr FieldSource pair(std::uint16_t offset) {
    return {FieldSource::Pair, offset, 0};
}
constexpr FieldSource constant(std::int16_t value) {
    return {FieldSource::Constant, 0, value};
}
constexpr FieldSource bit(std::uint16_t offset, std::int16_t bit) {
    return {FieldSource::Bit, offset, bit};
}
constexpr FieldSource plus(std::uint16_t offset, std::int16_t added) {
    return {FieldSource::ByteOffset, offset, added};
}
constexpr FieldSource or64(std::uint16_t offset) {
    return {FieldSource::ByteOr64, offset, 0};
}
constexpr FieldSource controller(std::uint16_t offset) {
    return {FieldSource::Controller, offset, 0};
}
constexpr FieldSource knob(std::uint16_t offset) {
    return {FieldSource::KnobFunction, offset, 0};
}
constexpr FieldSource categoryMain() {
    return {FieldSource::CategoryMain, 12, 0};
}
constexpr FieldSource categorySub() {
    return {FieldSource::CategorySub, 12, 0};
}
constexpr FieldSource performanceMain(std::uint16_t offset) {
    return {FieldSource::PerformanceCategoryMain, offset, 0};
}
constexpr FieldSource performanceSub(std::uint16_t offset) {
    return {FieldSource::PerformanceCategorySub, offset, 0};
}
constexpr FieldSource below(std::uint16_t offset, std::int16_t limit, std::uint8_t fallback) {
    return {FieldSource::Below, offset, limit, fallback};
}
constexpr FieldSource detune(std::uint16_t offset) {
    return {FieldSource::Detune, offset, 0};
}
} // namespace Field

} // namespace ContSrv_vst_rack_qx
