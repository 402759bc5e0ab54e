#pragma once

#include "bda/assistant/BulkDumpBridge.h"
#include "bda/common/BDAErr.h"
#include "bda/common/BulkMsgType.h"
#include "bda/common/MessageModelInterfaceWrapper.h"
#include "bda/executers/CheckSumCalculator.h"

#include "syssrv/utilsrv/Thread.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace EvtSrv_vst_rack_qx {
class EventPortManager;
}
namespace CMA_vst_rack_qx {
class JobReceiver;
class JobTools;
class TemporaryCoreModel;
} // namespace CMA_vst_rack_qx
namespace ContSrv_vst_rack_qx {
class Work;
}

namespace BDA_vst_rack_qx {

class BulkDumpReceiver;
class BulkExecuterCreator;
class JobAllBulkBDA;
class JobDrumVoiceBulkBDA;
class JobMixBulkBDA;
class JobNormalVoiceBulkBDA;
class BulkRequestReceiver;
class BulkTable;

// The entry point of the bulk dump. It judges every system-exclusive message handed to it,
// receives bulk dumps block by block into a temporary model that a run's header creates and its
// footer stores or reflects, and answers bulk requests by sending the bulk dumps it builds from
// the parameter model through the registered bridge. Progress and failures are posted as message
// ids on "Model_BDAMessage".
//
// No lock: it runs on its caller's thread, and the temporary model, the table's run and the
// indicator are shared by receptions and requests, which its callers run one at a time.
class BulkDumpAssistant {
public:
    // With noMessageModel nothing is posted. jobReceivers are the reflect and store jobs handed to
    // every executer; the four bulk jobs (normal voice, drum voice, mix, all) are appended to
    // bulkReceivers, the model assistant's bulk list, and taken out of it again when the
    // assistant goes. Nothing given is owned.
    BulkDumpAssistant(EvtSrv_vst_rack_qx::EventPortManager* manager,
                      std::vector<CMA_vst_rack_qx::JobReceiver*>* jobReceivers,
                      std::vector<CMA_vst_rack_qx::JobReceiver*>* bulkReceivers,
                      CMA_vst_rack_qx::JobTools* tools, ContSrv_vst_rack_qx::Work* work,
                      bool noMessageModel);
    virtual ~BulkDumpAssistant();
    BulkDumpAssistant(const BulkDumpAssistant&) = delete;
    BulkDumpAssistant& operator=(const BulkDumpAssistant&) = delete;

    // Processes one message of length bytes (read only within them) that came on port:
    // BulkMsgType_BulkDump for a bulk dump (whatever became of it), BulkMsgType_BulkRequest for a
    // request taken, BulkMsgType_NothingToSend for a request that named nothing to send, else
    // the verdict of checkBulkDumpMessage.
    virtual BulkMsgType receiveBulkDump(const std::uint8_t* bytes, std::uint32_t length,
                                        DevicePortNum port);
    // Keeps the bridge (not owned) and gives it to both receivers.
    virtual void registerBDABridge(BulkDumpBridge* bridge);
    // What the message is, without acting on it.
    virtual BulkMsgType checkBulkDumpMessage(const std::uint8_t* bytes, std::uint32_t length);
    // Ends a reception: the temporary model goes and the table forgets the run.
    virtual void init();

    // Posts id: ends the indicator under way with its partner first; id
    // MessageId_StoreReceiveStart also clears the dialog's "Execute" indicator.
    void showMsg(std::uint16_t id);

    // What became of the last bulk dump with a correct checksum: the receiver's outcome, ERROR_ALL
    // when it was refused before the receiver saw it, SUCCESS_DO_NOTHING when the mode check let
    // it pass unused. A footer that stored or reflected its run holds SUCCESS_RECEIVED_FOOTER.
    BDAErr getLastDumpResult() const { return lastDumpResult_; }

    BulkTable* getBulkTable() const { return table_.get(); }
    BulkExecuterCreator* getExecuterCreator() const { return creator_.get(); }
    CMA_vst_rack_qx::TemporaryCoreModel* getCurrentTemporaryModel() const { return current_; }
    BulkDumpBridge* getBridge() const { return bridge_; }
    MessageModelInterfaceWrapper* getMessageWrapper() { return &messages_; }
    JobAllBulkBDA* getAllBulkJob() const { return allBulk_.get(); }

private:
    BulkMsgType receiveDump(const std::uint8_t* bytes, std::uint32_t length, DevicePortNum port);
    BulkMsgType receiveRequest(const std::uint8_t* bytes, std::uint32_t length, DevicePortNum port);
    BulkMsgType refuse(BulkMsgType verdict, const std::uint8_t* bytes);
    // The mode check of a block at the address: SUCCESS, SUCCESS_DO_NOTHING or ERROR_ALL (then
    // logged and, where it says why, posted).
    BDAErr checkAddress(std::uint8_t high, std::uint8_t mid, std::uint8_t low);
    bool contentServiceBusy(const char* text, int line, const char* function);
    void endIndicator();
    // Runs the calling thread at the lowest priority class of the time-sharing policy until
    // restoreThread.
    void lowerThread();
    void restoreThread();

    CMA_vst_rack_qx::JobTools* tools_;
    ContSrv_vst_rack_qx::Work* work_;
    MessageModelInterfaceWrapper messages_;
    BulkDumpBridge* bridge_ = nullptr;
    CMA_vst_rack_qx::TemporaryCoreModel* current_ = nullptr;
    std::uint16_t shownId_ = 0;
    BDAErr lastDumpResult_ = BDAErrChecker::SUCCESS;
    UtilSrv_vst_rack_qx::Thread thread_;
    UtilSrv_vst_rack_qx::Thread::_PolicyType savedPolicy_ =
        UtilSrv_vst_rack_qx::Thread::Policy_Other;
    UtilSrv_vst_rack_qx::Thread::_PriorityType savedPriority_ =
        UtilSrv_vst_rack_qx::Thread::Priority_Normal;
    int savedOffset_ = 0;
    bool threadChanged_ = false;
    std::vector<CMA_vst_rack_qx::JobReceiver*>* bulkReceivers_;
    std::unique_ptr<JobNormalVoiceBulkBDA> normalVoiceBulk_;
    std::unique_ptr<JobDrumVoiceBulkBDA> drumVoiceBulk_;
    std::unique_ptr<JobMixBulkBDA> mixBulk_;
    std::unique_ptr<JobAllBulkBDA> allBulk_;
    std::unique_ptr<BulkExecuterCreator> creator_;
    std::unique_ptr<BulkTable> table_;
    std::unique_ptr<BulkDumpReceiver> dumpReceiver_;
    std::unique_ptr<BulkRequestReceiver> requestReceiver_;
};

} // namespace BDA_vst_rack_qx
