#include "console/sync/CAutoSyncManager.h"

// The identity check of the instrument is not part of this build yet: without it no automatic
// synchronisation can make sure of the instrument, so none starts.
void CAutoSyncManager::connectIdentity() {}

bool CAutoSyncManager::requestIdentity() {
    return false;
}
