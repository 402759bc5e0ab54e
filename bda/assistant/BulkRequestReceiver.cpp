/*
 * Turns a request's address into a list of blocks and passes what they build to the bridge. The
 * blocks are handled one after another over a shared message buffer, and their results are merged
 * into one BDAErr. Requests must not overlap, because the block list and the buffer are members
 * reused by each call.
 */
#include "bda/assistant/BulkRequestReceiver.h"

#include "bda/common/Diagnostics.h"
#include "bda/common/FavoriteRefresh.h"
#include "bda/table/BulkTable.h"

#include "syssrv/evtsrv/UDebug.h"

namespace BDA_vst_rack_qx {

namespace {

constexpr const char* SourceName = "Receiver";
constexpr std::uint32_t RequestSize = 9;

} // namespace

BulkRequestReceiver::BulkRequestReceiver(BulkTable* table, CMA_vst_rack_qx::JobTools* tools,
                                         ContSrv_vst_rack_qx::Work* work)
    : table_(table), tools_(tools), work_(work) {}

BDAErr BulkRequestReceiver::receiveBulkRequest(const std::uint8_t* bytes, std::uint32_t length,
                                               DevicePortNum port) {
    if (length != RequestSize) {
        return BDAErrChecker::ERROR_MSG_SIZE;
    }
    if (bridge_ == nullptr) {
        dumpPosition(SourceName, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("error : bda bridge is NULL ! \n");
        return BDAErrChecker::ERROR_ALL;
    }
    // The address starts at byte 5 here, two earlier than in a bulk dump. A nonzero return means
    // not found, while zero may still come with an empty list, which is handled next.
    if (table_->getBulkBlockHolderForBulkReq(Address(bytes[5], bytes[6], bytes[7]), blocks_) != 0) {
        dumpPosition(SourceName, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("error : not found address ! [ %02x %02x %02x ]\n", bytes[5], bytes[6],
                          bytes[7]);
        return BDAErrChecker::ERROR_NOT_FOUND_ADRS;
    }
    if (blocks_.empty()) {
        return BDAErrChecker::SUCCESS_DO_NOTHING;
    }
    BDAErr result = BDAErrChecker::SUCCESS;
    for (BulkBlock* block : blocks_) {
        // The OR keeps the flags of earlier blocks. On an error the failing block sends nothing,
        // yet the messages of the blocks before it have already gone out.
        result |= block->getBulkDumpMessage(messages_);
        if (BDAErrChecker::isError(result)) {
            dumpPosition(SourceName, __LINE__, __PRETTY_FUNCTION__);
            UDebug::dumpError("error : getBulkDumpMessage() ! [ BDAErr = 0x%02x ]\n", result);
            break;
        }
        for (const BulkDumpMessage& message : messages_) {
            bridge_->sendBulkDumpFromBDA(message.data(), static_cast<std::uint32_t>(message.size()),
                                         port);
        }
    }
    // Reached after a failed block too, and judged by the first block alone; front() needs the
    // empty check above.
    if (isFavoriteType(blocks_.front()->getBulkBlockType())) {
        result |= refreshFavoriteNode(*tools_, work_, SourceName);
    }
    return result;
}

} // namespace BDA_vst_rack_qx
