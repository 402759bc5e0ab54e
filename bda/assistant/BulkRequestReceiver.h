#pragma once

#include "bda/assistant/BulkDumpBridge.h"
#include "bda/common/BDAErr.h"
#include "bda/executers/BulkExecuter.h"
#include "bda/table/BulkBlock.h"

#include <cstdint>

namespace CMA_vst_rack_qx {
class JobTools;
}
namespace ContSrv_vst_rack_qx {
class Work;
}

namespace BDA_vst_rack_qx {

class BulkTable;

// Answers one bulk request: builds the messages of every block the table lists for its address
// and sends them through the bridge to the request's port, in order, stopping at the first block
// that fails.
class BulkRequestReceiver : public BulkReceiverBase {
public:
    BulkRequestReceiver(BulkTable* table, CMA_vst_rack_qx::JobTools* tools,
                        ContSrv_vst_rack_qx::Work* work);

    // The blocks' outcomes together: ERROR_MSG_SIZE for a request of other than 9 bytes,
    // ERROR_ALL without a bridge, ERROR_NOT_FOUND_ADRS when the address answers nothing,
    // SUCCESS_DO_NOTHING when it answers with no block.
    BDAErr receiveBulkRequest(const std::uint8_t* bytes, std::uint32_t length, DevicePortNum port);
    void registerBulkDumpBridge(BulkDumpBridge* bridge) override { bridge_ = bridge; }

private:
    BulkTable* table_;
    CMA_vst_rack_qx::JobTools* tools_;
    BulkDumpBridge* bridge_ = nullptr;
    ContSrv_vst_rack_qx::Work* work_;
    // Kept between requests so that answering them allocates nothing once they have room.
    BulkBlockHolder blocks_;
    BulkDumpMessages messages_;
};

} // namespace BDA_vst_rack_qx
