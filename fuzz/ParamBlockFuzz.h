#pragma once

#include "cma/model/ModelParams.h"

#include "syssrv/evtsrv/EventPortManager.h"

#include <cstdlib>
#include <cstring>

namespace krqx::fuzz {

// The event-port manager of a fuzz process, made once: a connect that finds no server gives up
// at once instead of retrying, so an input never waits.
inline EvtSrv_vst_rack_qx::EventPortManager* quickManager() {
    static EvtSrv_vst_rack_qx::EventPortManager* manager = [] {
        setenv("EVTSRV_CONNECT_RETRY_TIMES", "1", 1);
        setenv("EVTSRV_CONNECT_RETRY_SLEEP_TIME", "0", 1);
        return new EvtSrv_vst_rack_qx::EventPortManager();
    }();
    return manager;
}

// Traps unless every stored value of block lies within its range and, with listed, is one of
// its parameter's allowed values. A row without values (a parameter the block's current type,
// such as a drum voice's, does not have) holds nothing to check.
template <typename T>
void checkStoredValues(CMA_vst_rack_qx::ModelParams<T>& block, bool listed = false) {
    auto* spec = block.getSpec();
    // Targets check every block after every input: the values come straight from the block's
    // stored image (what an unforced get reads), not through a get per index.
    const auto* image = static_cast<const unsigned char*>(
        block.getMemory(ModelSrv_vst_rack_qx::ModelPartIndex_All));
    for (unsigned int i = 0; i < block.getElementSum(); ++i) {
        const unsigned int sum = spec->sum(i);
        if (sum == 0)
            continue;
        T v{};
        if (image != nullptr)
            std::memcpy(&v, image + i * sizeof(T), sizeof(T));
        else
            block.get(v, i, false);
        if (v < spec->minimum(i) || v > spec->maximum(i))
            std::abort();
        if (listed && spec->indexFromValue(i, v) >= sum)
            std::abort();
    }
}

} // namespace krqx::fuzz
