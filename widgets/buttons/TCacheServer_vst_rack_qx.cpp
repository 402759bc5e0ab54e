/*
 * Hands out one shared record per key under a mutex and deletes the stored records with the
 * server.
 */
#include "widgets/buttons/TCacheServer_vst_rack_qx.h"

#include <QMutexLocker>

TCacheServer_vst_rack_qx::~TCacheServer_vst_rack_qx() {
    qDeleteAll(records);
}

TCachedData* TCacheServer_vst_rack_qx::insert(const QString& key, TCachedData* data) {
    if (!data)
        return nullptr;
    QMutexLocker lock(&mutex);
    TCachedData* record = records.value(key);
    if (!record) {
        records.insert(key, data);
        data->key.clear();
        record = data;
    } else if (record != data) {
        // The caller's duplicate dies here, so only the returned pointer may be used afterwards.
        delete data;
    }
    ++record->refCount;
    return record;
}
