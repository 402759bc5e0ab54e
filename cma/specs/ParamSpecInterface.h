#pragma once

#include "cma/specs/ParamSpecRowsBase.h"

namespace CMA_vst_rack_qx {

// A block spec over one constant array of rows, one row per parameter index. It keeps
// only the array and its length; nodes embed it by value and hand its address to the block.
template <typename T>
class ParamSpecInterface : public ParamSpecRowsBase<T, ParamSpecInterface<T>> {
public:
    template <unsigned int N>
    explicit constexpr ParamSpecInterface(const ParamSpecEntry<T> (&spec)[N])
        : spec_(spec), rows_(N) {}

    unsigned int parameterSum() override { return rows_; }

    const ParamSpecEntry<T>& rowOf(unsigned int index) const {
        return index < rows_ ? spec_[index]
                             : ParamSpecRowsBase<T, ParamSpecInterface<T>>::emptyRow();
    }

private:
    const ParamSpecEntry<T>* spec_;
    unsigned int rows_;
};

} // namespace CMA_vst_rack_qx
