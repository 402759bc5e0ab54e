#pragma once

#include "bda/assistant/BulkDumpBridge.h"
#include "bda/common/BDAErr.h"

#include <array>
#include <cstdint>

namespace CMA_vst_rack_qx {
class JobTools;
}

namespace BDA_vst_rack_qx {

class BulkTable;

// Receives one bulk dump (a whole message, already judged) into the model through the block its
// address names, and acknowledges the dumps that end a reception when they came on
// DevicePort_Forward.
class BulkDumpReceiver : public BulkReceiverBase {
public:
    BulkDumpReceiver(BulkTable* table, CMA_vst_rack_qx::JobTools* tools);

    // The block's outcome; ERROR_MSG_SIZE for a message of 11 bytes or fewer, ERROR_ALL without
    // a bridge, ERROR_NOT_FOUND_ADRS for an address no block takes now.
    BDAErr receiveBulkDump(const std::uint8_t* bytes, std::uint32_t length, DevicePortNum port);
    void registerBulkDumpBridge(BulkDumpBridge* bridge) override { bridge_ = bridge; }
    // Sends F0 43 6n 02 F7 with the device number through the bridge, for port
    // DevicePort_Forward only and unless the device number is off.
    void sendAcknowledge(DevicePortNum port);

private:
    BulkTable* table_;
    CMA_vst_rack_qx::JobTools* tools_;
    BulkDumpBridge* bridge_ = nullptr;
    std::array<std::uint8_t, 5> acknowledge_{0xF0, 0x43, AcknowledgeStatus, 0x02, 0xF7};
    static constexpr std::uint8_t AcknowledgeStatus = 0x60;
};

} // namespace BDA_vst_rack_qx
