#pragma once

#include "bda/common/DevicePort.h"

#include <cstdint>

namespace BDA_vst_rack_qx {

class BulkDumpAssistant;

// Where the bulk dump's outgoing messages go: bulk dumps answering requests, copies of received
// dumps and acknowledges. Registers itself with the assistant it is made for, which must outlive
// it.
class BulkDumpBridge {
public:
    explicit BulkDumpBridge(BulkDumpAssistant* assistant);
    virtual ~BulkDumpBridge() = default;
    BulkDumpBridge(const BulkDumpBridge&) = delete;
    BulkDumpBridge& operator=(const BulkDumpBridge&) = delete;

    // One complete message of length bytes for the connection port.
    virtual void sendBulkDumpFromBDA(const std::uint8_t* bytes, std::uint32_t length,
                                     DevicePortNum port) = 0;
};

// The operations the two receivers share.
class BulkReceiverBase {
public:
    virtual ~BulkReceiverBase() = default;
    virtual void registerBulkDumpBridge(BulkDumpBridge* bridge) = 0;
};

} // namespace BDA_vst_rack_qx
