#pragma once

#include "cma/specs/ParamSpecEntry.h"
#include "cma/specs/ParameterSpecInterface.h"

namespace CMA_vst_rack_qx {

// The operations that a parameter spec answers from its rows alone, shared by the plain and
// the type-switched parameter specs. Derived supplies row(index), which never fails: an index
// outside the block gets an empty row (no values, no names), so no lookup reads past a table.
template <typename T, class Derived>
class ParamSpecRowsBase : public ModelSrv_vst_rack_qx::ParameterSpecInterface<T> {
public:
    using ValueType = T;
    using Block = ModelSrv_vst_rack_qx::ModelParameters<T>;

    void init(Block* /*block*/) override {}
    bool changeType(T& /*value*/, unsigned int /*index*/, Block* /*block*/) override {
        return false;
    }
    unsigned int changeTypeParameterSum() override { return 0; }
    bool isChangeTypeTriggerParameter(unsigned int /*index*/) override { return false; }
    void enableInitAtChangeType(bool /*on*/) override {}
    unsigned int currentType() override { return 0; }
    unsigned int typeSum() override { return 0; }
    const char* typeName(unsigned int /*type*/, unsigned char /*selector*/) override { return ""; }
    unsigned int currentInitial() override { return 0; }
    unsigned int initialSum() override { return 0; }
    const char* initialName(unsigned int /*initial*/, unsigned char /*selector*/) override {
        return "";
    }
    const char* parameterName(unsigned int index, unsigned char /*selector*/) override {
        const char* name = row(index).name;
        return name ? name : "";
    }
    unsigned int sum(unsigned int index) override { return row(index).sum; }
    T initial(unsigned int index) override { return row(index).initial; }
    T maximum(unsigned int index) override { return row(index).maximum; }
    T minimum(unsigned int index) override { return row(index).minimum; }
    T center(unsigned int index) override { return row(index).center; }
    bool isNeedConvertName(unsigned int index) override { return row(index).names.exists(); }
    // Entry valueIndex + minimum of the row's table; "" outside the parameter's values or
    // outside the table.
    const char* nameFromIndex(unsigned int index, unsigned char /*selector*/,
                              unsigned char /*format*/, unsigned int valueIndex) override {
        return nameOfEntry(index, valueIndex);
    }
    const char* nameFromValue(unsigned int index, unsigned char selector, unsigned char format,
                              const T& value) override {
        return this->nameFromIndex(index, selector, format, this->indexFromValue(index, value));
    }
    bool isEnableUpdate(unsigned int /*index*/) override { return true; }
    // value - minimum in unsigned 32 bits: a value below the minimum gives a large index.
    unsigned int indexFromValue(unsigned int index, const T& value) override {
        return static_cast<unsigned int>(value) - static_cast<unsigned int>(row(index).minimum);
    }
    // valueIndex + minimum, truncated to the width of T.
    T valueFromIndex(unsigned int index, unsigned int valueIndex) override {
        return static_cast<T>(valueIndex + static_cast<unsigned int>(row(index).minimum));
    }

protected:
    const ParamSpecEntry<T>& row(unsigned int index) {
        return static_cast<Derived*>(this)->rowOf(index);
    }
    // The text of a value position without any subclass's overrides; "" when there is none.
    const char* nameOfEntry(unsigned int index, unsigned int valueIndex) {
        const ParamSpecEntry<T>& r = row(index);
        if (valueIndex >= this->sum(index))
            return "";
        const char* text = r.names.at(static_cast<unsigned long long>(valueIndex) + r.minimum);
        return text ? text : "";
    }
    static const ParamSpecEntry<T>& emptyRow() {
        static const ParamSpecEntry<T> empty{"", 0, 0, 0, 0, 0, nullptr};
        return empty;
    }
};

} // namespace CMA_vst_rack_qx
