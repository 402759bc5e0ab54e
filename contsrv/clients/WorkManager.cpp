/*
 * Deletes each mapped Work but no manager key; Work.h completes the type for that.
 */
#include "contsrv/clients/WorkManager.h"

#include "contsrv/clients/Work.h"

namespace ContSrv_vst_rack_qx {

WorkManager WorkManager::master;

WorkManager::~WorkManager() {
    for (auto& [manager, work] : works) {
        delete work;
    }
}

} // namespace ContSrv_vst_rack_qx
