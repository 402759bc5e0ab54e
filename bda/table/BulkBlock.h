#pragma once

#include "bda/common/BDAErr.h"
#include "bda/executers/BulkExecuter.h"
#include "bda/table/Address.h"
#include "bda/table/BulkBlockType.h"

#include <cstdint>
#include <vector>

namespace BDA_vst_rack_qx {

// One entry of the bulk table: an address, its block type and type index, and the executer that
// converts it (owned by the creator; none for a block whose kind this library does not convert,
// which then fails with ERROR_ALL).
class BulkBlock : public Address {
public:
    BulkBlock(const Address& address, BulkExecuter* executer, std::uint32_t type,
              std::uint8_t index)
        : Address(address), executer_(executer), type_(type), index_(index) {}

    // Hands address, type and index to the executer, then receives data into the model.
    virtual BDAErr setBulkDumpMessage(const std::uint8_t* data, std::uint32_t length);
    // Hands address, type and index to the executer, then builds the block's messages.
    virtual BDAErr getBulkDumpMessage(BulkDumpMessages& messages);

    std::uint32_t getBulkBlockType() const { return type_; }
    std::uint8_t getBulkBlockTypeIndex() const { return index_; }
    // The executer's data length as one byte; 0 without an executer.
    std::uint8_t getBulkBlockSize() const;
    BulkExecuter* getExecuter() const { return executer_; }

private:
    BulkExecuter* executer_;
    std::uint32_t type_;
    std::uint8_t index_;
};

// The placeholder block at 00 00 00: it receives nothing and has nothing to send.
class DummyBulkBlock : public BulkBlock {
public:
    DummyBulkBlock() : BulkBlock(Address(), nullptr, BulkBlockType_Dummy, 0) {}

    BDAErr setBulkDumpMessage(const std::uint8_t*, std::uint32_t) override {
        return BDAErrChecker::ERROR_ALL;
    }
    BDAErr getBulkDumpMessage(BulkDumpMessages& messages) override {
        messages.clear();
        return BDAErrChecker::SUCCESS_DO_NOTHING;
    }
};

// The blocks that answer one bulk request, in the order they are sent.
using BulkBlockHolder = std::vector<BulkBlock*>;

} // namespace BDA_vst_rack_qx
