#pragma once

#include "bda/jobs/JobBulkTools.h"

#include "cma/jobs/bulk/JobBulkBases.h"
#include "syssrv/modelsrv/ModelUpdater.h"

#include <array>
#include <cstdint>
#include <vector>

namespace BDA_vst_rack_qx {

// The jobs that send what is being edited to the instrument as header-to-footer bulk runs: each
// hands the bulk-dump assistant the request for its run (voice being edited, drum voice being
// edited, current multi), which the assistant answers through its bridge. The result is
// JobBulkTools::sendBulkReqToBDA's.
class JobNormalVoiceBulkBDA : public CMA_vst_rack_qx::JobNormalVoiceBulkBase {
public:
    JobNormalVoiceBulkBDA(BulkDumpAssistant* assistant, CMA_vst_rack_qx::JobTools* tools,
                          MessageModelInterfaceWrapper* messages);
    unsigned int requestNormalVoiceBulk() override;

private:
    JobBulkTools bulk_;
    std::array<std::uint8_t, BulkRequestSize> request_{};
};

class JobDrumVoiceBulkBDA : public CMA_vst_rack_qx::JobDrumVoiceBulkBase {
public:
    JobDrumVoiceBulkBDA(BulkDumpAssistant* assistant, CMA_vst_rack_qx::JobTools* tools,
                        MessageModelInterfaceWrapper* messages);
    unsigned int requestDrumVoiceBulk() override;

private:
    JobBulkTools bulk_;
    std::array<std::uint8_t, BulkRequestSize> request_{};
};

class JobMixBulkBDA : public CMA_vst_rack_qx::JobMixBulkBase {
public:
    JobMixBulkBDA(BulkDumpAssistant* assistant, CMA_vst_rack_qx::JobTools* tools,
                  MessageModelInterfaceWrapper* messages);
    unsigned int requestMixBulk() override;

private:
    JobBulkTools bulk_;
    std::array<std::uint8_t, BulkRequestSize> request_{};
};

// Prepares the transmission of the whole instrument: 2,609 requests (the user voices and drum
// voices, the multis' mixing voices, the multis, the system settings, the favourites and the
// store command), armed by the additional model's "All Bulk Transmission Flag". The job only
// arms the list; whoever drives the transmission calls transmitAllBulk step by step.
class JobAllBulkBDA : public CMA_vst_rack_qx::JobAllBulkBase {
public:
    using Request = std::array<std::uint8_t, BulkRequestSize>;

    // Hears the flag: 1 arms the list from its first request, anything else stops it.
    class AllBulkFlagUpdater : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned char> {
    public:
        explicit AllBulkFlagUpdater(JobAllBulkBDA* job) : job_(job) {}
        void update(ModelSrv_vst_rack_qx::ModelPart* part, const unsigned char& value,
                    unsigned int index) override;
        using ModelSrv_vst_rack_qx::ModelUpdater<unsigned char>::update;

    private:
        JobAllBulkBDA* job_;
    };

    JobAllBulkBDA(BulkDumpAssistant* assistant, CMA_vst_rack_qx::JobTools* tools,
                  MessageModelInterfaceWrapper* messages);
    ~JobAllBulkBDA() override;

    // JOB::Result_Done once armed (also when it already runs, nothing changed);
    // JOB::Result_Failed with the device number off (message id 15, the flag set to 0).
    unsigned int requestAllBulk() override;
    // One step: sends the request at the position, advances, and sleeps 30 ms. At the end the
    // flag goes back to 0; a step on an idle job only does that.
    void transmitAllBulk();

    bool isRunning() const { return running_; }
    std::size_t getPosition() const { return position_; }
    const std::vector<Request>& getRequests() const { return requests_; }

private:
    void setFlag(unsigned char value);

    JobBulkTools bulk_;
    bool running_ = false;
    std::vector<Request> requests_;
    std::size_t position_ = 0;
    AllBulkFlagUpdater updater_;
};

} // namespace BDA_vst_rack_qx
