#pragma once

#include <cstddef>
#include <cstdint>

#include "addons/effects/toolkit/storage/HPX_StorageRecords.h"

// The layouts of the two static tables every effect add-on carries: its parameter rows
// (VST_Param) and its program rows (ProgramDefault).

struct HPX_ParamRow {
    std::int16_t kind = 0;
    float zkitMin = 0.0f;
    float zkitMax = 1.0f;
    float resolution = 0.0f;
    char name[32] = {};
    char label[16] = {};
    const HPX_ConvProcTable* convProcs = nullptr;
    // Null for continuous parameters.
    const char* const* items = nullptr;
    std::int64_t flags = 0;
};

// A program's name and its value of every parameter in ZKit units, in parameter order.
template <std::size_t Parameters> struct HPX_ProgramRow {
    const char* name = nullptr;
    float values[Parameters] = {};
};

// The definition of a parameter row, field for field; name and label point into the row.
inline HPX_ParameterDefine ToParameterDefine(const HPX_ParamRow& row) {
    return {row.kind,  row.zkitMin,   row.zkitMax, row.resolution, row.name,
            row.label, row.convProcs, row.items,   row.flags};
}

template <std::size_t Parameters>
HPX_BankDefine ToBankDefine(const HPX_ProgramRow<Parameters>& row) {
    return {row.name, row.values};
}
