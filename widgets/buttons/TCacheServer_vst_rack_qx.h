#pragma once

#include "widgets/buttons/TCachedData.h"

#include <QMap>
#include <QMutex>
#include <QString>

// A mixin for an ancestor widget whose descendants share image records by key. The server owns
// the records it keeps; they stay until it is destroyed.
class TCacheServer_vst_rack_qx {
public:
    TCacheServer_vst_rack_qx() = default;
    virtual ~TCacheServer_vst_rack_qx();
    TCacheServer_vst_rack_qx(const TCacheServer_vst_rack_qx&) = delete;
    TCacheServer_vst_rack_qx& operator=(const TCacheServer_vst_rack_qx&) = delete;

    // The record to use for the key: data itself when the key is new (stored, its own key
    // emptied), else the stored record (data is deleted). The answer's reference count is raised.
    // Null for null data.
    TCachedData* insert(const QString& key, TCachedData* data);

private:
    QMutex mutex;
    QMap<QString, TCachedData*> records;
};
