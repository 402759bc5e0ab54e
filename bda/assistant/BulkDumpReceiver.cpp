/*
 * Carries one bulk dump from its raw bytes to a model block and reports the outcome as a BDAErr.
 * The address in the message picks the block through the table, the block takes the data bytes,
 * and its result decides whether an acknowledge goes back over the bridge. The bridge has to be
 * registered before the first dump, since without one a dump of valid size is refused.
 */
#include "bda/assistant/BulkDumpReceiver.h"

#include "bda/common/DeviceNumber.h"
#include "bda/common/Diagnostics.h"
#include "bda/table/BulkTable.h"

#include "syssrv/evtsrv/UDebug.h"

namespace BDA_vst_rack_qx {

namespace {

constexpr const char* SourceName = "Receiver";
// Status, model, count and address before the data; checksum and F7 after it.
constexpr std::uint32_t FrameSize = 12;
constexpr std::uint32_t DataOffset = 10;

} // namespace

BulkDumpReceiver::BulkDumpReceiver(BulkTable* table, CMA_vst_rack_qx::JobTools* tools)
    : table_(table), tools_(tools) {}

BDAErr BulkDumpReceiver::receiveBulkDump(const std::uint8_t* bytes, std::uint32_t length,
                                         DevicePortNum port) {
    // Must come first: the address reads below and length - FrameSize rely on it, as the unsigned
    // subtraction would wrap for shorter input. Exactly 12 bytes pass and give the block a data
    // length of 0.
    if (length < FrameSize) {
        dumpPosition(SourceName, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("error : invalid length ! [ length = %d ]\n", static_cast<int>(length));
        return BDAErrChecker::ERROR_MSG_SIZE;
    }
    if (bridge_ == nullptr) {
        dumpPosition(SourceName, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("error : bda bridge is NULL !\n");
        return BDAErrChecker::ERROR_ALL;
    }
    BulkBlock* block = table_->getBulkBlockForBulkDump(Address(bytes[7], bytes[8], bytes[9]));
    if (block == nullptr) {
        dumpPosition(SourceName, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("error : not found block [ %02x, %02x, %02x ]\n", bytes[7], bytes[8],
                          bytes[9]);
        return BDAErrChecker::ERROR_NOT_FOUND_ADRS;
    }
    const std::uint32_t type = block->getBulkBlockType();
    if (type >= BulkBlockType_FooterFirst && type <= BulkBlockType_FooterLast &&
        !table_->isLastRunWhole()) {
        // A run that lost a block on the way is never stored or reflected.
        dumpPosition(SourceName, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("error : incomplete run ! [ %02x, %02x, %02x ]\n", bytes[7], bytes[8],
                          bytes[9]);
        return BDAErrChecker::ERROR_ALL;
    }
    // Of a 40-byte message the block gets 28 bytes, starting at byte 10, so the checksum and F7
    // stay outside.
    const BDAErr result = block->setBulkDumpMessage(bytes + DataOffset, length - FrameSize);
    if (BDAErrChecker::isError(result)) {
        dumpPosition(SourceName, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("error : setBulkDumpMessage() ! [ BDAErr = 0x%02x ] \n", result);
        return result;
    }
    if (BDAErrChecker::has(result, BDAErrChecker::ACKNOWLEDGED)) {
        sendAcknowledge(port);
    }
    return result;
}

void BulkDumpReceiver::sendAcknowledge(DevicePortNum port) {
    std::uint8_t device = 0;
    // The order of the tests matters: the device number is asked for only once there is a port and
    // a bridge to answer on, and that call also fills device for the status byte.
    if (port != DevicePort_Forward || bridge_ == nullptr ||
        Utility_vst_rack_qx::getDeviceNumber(*tools_, &device) ==
            Utility_vst_rack_qx::DeviceNumber_Off) {
        return;
    }
    // Only this byte varies between acknowledges; device number 3 gives 0x63.
    acknowledge_[2] = static_cast<std::uint8_t>(AcknowledgeStatus | device);
    bridge_->sendBulkDumpFromBDA(acknowledge_.data(), acknowledge_.size(), port);
}

} // namespace BDA_vst_rack_qx
