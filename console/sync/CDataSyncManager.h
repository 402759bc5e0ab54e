#pragma once

#include "console/sync/CSyncManager.h"

// The synchronisation of the bulk dialog: it starts at once, without the identity check, and
// offers each user voice bank as a group of its own (switches 3 to 7).
class CDataSyncManager : public CSyncManager {
    Q_OBJECT

public:
    using CSyncManager::CSyncManager;

    // False when the token is held, no editor port is connected (Bulk::NoEditorPort) or no
    // group is enabled (then everything claimed is given back).
    bool start() override;
    void communicateTerminate(int) override {}
};
