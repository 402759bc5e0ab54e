#pragma once

#include "bda/executers/BulkExecuter.h"

namespace BDA_vst_rack_qx {

// Opens a header-to-footer run. Every header replaces the current temporary model with a new
// one and sets the shared voice part number (the part for the voice of a multi part, else 0).
// Receiving, it initialises the new model for the run's target and turns the server model off.
// Dumping, it lets the blocks read the live models for the targets being edited (server model
// on) and otherwise loads the stored target into the new model (server model off).
class BulkExecuterHeader : public BulkExecuter {
public:
    explicit BulkExecuterHeader(const BulkExecuterContext& context) : BulkExecuter(context, 0) {}

    // Data and length are not used.
    BDAErr execBulkBlock(std::uint8_t* data, std::uint32_t length, BulkDumpType direction) override;
    // F0 43 0n 7F 03 00 00 0E mid low checksum F7.
    BDAErr getBulkDumpMessageImplement(BulkDumpMessage& message) override;
    std::uint8_t getAddressLo() const { return getAddress().getLoAddress(); }

private:
    BDAErr initialiseForReceive(CMA_vst_rack_qx::TemporaryCoreModel* model);
};

// Closes a run: receiving stores or reflects the current temporary model into the run's target
// (SUCCESS_RECEIVED_FOOTER). A footer is never dumped from a model; its message carries no data.
class BulkExecuterFooter : public BulkExecuter {
public:
    explicit BulkExecuterFooter(const BulkExecuterContext& context) : BulkExecuter(context, 0) {}

    BDAErr execBulkBlock(std::uint8_t* data, std::uint32_t length, BulkDumpType direction) override;
    // F0 43 0n 7F 03 00 00 0F mid low checksum F7; SUCCESS_RECEIVED_FOOTER in every outcome.
    BDAErr getBulkDumpMessageImplement(BulkDumpMessage& message) override;
};

} // namespace BDA_vst_rack_qx
