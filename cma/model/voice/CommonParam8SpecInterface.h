#pragma once

#include "cma/specs/ParamSpecListInterface.h"
#include "cma/specs/ParamSpecTableInterface.h"

namespace CMA_vst_rack_qx {

// The parameter specification of a voice's common block. Beyond the rows of the current voice type
// it limits each sub-category to the largest one of its stored main category, lets the controller
// sources take only their listed values, keeps the controller destinations (and, for a normal
// voice, the LFO destinations) out of their unused gap, and counts the LFO tempo speeds from the
// row's minimum. It keeps the block given to init, to read the stored main categories.
class CommonParam8SpecInterface
    : public ParamSpecListInterface<ParamSpecTableInterface<unsigned char>> {
public:
    using ListBase = ParamSpecListInterface<ParamSpecTableInterface<unsigned char>>;

    CommonParam8SpecInterface();

    void init(Block* block) override;
    unsigned int sum(unsigned int index) override;
    unsigned char maximum(unsigned int index) override;
    unsigned char valueFromIndex(unsigned int index, unsigned int valueIndex) override;
    unsigned int indexFromValue(unsigned int index, const unsigned char& value) override;
    void increase(Block& block, unsigned int index, unsigned char& value) override;
    void decrease(Block& block, unsigned int index, unsigned char& value) override;
    // Refuses a destination in the unused gap and an unlisted controller source; clamps the rest.
    bool correct(Block& block, unsigned int index, unsigned char& value) override;

protected:
    const ParamSpecValueList<unsigned char>* valueList(unsigned int index) override;

private:
    // A destination list whose positions follow from the values (a gap of 32 unused values).
    struct GappedList {
        ParamSpecValueList<unsigned char> values;
        unsigned char gapFirst;
        unsigned char gapLast;
    };
    // The gapped list of a destination row for the current voice type, or null.
    const GappedList* gappedList(unsigned int index);
    unsigned char subCategoryMaximum(unsigned int index);

    Block* block_ = nullptr;
};

} // namespace CMA_vst_rack_qx
