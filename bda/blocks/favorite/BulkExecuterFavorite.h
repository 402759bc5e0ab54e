#pragma once

#include "bda/executers/BulkExecuter.h"

#include <memory>

namespace BDA_vst_rack_qx {

// The favourite flags of one voice bank's voices, one byte per voice from the block address's low
// byte on, between a bulk block and the content service. A received block ends its reception at
// once (SUCCESS_RECEIVED_1BLOCK_BULK); after one is dumped the additional model's favourite entry
// is refreshed.
class BulkExecuterFavorite : public BulkExecuter {
public:
    // The bank's voices are the content numbers first to end (exclusive); voices is the bank's
    // voice count, the block's data length.
    BulkExecuterFavorite(const BulkExecuterContext& context, std::uint32_t voices,
                         unsigned int first, unsigned int end);

    // ERROR_MSG_SIZE for a length other than the bank's voice count.
    BDAErr execBulkBlock(std::uint8_t* data, std::uint32_t length, BulkDumpType direction) override;
    BDAErr execBulkBlockForBulkDump(const std::uint8_t* data, std::uint32_t length);
    BDAErr execBulkBlockForBulkReq(std::uint8_t* data, std::uint32_t length);

private:
    // The first content number of the block, or none when the block's voices are not all the
    // bank's.
    bool firstOfBlock(std::uint32_t length, unsigned int& start, const char* text, int line,
                      const char* function);

    ContSrv_vst_rack_qx::Work* work_;
    unsigned int contentType_;
    unsigned int first_;
    unsigned int end_;
};

// The executer of the favourites of voice bank bank (voice bank table index), which has voices
// voices; the template is its form for the creator's table of executers.
std::unique_ptr<BulkExecuter> makeFavoriteExecuter(const BulkExecuterContext& context,
                                                   unsigned int bank, std::uint32_t voices);
template <unsigned int Bank, std::uint32_t Voices>
std::unique_ptr<BulkExecuter> makeFavoriteExecuter(const BulkExecuterContext& context) {
    return makeFavoriteExecuter(context, Bank, Voices);
}

} // namespace BDA_vst_rack_qx
