#pragma once

#include <cstdint>

namespace CMA_vst_rack_qx {
class JobTools;
}

namespace BDA_vst_rack_qx {

class BulkDumpAssistant;
class MessageModelInterfaceWrapper;

// What every bulk job shares: it hands a bulk request to the bulk-dump assistant as if it had come
// from the jobs' device port, and the assistant answers it by sending the blocks through its
// bridge. Nothing is owned.
class JobBulkTools {
public:
    JobBulkTools(BulkDumpAssistant* assistant, CMA_vst_rack_qx::JobTools* tools,
                 MessageModelInterfaceWrapper* messages);

    // Sends the 9-byte request with the device number in force: JOB::Result_Done when the
    // assistant took it as a request (also when answering it then failed, which the assistant
    // reports itself), JOB::Result_Failed when it did not, or while the device number is off
    // (message id 15). The bulk receive switch is on while the assistant takes the request and
    // has its former value afterwards.
    unsigned int sendBulkReqToBDA(std::uint8_t* request);
    // The request template F0 43 00 7F 03 00 00 00 F7.
    static void initBulkReq(std::uint8_t* buffer);
    // Saves the bulk receive switch and sets it; resetBulkRcvSw sets the saved value back. The
    // switch changes inside the editor only: the instrument is not told of it.
    void setBulkRcvSw(bool on);
    void resetBulkRcvSw();
    // Posts message id 15 (the device number is off), when there is a message model.
    void showDeviceNumberOff();

    CMA_vst_rack_qx::JobTools* tools() const { return tools_; }

private:
    void writeBulkRcvSw(std::uint8_t value);

    BulkDumpAssistant* assistant_;
    CMA_vst_rack_qx::JobTools* tools_;
    MessageModelInterfaceWrapper* messages_;
    std::uint8_t savedBulkRcvSw_ = 0;
};

// The size of a bulk request.
inline constexpr std::uint32_t BulkRequestSize = 9;

} // namespace BDA_vst_rack_qx
