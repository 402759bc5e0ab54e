/*
 * Builds one executer per registered slot and hands them out by slot number. They share the
 * creator's settings through a pointer, so the creator must outlive their use.
 */
#include "bda/executers/BulkExecuterCreator.h"

namespace BDA_vst_rack_qx {

BulkExecuterCreator::BulkExecuterCreator(
    const std::vector<CMA_vst_rack_qx::JobReceiver*>* jobReceivers,
    CMA_vst_rack_qx::JobTools* tools, CMA_vst_rack_qx::TemporaryCoreModel** current,
    ContSrv_vst_rack_qx::Work* work, std::span<const ExecuterRegistration> registrations) {
    const BulkExecuterContext context{jobReceivers, tools, &settings_, current, work};
    for (const ExecuterRegistration& registration : registrations) {
        // Slots outside the array are skipped without a report; a slot registered twice keeps the
        // later instance.
        if (registration.slot < ExecuterSlot_Count) {
            executers_[registration.slot] = registration.make(context);
        }
    }
}

BulkExecuterCreator::~BulkExecuterCreator() = default;

BulkExecuter* BulkExecuterCreator::executer(ExecuterSlot slot) const {
    return slot < ExecuterSlot_Count ? executers_[slot].get() : nullptr;
}

} // namespace BDA_vst_rack_qx
