/*
 * Moves favourite flags between a bulk block and the content service, one byte per voice of a
 * bank. The direction picks one of two paths after a shared length check, and both ask
 * firstOfBlock to turn the low address byte into a content number and to check the range. The
 * receiving path sets a flag for each voice, while the requesting path reads each flag into the
 * block and then refreshes the favourite node. Results are combined with OR, so an error bit
 * survives beside the success bits added later.
 */
#include "bda/blocks/favorite/BulkExecuterFavorite.h"

#include "bda/common/Diagnostics.h"
#include "bda/common/FavoriteRefresh.h"

#include "cma/jobs/JobTools.h"
#include "contsrv/clients/Work.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/content/ContentInfo.h"
#include "syssrv/evtsrv/UDebug.h"

namespace BDA_vst_rack_qx {

using namespace ContSrv_vst_rack_qx;

namespace {
constexpr const char* Source = "BulkExecuterFavorite";
} // namespace

BulkExecuterFavorite::BulkExecuterFavorite(const BulkExecuterContext& context, std::uint32_t voices,
                                           unsigned int first, unsigned int end)
    : BulkExecuter(context, voices), work_(context.work), contentType_(ContType_Voice),
      first_(first), end_(end) {}

BDAErr BulkExecuterFavorite::execBulkBlock(std::uint8_t* data, std::uint32_t length,
                                           BulkDumpType direction) {
    // The length is settled before either path runs, because both loops take it as their bound for
    // reading or writing data.
    if (length != getDataSize()) {
        dumpPosition(Source, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError(
            "error : invalid length. ( Favorite ): Correct = [0x%02x], Data = [0x%02x]\n",
            getDataSize(), length);
        return BDAErrChecker::ERROR_MSG_SIZE;
    }
    const BDAErr result = direction == BulkDumpType_Receive ? execBulkBlockForBulkDump(data, length)
                                                            : execBulkBlockForBulkReq(data, length);
    // The one-block mark is added in both directions and whatever the outcome, so a caller has to
    // test for the error bits and cannot take the mark as proof of success.
    return result | BDAErrChecker::SUCCESS_RECEIVED_1BLOCK_BULK;
}

// The text, line and function come from the caller so that the message names the path that was
// refused. On failure start may already hold a number outside the bank, so it is usable after a
// true result only.
bool BulkExecuterFavorite::firstOfBlock(std::uint32_t length, unsigned int& start, const char* text,
                                        int line, const char* function) {
    start = first_ + getAddress().getLoAddress();
    // The whole block must lie in the bank: a low byte past its first voice would reach into the
    // next bank's voices.
    if (work_ == nullptr || start >= end_ || length > end_ - start) {
        dumpPosition(Source, line, function);
        UDebug::dumpError(text, getAddress().getLoAddress());
        return false;
    }
    return true;
}

BDAErr BulkExecuterFavorite::execBulkBlockForBulkDump(const std::uint8_t* data,
                                                      std::uint32_t length) {
    unsigned int start = 0;
    if (!firstOfBlock(length, start, "error : invalid lo address ! [ lo = %d ]\n", __LINE__,
                      __PRETTY_FUNCTION__)) {
        return BDAErrChecker::ERROR_ALL;
    }
    for (std::uint32_t i = 0; i < length; ++i) {
        // The content table is written once, with the last flag.
        const unsigned int result = work_->setContentFavoriteFlag(
            static_cast<_ContType>(contentType_), start + i, data[i], i + 1 == length);
        // A bad argument for one voice is passed over and the loop goes on to the next, whereas
        // another failure ends the block at once.
        if (result != ContSrvResult_Success && result != ContSrvResult_BadArgument) {
            dumpPosition(Source, __LINE__, __PRETTY_FUNCTION__);
            UDebug::dumpError("error : contWork->setContentFavoriteFlag() ! [ ContSrvResult = %d, "
                              "contType = %d, contNum = 0x%x ]\n",
                              result, contentType_, start + i);
            return BDAErrChecker::ERROR_ALL;
        }
    }
    return BDAErrChecker::SUCCESS;
}

BDAErr BulkExecuterFavorite::execBulkBlockForBulkReq(std::uint8_t* data, std::uint32_t length) {
    unsigned int start = 0;
    if (!firstOfBlock(length, start, "error : wrong lo address ! [ lo = %d ]\n", __LINE__,
                      __PRETTY_FUNCTION__)) {
        return BDAErrChecker::ERROR_ALL;
    }
    BDAErr result = BDAErrChecker::SUCCESS;
    _ContentInfo info;
    for (std::uint32_t i = 0; i < length; ++i) {
        const unsigned int got =
            work_->getContentInformation(static_cast<_ContType>(contentType_), start + i, info);
        // A number without content is no error here, as a bank may have empty places.
        if (got != ContSrvResult_Success && got != ContSrvResult_NoContent) {
            dumpPosition(Source, __LINE__, __PRETTY_FUNCTION__);
            UDebug::dumpError("error : contWork->getContentInformation() ! [ ContSrvResult = %d, "
                              "contType = %d, contNum = 0x%x ]\n",
                              got, contentType_, start + i);
            result |= BDAErrChecker::ERROR_ALL;
            break;
        }
        // The mask keeps the byte below 0x80, as a data byte inside a MIDI system exclusive
        // message must be.
        data[i] = static_cast<std::uint8_t>(info.favoriteFlag & 0x7F);
    }
    // The refresh also runs after a failed read, and its own result is added to the error already
    // noted.
    return result | refreshFavoriteNode(*tools(), work_, Source);
}

std::unique_ptr<BulkExecuter> makeFavoriteExecuter(const BulkExecuterContext& context,
                                                   unsigned int bank, std::uint32_t voices) {
    using CMA_vst_rack_qx::JobTools;
    const unsigned int first = JobTools::getVoiceContentNumber(static_cast<unsigned char>(bank), 0);
    return std::make_unique<BulkExecuterFavorite>(context, voices, first, first + voices);
}

} // namespace BDA_vst_rack_qx
