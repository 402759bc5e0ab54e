#pragma once

#include "cma/specs/ParamSpecValueList.h"

namespace CMA_vst_rack_qx {

// A parameter spec whose parameters may be limited to lists of allowed values. Base is a
// ParamSpecInterface or ParamSpecTableInterface; a subclass answers valueList() with the list
// of a listed parameter index and null for every other index, which keeps the Base behaviour.
// The value names of a listed parameter follow list positions (its minimum is 0).
template <class Base> class ParamSpecListInterface : public Base {
public:
    using Base::Base;
    using T = typename Base::ValueType;
    using Block = typename Base::Block;

    unsigned int sum(unsigned int index) override {
        const ParamSpecValueList<T>* list = valueList(index);
        return list ? list->count : Base::sum(index);
    }
    // The listed value at valueIndex; a position beyond the list gives the last listed value.
    T valueFromIndex(unsigned int index, unsigned int valueIndex) override {
        const ParamSpecValueList<T>* list = valueList(index);
        if (!list)
            return Base::valueFromIndex(index, valueIndex);
        if (list->count == 0)
            return this->minimum(index);
        return list->values[valueIndex < list->count ? valueIndex : list->count - 1];
    }
    // Position of value in the list; the list length when value is not listed.
    unsigned int indexFromValue(unsigned int index, const T& value) override {
        const ParamSpecValueList<T>* list = valueList(index);
        return list ? list->positionOf(value) : Base::indexFromValue(index, value);
    }
    // The next listed value. A value that is not listed, or the last one, stays as it is.
    void increase(Block& block, unsigned int index, T& value) override {
        const ParamSpecValueList<T>* list = valueList(index);
        if (!list || !(value < this->maximum(index))) {
            Base::increase(block, index, value);
            return;
        }
        const unsigned int position = list->positionOf(value);
        if (position + 1 < list->count)
            value = list->values[position + 1];
    }
    // The previous listed value. A value that is not listed, or the first one, stays.
    void decrease(Block& block, unsigned int index, T& value) override {
        const ParamSpecValueList<T>* list = valueList(index);
        if (!list || !(value > this->minimum(index))) {
            Base::decrease(block, index, value);
            return;
        }
        const unsigned int position = list->positionOf(value);
        if (position > 0 && position < list->count)
            value = list->values[position - 1];
    }
    // Refuses (false, value unchanged) a value that is not listed; clamps the others.
    bool correct(Block& block, unsigned int index, T& value) override {
        const ParamSpecValueList<T>* list = valueList(index);
        if (list && list->positionOf(value) == list->count)
            return false;
        return Base::correct(block, index, value);
    }

protected:
    // The list of allowed values of a parameter index, or null when it takes its whole range.
    virtual const ParamSpecValueList<T>* valueList(unsigned int index) = 0;
};

} // namespace CMA_vst_rack_qx
