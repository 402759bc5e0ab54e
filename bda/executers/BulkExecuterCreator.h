#pragma once

#include "bda/executers/BulkExecuter.h"
#include "bda/executers/ExecuterSlot.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace BDA_vst_rack_qx {

// One line of the table of executers a creator makes: the slot and how its instance is made.
struct ExecuterRegistration {
    ExecuterSlot slot;
    std::unique_ptr<BulkExecuter> (*make)(const BulkExecuterContext& context);
};

// The executers of this library, in slot order.
std::span<const ExecuterRegistration> executerRegistrations();

// Owns every executer and the two settings they share (voice part number 0 and the server
// model off at first).
class BulkExecuterCreator {
public:
    BulkExecuterCreator(
        const std::vector<CMA_vst_rack_qx::JobReceiver*>* jobReceivers,
        CMA_vst_rack_qx::JobTools* tools, CMA_vst_rack_qx::TemporaryCoreModel** current,
        ContSrv_vst_rack_qx::Work* work,
        std::span<const ExecuterRegistration> registrations = executerRegistrations());
    virtual ~BulkExecuterCreator();
    BulkExecuterCreator(const BulkExecuterCreator&) = delete;
    BulkExecuterCreator& operator=(const BulkExecuterCreator&) = delete;

    // The instance of slot, or null when none is registered for it.
    BulkExecuter* executer(ExecuterSlot slot) const;
    const BulkExecuterSettings& settings() const { return settings_; }

private:
    BulkExecuterSettings settings_;
    std::array<std::unique_ptr<BulkExecuter>, ExecuterSlot_Count> executers_;
};

} // namespace BDA_vst_rack_qx
