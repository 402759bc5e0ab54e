#pragma once

#include "cma/jobs/JobPayload.h"
#include "cma/jobs/JobReceiver.h"
#include "cma/jobs/JobResult.h"

#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <cstdint>
#include <vector>

namespace cma_test {

// A job that answers what it is told and keeps what it was asked: the request's fields as the
// request layout of its event reads them, and whether a reply holder came along. Its reply values
// go behind the dispatcher's result slot.
class ScriptedJob : public CMA_vst_rack_qx::JobReceiver {
public:
    using JobReceiver::JobReceiver;

    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override {
        rawSlots.emplace_back();
        if (in != nullptr && in->seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0) == 0) {
            std::uint32_t word = 0;
            while (in->readU32(word)) {
                rawSlots.back().push_back(word);
            }
        }
        CMA_vst_rack_qx::JobPayloadFields fields;
        readResults.push_back(CMA_vst_rack_qx::readJobPayload(getEventType(), in, fields));
        requests.emplace_back(fields.values.begin(), fields.values.begin() + fields.count);
        withReply.push_back(out != nullptr);
        if (out != nullptr) {
            for (std::uint32_t value : replyValues) {
                out->writeU32(value);
            }
        }
        return answer;
    }

    unsigned int answer = CMA_vst_rack_qx::JOB::Result_Done;
    std::vector<std::uint32_t> replyValues;
    // Every payload as the 4-byte slots it holds (this machine's order), and as read.
    std::vector<std::vector<std::uint32_t>> rawSlots;
    std::vector<unsigned int> readResults;
    std::vector<std::vector<std::uint32_t>> requests;
    std::vector<bool> withReply;
};

// A model-information job that answers the counts it is given (behind the result slot); without
// a reply holder it fails, as the information jobs do.
class CountsJob : public CMA_vst_rack_qx::JobReceiver {
public:
    using JobReceiver::JobReceiver;
    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder*,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override {
        if (out == nullptr) {
            return CMA_vst_rack_qx::JOB::Result_Failed;
        }
        ++asked;
        for (std::uint32_t count : counts) {
            out->writeU32(count);
        }
        return CMA_vst_rack_qx::JOB::Result_Done;
    }
    std::vector<std::uint32_t> counts;
    unsigned int asked = 0;
};

} // namespace cma_test
