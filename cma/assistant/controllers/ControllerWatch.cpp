/*
 * Ties a controller's two updaters to the models for the lifetime of the watch: the constructor
 * subscribes them and the destructor removes the same subscriptions.
 */
#include "cma/assistant/controllers/ControllerWatch.h"

#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"

#include "syssrv/modelsrv/ModelConstants.h"

namespace CMA_vst_rack_qx {

ControllerWatch::ControllerWatch(SystemParameterModel* system, MultiParameterModel* multi,
                                 Updater* number, Updater* receive)
    : system_(system), multi_(multi), number_(number), receive_(receive) {
    if (system_ != nullptr) {
        system_->system().param8.subscribe(number_, true, ModelSrv_vst_rack_qx::ModelPartIndex_All);
    }
    if (multi_ != nullptr) {
        // One updater serves all parts, so it has to tell them apart by the block it is handed.
        for (unsigned int p = 0; p < multi_->partSum; ++p) {
            multi_->part(p)->param8.subscribe(receive_, true,
                                              ModelSrv_vst_rack_qx::ModelPartIndex_All);
        }
    }
}

// The controllers declare their watch after the updaters, so this runs while the updaters still
// exist and the models keep no subscription to a destroyed one.
ControllerWatch::~ControllerWatch() {
    if (system_ != nullptr) {
        system_->system().param8.unsubscribe(number_, false);
    }
    if (multi_ != nullptr) {
        for (unsigned int p = 0; p < multi_->partSum; ++p) {
            multi_->part(p)->param8.unsubscribe(receive_, false);
        }
    }
}

} // namespace CMA_vst_rack_qx
