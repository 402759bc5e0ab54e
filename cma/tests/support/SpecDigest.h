#pragma once

#include "cma/specs/ParamSpecEntry.h"
#include "cma/tests/support/TableDigest.h"
#include "cma/tests/support/ValueTableNames.h"

#include <cstdint>

namespace krqx::test {

// The digest of a specification table: per row its name, maximum, minimum, centre, initial value
// and the name of its value-name table ("" for none), rows in index order. (Value counts follow
// from the ranges or from value lists; the consistency tests check them.)
template <typename T>
std::uint64_t digestOfSpec(const CMA_vst_rack_qx::ParamSpecEntry<T>* rows, unsigned int count) {
    TableDigest digest;
    for (unsigned int i = 0; i < count; ++i) {
        const CMA_vst_rack_qx::ParamSpecEntry<T>& r = rows[i];
        digest.text(r.name != nullptr ? r.name : "")
            .number(r.maximum)
            .number(r.minimum)
            .number(r.center)
            .number(r.initial)
            .text(valueTableName(r.names.texts));
    }
    return digest.value();
}

} // namespace krqx::test
