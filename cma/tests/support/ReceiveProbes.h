#pragma once

#include "cma/receive/MIDIBase.h"
#include "cma/receive/ReceiveResult.h"
#include "cma/receive/SysExLowBase.h"

#include <array>
#include <cstdint>

namespace cma_test {

// What a probe saw of its last call.
struct ProbeRecord {
    unsigned int changes = 0;
    unsigned int requests = 0;
    std::array<std::uint8_t, 4> address{};
    std::array<std::uint8_t, 4> data{};
};

// A parameter leaf that records its calls (reading only what a leaf of its size may read).
class ProbeLeaf : public CMA_vst_rack_qx::SysExLowBase {
public:
    ProbeLeaf(std::uint32_t index, std::uint8_t size, ProbeRecord* record = nullptr,
              int* deletions = nullptr)
        : SysExLowBase(index, size), record(record), deletions(deletions) {}
    ~ProbeLeaf() override {
        if (deletions != nullptr) {
            ++*deletions;
        }
    }
    int parameterChange(CMA_vst_rack_qx::Assistant*, const std::uint8_t* address,
                        const std::uint8_t* data) override {
        if (record != nullptr) {
            ++record->changes;
            keep(address, data);
        }
        return CMA_vst_rack_qx::ReceiveResult_Handled;
    }
    int request(CMA_vst_rack_qx::Assistant*, const std::uint8_t* address) override {
        if (record != nullptr) {
            ++record->requests;
            keep(address, nullptr);
        }
        return CMA_vst_rack_qx::ReceiveResult_Handled;
    }

private:
    void keep(const std::uint8_t* address, const std::uint8_t* data) {
        for (unsigned int i = 0; i < 4; ++i) {
            record->address[i] = address[i];
            record->data[i] = (data != nullptr && i <= size) ? data[i] : 0;
        }
    }

    ProbeRecord* record;
    int* deletions;
};

// An operation handler without a fixed data length: it reads four data bytes, whatever the
// message carries, and answers a given code.
class ProbeOperation : public CMA_vst_rack_qx::MIDIBase {
public:
    explicit ProbeOperation(ProbeRecord* record = nullptr,
                            int answer = CMA_vst_rack_qx::ReceiveResult_Handled)
        : record(record), answer(answer) {}
    int parameterChange(CMA_vst_rack_qx::Assistant*, const std::uint8_t* address,
                        const std::uint8_t* data) override {
        if (record != nullptr) {
            ++record->changes;
            for (unsigned int i = 0; i < 4; ++i) {
                record->address[i] = address[i];
                record->data[i] = data[i];
            }
        }
        return answer;
    }
    int request(CMA_vst_rack_qx::Assistant*, const std::uint8_t* address) override {
        if (record != nullptr) {
            ++record->requests;
            for (unsigned int i = 0; i < 4; ++i) {
                record->address[i] = address[i];
            }
        }
        return answer;
    }

private:
    ProbeRecord* record;
    int answer;
};

} // namespace cma_test
