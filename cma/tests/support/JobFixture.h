#pragma once

#include "cma/assistant/Assistant.h"
#include "cma/jobs/JobEvents.h"
#include "cma/jobs/JobLists.h"
#include "cma/jobs/JobPayload.h"
#include "cma/jobs/JobReceiver.h"
#include "cma/jobs/JobResult.h"
#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/tests/support/CoreModelFixture.h"
#include "cma/tests/support/JobDoubles.h"
#include "cma/tests/support/RecordingSendMessageBridge.h"

#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/evtsrv/UDebug.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cma_test {

// The job the assistant built for eventType, as the ScriptedJob it is.
inline ScriptedJob* scriptedJob(CMA_vst_rack_qx::Assistant& assistant, unsigned int eventType) {
    std::vector<CMA_vst_rack_qx::JobReceiver*> found;
    if (!assistant.getJobReceiver(eventType, found)) {
        return nullptr;
    }
    return dynamic_cast<ScriptedJob*>(found.front());
}

// The service layer's diagnostics while it lives.
class CollectedDiagnostics {
public:
    CollectedDiagnostics() {
        lines().clear();
        UDebug::useSink(&collect);
    }
    ~CollectedDiagnostics() { UDebug::useStdout(); }
    CollectedDiagnostics(const CollectedDiagnostics&) = delete;
    CollectedDiagnostics& operator=(const CollectedDiagnostics&) = delete;

    static std::vector<std::string>& lines() {
        static std::vector<std::string> collected;
        return collected;
    }

private:
    static void collect(int, const char* text) { lines().emplace_back(text); }
};

// A client of the assistant's port that sends raw job events and keeps the reply.
class RawJobSender : public EvtSrv_vst_rack_qx::EventPort {
public:
    explicit RawJobSender(EvtSrv_vst_rack_qx::EventPortManager* manager) : EventPort(manager) {
        connected = connect(CMA_vst_rack_qx::CmaEventPortName);
    }
    ~RawJobSender() override { disconnect(); }

    // Sends eventType with payload (empty when null) and a fresh reply holder; the port's result.
    unsigned int send(unsigned int eventType, EvtSrv_vst_rack_qx::MemoryHolder* payload = nullptr) {
        reply = std::make_unique<EvtSrv_vst_rack_qx::MemoryHolder>(
            CMA_vst_rack_qx::JobEventPayloadSize);
        return sendServerPort(eventType, payload, reply.get(), EvtSrv_vst_rack_qx::EvtBehave_Void);
    }
    // The reply's slots as u32 words.
    std::vector<std::uint32_t> replySlots() {
        std::vector<std::uint32_t> slots;
        reply->seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
        std::uint32_t word = 0;
        while (reply->readU32(word)) {
            slots.push_back(word);
        }
        return slots;
    }

    unsigned int connected = 0;
    std::unique_ptr<EvtSrv_vst_rack_qx::MemoryHolder> reply;
};

// The whole assistant over its served model set, built with the given jobs, its bridge recording.
class AssistantJobsTest : public ::testing::Test {
protected:
    explicit AssistantJobsTest(std::span<const CMA_vst_rack_qx::JobRegistration> jobs)
        : assistant(std::make_unique<CMA_vst_rack_qx::Assistant>(
              manager.get(), servedCoreModelSpec(true), &bridge, nullptr, false, jobs)) {}
    ~AssistantJobsTest() override { assistant.reset(); }

    CMA_vst_rack_qx::AdditionalParameterModel& additional() {
        return *assistant->getCoreModel()->additional();
    }

    InProcessPorts environment;
    std::unique_ptr<EvtSrv_vst_rack_qx::EventPortManager> manager =
        std::make_unique<EvtSrv_vst_rack_qx::EventPortManager>();
    krqx::test::RecordingSendMessageBridge bridge;
    std::unique_ptr<CMA_vst_rack_qx::Assistant> assistant;
};

} // namespace cma_test
