#pragma once

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

#include <QObject>

namespace console_test {

// Sends the editor's blocks of one kind with the bulk transfer itself, no synchronisation (and
// so no question): what a test gives the instrument to hold. True once the instrument took the
// whole transfer.
inline bool sendBulkDirectly(J5VIMemAPI_vst_rack_qx& api, Bulk::BulkType type, int deadlineMs) {
    QObject context;
    int end = -1;
    QObject::connect(api.qself(), &J5VQObject::bulkEnd, &context,
                     [&](bool complete) { end = complete ? 1 : 0; });
    if (!api.MAPI_trySetSyncReadyFlag())
        return false;
    const bool sent = api.MAPI_prepareBulk(type) == S_OK && api.MAPI_sendNextBulk() == S_OK &&
                      runEventsUntil([&] { return end >= 0; }, deadlineMs) && end == 1;
    api.MAPI_allReceivedBulkProcess();
    api.MAPI_resetSyncReadyFlag();
    return sent;
}

} // namespace console_test
