#include "bda/jobs/JobBulkBDA.h"

#include "bda/common/DeviceNumber.h"
#include "bda/common/Diagnostics.h"

#include "cma/jobs/JobResult.h"
#include "cma/jobs/JobTools.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "syssrv/evtsrv/UDebug.h"

#include <ctime>

namespace BDA_vst_rack_qx {

namespace {

constexpr const char* Source = "JobBulkBDA";
constexpr unsigned int FlagIndex = CMA_vst_rack_qx::ADD::Utility_AllBulkTransmissionFlag;
constexpr long StepPauseNs = 30'000'000;

// The run requests of the three edit jobs: header addresses of what is being edited.
constexpr std::uint8_t EditVoiceMid = 0x0F;
constexpr std::uint8_t EditDrumMid = 0x2F;
constexpr std::uint8_t CurrentMultiMid = 0x5F;
constexpr std::uint8_t HeaderHigh = 0x0E;

void initRunRequest(std::array<std::uint8_t, BulkRequestSize>& request, std::uint8_t mid) {
    JobBulkTools::initBulkReq(request.data());
    request[5] = HeaderHigh;
    request[6] = mid;
}

// The all-bulk list as ranges: (high, mid, low) for every mid of [midFirst, midLast] and low of
// [lowFirst, lowLast]; with midsInner the mids run fastest.
struct RequestRange {
    std::uint8_t high;
    std::uint8_t midFirst, midLast;
    std::uint8_t lowFirst, lowLast;
    bool midsInner;
};
constexpr RequestRange allBulkRanges[] = {
    {0x0C, 0x0A, 0x0C, 0x00, 0x7F, true},  // the user voices, banks 8 to 10 side by side
    {0x0C, 0x28, 0x28, 0x00, 0x1F, false}, // the user drum voices
    {0x0C, 0x10, 0x1F, 0x00, 0x7F, false}, // the mixing voices of every part of every multi
    {0x0C, 0x50, 0x50, 0x00, 0x7F, false}, // the multis
    {0x0C, 0x7F, 0x7F, 0x00, 0x00, false}, // the system settings
    {0x71, 0x00, 0x07, 0x00, 0x00, false}, // the favourites of the preset banks
    {0x71, 0x0A, 0x0C, 0x00, 0x00, false}, // ... of the user banks
    {0x71, 0x09, 0x09, 0x00, 0x00, false}, // ... of the GM bank
    {0x71, 0x20, 0x20, 0x00, 0x00, false}, // ... of the drum banks
    {0x71, 0x28, 0x28, 0x00, 0x00, false}, {0x71, 0x21, 0x21, 0x00, 0x00, false},
    {0x11, 0x01, 0x01, 0x00, 0x00, false}, // the store command, mixing voices first removed
};

std::vector<JobAllBulkBDA::Request> allBulkRequests() {
    std::vector<JobAllBulkBDA::Request> requests;
    const auto add = [&](std::uint8_t high, unsigned int mid, unsigned int low) {
        JobAllBulkBDA::Request& request = requests.emplace_back();
        JobBulkTools::initBulkReq(request.data());
        request[5] = high;
        request[6] = static_cast<std::uint8_t>(mid);
        request[7] = static_cast<std::uint8_t>(low);
    };
    for (const RequestRange& r : allBulkRanges) {
        if (r.midsInner) {
            for (unsigned int low = r.lowFirst; low <= r.lowLast; ++low) {
                for (unsigned int mid = r.midFirst; mid <= r.midLast; ++mid) {
                    add(r.high, mid, low);
                }
            }
            continue;
        }
        for (unsigned int mid = r.midFirst; mid <= r.midLast; ++mid) {
            for (unsigned int low = r.lowFirst; low <= r.lowLast; ++low) {
                add(r.high, mid, low);
            }
        }
    }
    return requests;
}

} // namespace

JobNormalVoiceBulkBDA::JobNormalVoiceBulkBDA(BulkDumpAssistant* assistant,
                                             CMA_vst_rack_qx::JobTools* tools,
                                             MessageModelInterfaceWrapper* messages)
    : JobNormalVoiceBulkBase(tools), bulk_(assistant, tools, messages) {
    initRunRequest(request_, EditVoiceMid);
}

unsigned int JobNormalVoiceBulkBDA::requestNormalVoiceBulk() {
    return bulk_.sendBulkReqToBDA(request_.data());
}

JobDrumVoiceBulkBDA::JobDrumVoiceBulkBDA(BulkDumpAssistant* assistant,
                                         CMA_vst_rack_qx::JobTools* tools,
                                         MessageModelInterfaceWrapper* messages)
    : JobDrumVoiceBulkBase(tools), bulk_(assistant, tools, messages) {
    initRunRequest(request_, EditDrumMid);
}

unsigned int JobDrumVoiceBulkBDA::requestDrumVoiceBulk() {
    return bulk_.sendBulkReqToBDA(request_.data());
}

JobMixBulkBDA::JobMixBulkBDA(BulkDumpAssistant* assistant, CMA_vst_rack_qx::JobTools* tools,
                             MessageModelInterfaceWrapper* messages)
    : JobMixBulkBase(tools), bulk_(assistant, tools, messages) {
    initRunRequest(request_, CurrentMultiMid);
}

unsigned int JobMixBulkBDA::requestMixBulk() {
    return bulk_.sendBulkReqToBDA(request_.data());
}

JobAllBulkBDA::JobAllBulkBDA(BulkDumpAssistant* assistant, CMA_vst_rack_qx::JobTools* tools,
                             MessageModelInterfaceWrapper* messages)
    : JobAllBulkBase(tools), bulk_(assistant, tools, messages), requests_(allBulkRequests()),
      position_(requests_.size()), updater_(this) {
    // The flag's value comes at once: a new job is idle for the initial 0.
    if (CMA_vst_rack_qx::AdditionalParameterModel* additional = tools->additionalModel()) {
        additional->utility.param8.subscribe(&updater_, true, FlagIndex);
    }
}

JobAllBulkBDA::~JobAllBulkBDA() {
    if (CMA_vst_rack_qx::AdditionalParameterModel* additional = bulk_.tools()->additionalModel()) {
        additional->utility.param8.unsubscribe(&updater_, false);
    }
}

void JobAllBulkBDA::setFlag(unsigned char value) {
    if (CMA_vst_rack_qx::AdditionalParameterModel* additional = bulk_.tools()->additionalModel()) {
        additional->utility.param8.set(value, FlagIndex, false);
    }
}

unsigned int JobAllBulkBDA::requestAllBulk() {
    if (Utility_vst_rack_qx::getDeviceNumber(*bulk_.tools(), nullptr) ==
        Utility_vst_rack_qx::DeviceNumber_Off) {
        bulk_.showDeviceNumberOff();
        setFlag(0);
        return CMA_vst_rack_qx::JOB::Result_Failed;
    }
    if (!running_) {
        setFlag(1);
    }
    return CMA_vst_rack_qx::JOB::Result_Done;
}

void JobAllBulkBDA::transmitAllBulk() {
    if (position_ >= requests_.size()) {
        dumpPosition(Source, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("error : iterator indicates end !\n");
        setFlag(0);
        return;
    }
    const unsigned int result = bulk_.sendBulkReqToBDA(requests_[position_].data());
    if (result != CMA_vst_rack_qx::JOB::Result_Done) {
        dumpPosition(Source, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("error : all bulk send error ! [ CMA::JOB::Result = %d ]\n", result);
    }
    if (++position_ >= requests_.size()) {
        setFlag(0);
    }
    const timespec pause{0, StepPauseNs};
    if (::nanosleep(&pause, nullptr) != 0) {
        dumpPosition(Source, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("error: failed to nanosleep !\n");
    }
}

void JobAllBulkBDA::AllBulkFlagUpdater::update(ModelSrv_vst_rack_qx::ModelPart*,
                                               const unsigned char& value, unsigned int index) {
    if (index != FlagIndex) {
        return;
    }
    job_->running_ = value == 1;
    job_->position_ = value == 1 ? 0 : job_->requests_.size();
}

} // namespace BDA_vst_rack_qx
