#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/memapi/MemAPIConstants.h"

#include <QMutexLocker>

namespace {

// The instances of this process that have no editor port connection and wait for one; each
// stands in it at most once. Guarded by the port mutex.
QList<J5VIMemAPI_vst_rack_qx*>& g_waitingMemAPIList() {
    static QList<J5VIMemAPI_vst_rack_qx*> list;
    return list;
}

} // namespace

void J5VIMemAPI_vst_rack_qx::addToGlMemAPIList() {
    QMutexLocker lock(&J5VMemAPIConstants::portMutex());
    if (!g_waitingMemAPIList().contains(this))
        g_waitingMemAPIList().append(this);
}

void J5VIMemAPI_vst_rack_qx::removeFromGlMemAPIList() {
    QMutexLocker lock(&J5VMemAPIConstants::portMutex());
    g_waitingMemAPIList().removeAll(this);
}

void J5VIMemAPI_vst_rack_qx::updateGlMemAPIList() {
    if (MAPI_isEditorPortConnection())
        removeFromGlMemAPIList();
    else
        addToGlMemAPIList();
}

QList<J5VIMemAPI_vst_rack_qx*> J5VIMemAPI_vst_rack_qx::waitingMemAPIs() {
    QMutexLocker lock(&J5VMemAPIConstants::portMutex());
    return g_waitingMemAPIList();
}
