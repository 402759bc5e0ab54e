#pragma once

#include "addons/common/SyncInitIEditorExtensions.h"
#include "addons/common/tests/support/AddOnHostFixture.h"
#include "addons/sync/Setup.h"
#include "addons/sync/SetupUpper.h"

#include <utility>
#include <vector>

namespace sync_test {

using SetupWindow = SyncInitIEditorExtensions<::Setup>;

inline const QUuid kSyncAddOnId(QStringLiteral("{e3d8c25a-d22e-4f31-bc92-eb36645b1d80}"));

// The editor host with the synchronisation add-on as the build made it (and any others given),
// online with the simulated instrument.
class SyncHostFixture : public addon_test::AddOnHostFixture {
protected:
    explicit SyncHostFixture(std::vector<addon_test::AddOnFile> others = {})
        : AddOnHostFixture(withSync(std::move(others))) {
        goOnline();
    }
    static std::vector<addon_test::AddOnFile> withSync(std::vector<addon_test::AddOnFile> list) {
        list.emplace(list.begin(), QStringLiteral(KRQX_SYNC_ADDON),
                     QStringLiteral("libvst_rack_qx_sync_addon.so.1"));
        return list;
    }

    SetupWindow* openSetup() { return dynamic_cast<SetupWindow*>(open(kSyncAddOnId, 3)); }
};

} // namespace sync_test
