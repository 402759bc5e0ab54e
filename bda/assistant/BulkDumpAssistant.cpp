#include "bda/assistant/BulkDumpAssistant.h"

#include "bda/assistant/BulkDumpReceiver.h"
#include "bda/assistant/BulkRequestReceiver.h"
#include "bda/common/DeviceNumber.h"
#include "bda/common/Diagnostics.h"
#include "bda/common/MessageIds.h"
#include "bda/executers/BulkExecuterCreator.h"
#include "bda/jobs/JobBulkBDA.h"
#include "bda/table/BulkTable.h"

#include "cma/jobs/JobResult.h"
#include "cma/jobs/JobTools.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "contsrv/clients/Work.h"
#include "syssrv/evtsrv/UDebug.h"

namespace BDA_vst_rack_qx {

using namespace CMA_vst_rack_qx::BDA_vst_rack_qx;
using UtilSrv_vst_rack_qx::Thread;

namespace {

constexpr const char* SourceName = "Assistant";

constexpr std::uint8_t SysExStart = 0xF0;
constexpr std::uint8_t Maker = 0x43;
constexpr std::uint8_t ModelHigh = 0x7F;
constexpr std::uint8_t ModelLow = 0x03;
// Another instrument family's messages, accepted as ours whatever byte 3 holds.
constexpr std::uint8_t OtherModelLow = 0x0B;
constexpr std::uint32_t RequestSize = 9;
constexpr std::uint32_t DumpFrameSize = 12;

constexpr std::uint8_t Type_BulkDump = 0x00;
constexpr std::uint8_t Type_ParameterChange = 0x10;
constexpr std::uint8_t Type_BulkRequest = 0x20;
constexpr std::uint8_t Type_ParameterRequest = 0x30;
constexpr std::uint8_t Type_Nibble4 = 0x40;

constexpr std::uint8_t StoreTargetHigh = 0x11;
constexpr std::uint8_t FooterHigh = 0x0F;

// The job result of a sample audition in the way (no such job answers it in this editor).
constexpr unsigned int Result_SampleAudition = 31;

// A footer whose target is an edit buffer reflects; any other stores.
bool storesIntoContents(std::uint8_t high, std::uint8_t mid) {
    if (high == StoreTargetHigh) {
        return true;
    }
    return high == FooterHigh && mid != 0x0F && mid != 0x2F && mid != 0x30 && mid != 0x5F;
}

// The active-sensing request the console sends to every device: no message when it is refused.
bool isSilentRequest(const std::uint8_t* bytes) {
    return (bytes[2] & 0xF0) == Type_ParameterRequest && bytes[5] == 0x70 && bytes[6] == 0x00 &&
           bytes[7] == 0x06;
}

} // namespace

BulkDumpAssistant::BulkDumpAssistant(EvtSrv_vst_rack_qx::EventPortManager* manager,
                                     std::vector<CMA_vst_rack_qx::JobReceiver*>* jobReceivers,
                                     std::vector<CMA_vst_rack_qx::JobReceiver*>* bulkReceivers,
                                     CMA_vst_rack_qx::JobTools* tools,
                                     ContSrv_vst_rack_qx::Work* work, bool noMessageModel)
    : tools_(tools), work_(work), messages_(manager, !noMessageModel),
      bulkReceivers_(bulkReceivers),
      normalVoiceBulk_(std::make_unique<JobNormalVoiceBulkBDA>(this, tools, &messages_)),
      drumVoiceBulk_(std::make_unique<JobDrumVoiceBulkBDA>(this, tools, &messages_)),
      mixBulk_(std::make_unique<JobMixBulkBDA>(this, tools, &messages_)),
      allBulk_(std::make_unique<JobAllBulkBDA>(this, tools, &messages_)),
      creator_(std::make_unique<BulkExecuterCreator>(jobReceivers, tools, &current_, work)),
      table_(std::make_unique<BulkTable>(creator_.get(), tools)),
      dumpReceiver_(std::make_unique<BulkDumpReceiver>(table_.get(), tools)),
      requestReceiver_(std::make_unique<BulkRequestReceiver>(table_.get(), tools, work)) {
    if (bulkReceivers_ != nullptr) {
        bulkReceivers_->insert(bulkReceivers_->end(), {normalVoiceBulk_.get(), drumVoiceBulk_.get(),
                                                       mixBulk_.get(), allBulk_.get()});
    }
}

BulkDumpAssistant::~BulkDumpAssistant() {
    // The model assistant's list must not keep jobs that are gone.
    if (bulkReceivers_ != nullptr) {
        std::erase_if(*bulkReceivers_, [this](const CMA_vst_rack_qx::JobReceiver* job) {
            return job == normalVoiceBulk_.get() || job == drumVoiceBulk_.get() ||
                   job == mixBulk_.get() || job == allBulk_.get();
        });
    }
    allBulk_.reset();
    mixBulk_.reset();
    drumVoiceBulk_.reset();
    normalVoiceBulk_.reset();
    requestReceiver_.reset();
    dumpReceiver_.reset();
    table_.reset();
    creator_.reset();
    // A run that never ended leaves its model behind.
    tools_->destroyTemporaryModel(current_);
}

void BulkDumpAssistant::registerBDABridge(BulkDumpBridge* bridge) {
    bridge_ = bridge;
    dumpReceiver_->registerBulkDumpBridge(bridge);
    requestReceiver_->registerBulkDumpBridge(bridge);
}

BulkMsgType BulkDumpAssistant::checkBulkDumpMessage(const std::uint8_t* bytes,
                                                    std::uint32_t length) {
    if (length == 0 || bytes[0] != SysExStart) {
        return BulkMsgType_NotSysEx;
    }
    if (length < RequestSize || bytes[1] != Maker ||
        !((bytes[3] == ModelHigh && bytes[4] == ModelLow) || bytes[4] == OtherModelLow)) {
        return BulkMsgType_NotThisModel;
    }
    const std::uint8_t setting = Utility_vst_rack_qx::getDeviceNumber(*tools_, nullptr);
    if (setting == Utility_vst_rack_qx::DeviceNumber_Off) {
        dumpPosition(SourceName, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("Device Number is set to [OFF]... so can't send SysExc.\n");
        return BulkMsgType_DeviceNumberOff;
    }
    if (setting != Utility_vst_rack_qx::DeviceNumber_All && (bytes[2] & 0x0F) != setting) {
        dumpPosition(SourceName, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("Wrong Device Number... so can't send SysExc. Utility DevNum=[%d], "
                          "Message Dev Num=[%d]\n",
                          setting, bytes[2] & 0x0F);
        return BulkMsgType_WrongDeviceNumber;
    }
    const bool receiveOn = Utility_vst_rack_qx::isBulkReceiveOn(*tools_);
    switch (bytes[2] & 0xF0) {
    case Type_BulkDump: {
        if (length < DumpFrameSize) {
            return BulkMsgType_WrongLength;
        }
        if (!receiveOn) {
            dumpPosition(SourceName, __LINE__, __PRETTY_FUNCTION__);
            UDebug::dumpError("Receive Bulk Sw is OFF !!!\n");
            return BulkMsgType_BulkReceiveOff;
        }
        if (CheckSumCalculator::isCorrectCheckSum(bytes, length)) {
            return BulkMsgType_BulkDump;
        }
        // A message too short for its byte count has no checksum byte and no whole data to sum:
        // both values are shown as 0 rather than read from beyond its end.
        const std::uint32_t at = 10 + CheckSumCalculator::byteCount(bytes);
        const bool whole = at < length;
        dumpPosition(SourceName, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("Check Sum Error!: Address=[%02x,%02x,%02x], Received Check Sum=[ "
                          "0x%02x ], Correct Check Sum=[ 0x%02x ]\n",
                          bytes[7], bytes[8], bytes[9], whole ? bytes[at] : 0,
                          whole ? CheckSumCalculator::getBulkSumValue(bytes) : 0);
        return BulkMsgType_CheckSumError;
    }
    case Type_ParameterChange:
        return BulkMsgType_ParameterChange;
    case Type_BulkRequest:
        if (length != RequestSize) {
            return BulkMsgType_WrongLength;
        }
        if (!receiveOn) {
            dumpPosition(SourceName, __LINE__, __PRETTY_FUNCTION__);
            UDebug::dumpError("Receive Bulk Sw is OFF !!!\n");
            return BulkMsgType_BulkReceiveOff;
        }
        return BulkMsgType_BulkRequest;
    case Type_ParameterRequest:
        return BulkMsgType_ParameterRequest;
    case Type_Nibble4:
        return BulkMsgType_TypeNibble4;
    default:
        return BulkMsgType_WrongLength;
    }
}

BulkMsgType BulkDumpAssistant::receiveBulkDump(const std::uint8_t* bytes, std::uint32_t length,
                                               DevicePortNum port) {
    const BulkMsgType verdict = checkBulkDumpMessage(bytes, length);
    switch (verdict) {
    case BulkMsgType_BulkDump:
        return receiveDump(bytes, length, port);
    case BulkMsgType_BulkRequest:
        return receiveRequest(bytes, length, port);
    case BulkMsgType_CheckSumError:
        // The run goes on: a correct copy of the block may still come.
        showMsg(MessageId_CheckSumError);
        return verdict;
    case BulkMsgType_DeviceNumberOff:
    case BulkMsgType_WrongDeviceNumber:
    case BulkMsgType_BulkReceiveOff:
    case BulkMsgType_WrongLength:
        return refuse(verdict, bytes);
    default:
        return verdict;
    }
}

BulkMsgType BulkDumpAssistant::refuse(BulkMsgType verdict, const std::uint8_t* bytes) {
    switch (verdict) {
    case BulkMsgType_DeviceNumberOff:
    case BulkMsgType_WrongDeviceNumber:
        if (isSilentRequest(bytes)) {
            return verdict;
        }
        showMsg(verdict == BulkMsgType_DeviceNumberOff ? MessageId_DeviceNumberOff
                                                       : MessageId_WrongDeviceNumber);
        break;
    case BulkMsgType_BulkReceiveOff:
        showMsg(MessageId_BulkReceiveOff);
        break;
    default:
        dumpPosition(SourceName, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("ERROR: Bulk Dump Msg receiving error!\n");
        showMsg(MessageId_BulkError);
        break;
    }
    init();
    return verdict;
}

BulkMsgType BulkDumpAssistant::receiveDump(const std::uint8_t* bytes, std::uint32_t length,
                                           DevicePortNum port) {
    const std::uint8_t high = bytes[7];
    const std::uint8_t mid = bytes[8];
    lastDumpResult_ = BDAErrChecker::ERROR_ALL;
    const BDAErr checked = checkAddress(high, mid, bytes[9]);
    if (BDAErrChecker::isError(checked)) {
        init();
        return BulkMsgType_BulkDump;
    }
    if (checked == BDAErrChecker::SUCCESS_DO_NOTHING) {
        lastDumpResult_ = checked;
        return BulkMsgType_BulkDump;
    }
    if (contentServiceBusy("error : can't receive bulk while loding/saving file !\n", __LINE__,
                           __PRETTY_FUNCTION__)) {
        init();
        return BulkMsgType_BulkDump;
    }
    if (storesIntoContents(high, mid)) {
        showMsg(MessageId_StoreReceiveStart);
        lowerThread();
    } else {
        showMsg(MessageId_ReceiveStart);
    }
    tools_->suspendOutputMidi();
    const BDAErr result = dumpReceiver_->receiveBulkDump(bytes, length, port);
    tools_->resumeOutputMidi();
    restoreThread();
    lastDumpResult_ = result;

    if (BDAErrChecker::isError(result)) {
        if (BDAErrChecker::hasReason(result, BDAErrChecker::ERROR_NOT_FOUND_ADRS)) {
            // An unknown block: the run and its model stay for the blocks still to come.
            endIndicator();
        } else if (BDAErrChecker::hasReason(result, BDAErrChecker::ERROR_MIXING_VOICE_FULL)) {
            showMsg(MessageId_MixingVoiceFull);
            init();
        } else {
            showMsg(MessageId_BulkError);
            init();
        }
    } else if (BDAErrChecker::has(result, BDAErrChecker::ENDS_RECEPTION)) {
        endIndicator();
        init();
    }
    if (shownId_ == MessageId_StoreReceiveStart) {
        endIndicator();
    }
    if ((port == DevicePort_Jobs || port == DevicePort_Listen) && bridge_ != nullptr) {
        bridge_->sendBulkDumpFromBDA(bytes, length, DevicePort_Forward);
    }
    return BulkMsgType_BulkDump;
}

BulkMsgType BulkDumpAssistant::receiveRequest(const std::uint8_t* bytes, std::uint32_t length,
                                              DevicePortNum port) {
    if (BDAErrChecker::isError(checkAddress(bytes[5], bytes[6], bytes[7]))) {
        init();
        return BulkMsgType_BulkRequest;
    }
    if (port == DevicePort_Listen) {
        return BulkMsgType_BulkRequest;
    }
    if (contentServiceBusy("error : can't receive bulk while loading/saving file !\n", __LINE__,
                           __PRETTY_FUNCTION__)) {
        init();
        return BulkMsgType_BulkRequest;
    }
    showMsg(MessageId_TransmitStart);
    const BDAErr result = requestReceiver_->receiveBulkRequest(bytes, length, port);
    if (BDAErrChecker::isError(result)) {
        showMsg(MessageId_BulkError);
        init();
        return BulkMsgType_BulkRequest;
    }
    endIndicator();
    init();
    return BDAErrChecker::has(result, BDAErrChecker::SUCCESS_DO_NOTHING) ? BulkMsgType_NothingToSend
                                                                         : BulkMsgType_BulkRequest;
}

BDAErr BulkDumpAssistant::checkAddress(std::uint8_t high, std::uint8_t mid, std::uint8_t low) {
    const unsigned int result = tools_->checkModeForReceivedSysExBulk(current_, high, mid, low);
    const char* text = nullptr;
    std::uint16_t id = MessageId_None;
    switch (result) {
    case CMA_vst_rack_qx::JOB::Result_Done:
        return BDAErrChecker::SUCCESS;
    case CMA_vst_rack_qx::JOB::Result_Failed:
        return BDAErrChecker::SUCCESS_DO_NOTHING;
    case CMA_vst_rack_qx::JOB::Result_WrongState:
        text = "error : mode error...!\n";
        id = MessageId_WrongModeOrVoiceType;
        break;
    case CMA_vst_rack_qx::JOB::Result_OtherVoiceType:
        text = "error : voice type error...!\n";
        id = MessageId_WrongModeOrVoiceType;
        break;
    case CMA_vst_rack_qx::JOB::Result_CompareOrStore:
        text = "error : edit/compare error...!\n";
        break;
    case Result_SampleAudition:
        text = "error : sample audition error...!\n";
        break;
    case CMA_vst_rack_qx::JOB::Result_MixingVoiceFull:
        text = "error : mixing voice full !\n";
        id = MessageId_MixingVoiceFull;
        break;
    default:
        dumpPosition(SourceName, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("error : unknown jobTools check result ! [ JOB::Result = %d ]\n",
                          static_cast<int>(result));
        showMsg(MessageId_BulkError);
        return BDAErrChecker::ERROR_ALL;
    }
    dumpPosition(SourceName, __LINE__, __PRETTY_FUNCTION__);
    UDebug::dumpError("%s", text);
    if (id != MessageId_None) {
        showMsg(id);
    }
    return BDAErrChecker::ERROR_ALL;
}

bool BulkDumpAssistant::contentServiceBusy(const char* text, int line, const char* function) {
    if (work_ == nullptr || work_->getLoadSaveFlag() != 1) {
        return false;
    }
    dumpPosition(SourceName, line, function);
    UDebug::dumpError("%s", text);
    return true;
}

void BulkDumpAssistant::init() {
    tools_->destroyTemporaryModel(current_);
    current_ = nullptr;
    table_->initCurrentHeader();
}

void BulkDumpAssistant::endIndicator() {
    switch (shownId_) {
    case MessageId_StoreReceiveStart:
        messages_.post(MessageId_StoreReceiveEnd);
        break;
    case MessageId_TransmitStart:
        messages_.post(MessageId_TransmitEnd);
        break;
    case MessageId_ReceiveStart:
        messages_.post(MessageId_ReceiveEnd);
        break;
    default:
        break;
    }
    shownId_ = MessageId_None;
}

void BulkDumpAssistant::showMsg(std::uint16_t id) {
    endIndicator();
    if (id == MessageId_StoreReceiveStart) {
        if (CMA_vst_rack_qx::AdditionalParameterModel* additional = tools_->additionalModel()) {
            additional->dialogResult.param8.set(0, CMA_vst_rack_qx::ADD::DialogResult_Execute,
                                                false);
            additional->flush(0);
        }
    }
    messages_.post(id);
    shownId_ = id;
}

void BulkDumpAssistant::lowerThread() {
    thread_.attach();
    savedPolicy_ = thread_.getPolicyType();
    savedPriority_ = thread_.getPriorityType();
    savedOffset_ = thread_.getPriorityOffset();
    thread_.change(Thread::Policy_Other, Thread::Priority_Lowest, 0);
    threadChanged_ = true;
}

void BulkDumpAssistant::restoreThread() {
    if (!threadChanged_) {
        return;
    }
    thread_.change(savedPolicy_, savedPriority_, savedOffset_);
    thread_.detach();
    threadChanged_ = false;
}

} // namespace BDA_vst_rack_qx
