#pragma once

#include "cma/specs/ParamSpecRowsBase.h"

#include "syssrv/modelsrv/ModelLeafBase.h"

#include <cstring>

namespace CMA_vst_rack_qx {

// A block spec with one array of rows per type (for voices: 0 normal, 1 drum),
// chosen by the current value of a type leaf. Without a leaf, or with a type beyond the
// table, the first array is used. The leaf is not owned.
template <typename T>
class ParamSpecTableInterface : public ParamSpecRowsBase<T, ParamSpecTableInterface<T>> {
public:
    using TypeLeaf = ModelSrv_vst_rack_qx::ModelLeafBase<unsigned char>;

    template <unsigned int Types>
    constexpr ParamSpecTableInterface(const ParamSpecEntry<T>* const (&table)[Types],
                                      unsigned int rows)
        : table_(table), types_(Types), rows_(rows) {}

    unsigned int parameterSum() override { return rows_; }
    unsigned int typeSum() override { return types_; }
    // A parameter that does not exist for the current type (value count 0) is not forwarded.
    bool isEnableUpdate(unsigned int index) override { return this->row(index).sum != 0; }

    virtual void initTypeBase(TypeLeaf* typeLeaf) { typeLeaf_ = typeLeaf; }
    // The type leaf's value when it names a type of the table, else 0. Every row look-up asks
    // this (several for each value written), so the value is read from the leaf's image
    // directly, as an unforced read does (a leaf has an image only while its tree is started),
    // without a virtual call.
    unsigned int getTypeIndx() {
        if (typeLeaf_ == nullptr)
            return 0;
        const void* image = typeLeaf_->image();
        if (image == nullptr)
            return 0;
        unsigned char type = 0;
        std::memcpy(&type, image, sizeof type);
        return type < types_ ? type : 0;
    }

    const ParamSpecEntry<T>& rowOf(unsigned int index) {
        if (index >= rows_)
            return ParamSpecRowsBase<T, ParamSpecTableInterface<T>>::emptyRow();
        return table_[getTypeIndx()][index];
    }

private:
    const ParamSpecEntry<T>* const* table_;
    unsigned int types_;
    unsigned int rows_;
    TypeLeaf* typeLeaf_ = nullptr;
};

} // namespace CMA_vst_rack_qx
