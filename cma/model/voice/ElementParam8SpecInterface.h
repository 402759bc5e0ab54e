#pragma once

#include "cma/specs/ParamSpecListInterface.h"
#include "cma/specs/ParamSpecTableInterface.h"

namespace CMA_vst_rack_qx {

// The parameter specification of an element's (a drum key's) 8-bit block, shared by every element
// of a voice. "Output Select" takes only the outputs of the current voice type and "Filter Type"
// only the listed filters, both named by list position. Asked with a selector other than 255,
// "Filter Type" and "XA Control" answer their short names.
class ElementParam8SpecInterface
    : public ParamSpecListInterface<ParamSpecTableInterface<unsigned char>> {
public:
    using ListBase = ParamSpecListInterface<ParamSpecTableInterface<unsigned char>>;

    static constexpr unsigned int XaControl = 10;
    static constexpr unsigned int OutputSelect = 21;
    static constexpr unsigned int FilterType = 83;

    ElementParam8SpecInterface();

    const char* nameFromIndex(unsigned int index, unsigned char selector, unsigned char format,
                              unsigned int valueIndex) override;

protected:
    const ParamSpecValueList<unsigned char>* valueList(unsigned int index) override;
};

} // namespace CMA_vst_rack_qx
