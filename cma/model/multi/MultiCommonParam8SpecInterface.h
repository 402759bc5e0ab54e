#pragma once

#include "cma/specs/ParamSpecInterface.h"

namespace CMA_vst_rack_qx {

// The parameter specification of the multi "common" block: the range of "Performance Category
// 1(Sub)" (index 1) follows the stored "Performance Category 1(Main)" (index 0), so a correction
// clamps the sub category into the main category's range. Keeps the block it was given.
class MultiCommonParam8SpecInterface : public ParamSpecInterface<unsigned char> {
public:
    static constexpr unsigned int MainCategoryIndex = 0;
    static constexpr unsigned int SubCategoryIndex = 1;

    MultiCommonParam8SpecInterface();

    void init(Block* block) override { block_ = block; }
    unsigned int sum(unsigned int index) override;
    unsigned char maximum(unsigned int index) override;

private:
    // The sub category's maximum for the stored main category; the row's maximum while the
    // main category cannot be read or lies outside the table.
    unsigned char subCategoryMaximum();

    Block* block_ = nullptr;
};

} // namespace CMA_vst_rack_qx
