#pragma once

#include "bda/executers/BulkExecuter.h"

#include <memory>

namespace BDA_vst_rack_qx {

// The executer of a block whose data is a table (BlockLayout): it finds the models the layout
// needs, runs the layout's check, checks the length, then converts every row of the sections
// that apply to the block's type, in table order. Nothing is written before the checks pass.
class LayoutBulkExecuter : public BulkExecuter {
public:
    LayoutBulkExecuter(const BulkExecuterContext& context, const BlockLayout& layout);

    BDAErr execBulkBlock(std::uint8_t* data, std::uint32_t length, BulkDumpType direction) override;

    const BlockLayout& getLayout() const { return layout_; }

private:
    const BlockLayout& layout_;
};

// Logs that a model the block needs is missing ("Temporary Model is NULL !!!", under source) and
// answers ERROR_ALL.
BDAErr refuseMissingModel(const char* source);

// The maker of the executer that walks Layout, for the creator's table of executers.
template <const BlockLayout* Layout>
std::unique_ptr<BulkExecuter> makeLayoutExecuter(const BulkExecuterContext& context) {
    return std::make_unique<LayoutBulkExecuter>(context, *Layout);
}

} // namespace BDA_vst_rack_qx
