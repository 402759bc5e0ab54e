#pragma once

#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/modelsrv/ModelPart.h"
#include "syssrv/modelsrv/ModelUpdateManager.h"
#include "syssrv/modelsrv/ModelUpdater.h"

#include <vector>

namespace CMA_vst_rack_qx {

// An updater that acts on the changes of the blocks it watches while its switch is on (the
// switch starts on). While off, changes are ignored and nothing is replayed when it is switched
// on again. It remembers every block it subscribed to and unsubscribes from each when it goes,
// so it must be deleted before the blocks it watches.
template <typename T> class TriggerUpdater : public ModelSrv_vst_rack_qx::ModelUpdater<T> {
public:
    using Block = ModelSrv_vst_rack_qx::ModelUpdateManager<ModelSrv_vst_rack_qx::ModelPart, T>;

    TriggerUpdater() = default;
    ~TriggerUpdater() override {
        for (Block* block : watched_)
            block->unsubscribe(this, false);
    }
    TriggerUpdater(const TriggerUpdater&) = delete;
    TriggerUpdater& operator=(const TriggerUpdater&) = delete;

    using ModelSrv_vst_rack_qx::ModelUpdater<T>::update;
    void update(ModelSrv_vst_rack_qx::ModelPart* block, const T& value,
                unsigned int index) override {
        if (on_)
            exec(block, value, index);
    }

    void enable(bool on) { on_ = on; }
    bool isEnabled() const { return on_; }

protected:
    // One changed element of a watched block, with its new value and index.
    virtual void exec(ModelSrv_vst_rack_qx::ModelPart* block, const T& value,
                      unsigned int index) = 0;

    // Subscribes to every element of block without an initial update.
    void watch(Block& block) {
        block.subscribe(this, false, ModelSrv_vst_rack_qx::ModelPartIndex_All);
        watched_.push_back(&block);
    }

private:
    bool on_ = true;
    std::vector<Block*> watched_;
};

} // namespace CMA_vst_rack_qx
