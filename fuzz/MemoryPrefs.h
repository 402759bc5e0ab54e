#pragma once

#include "genericeditor/IPrefsQuery.h"

#include <QHash>
#include <QMutex>
#include <QVariant>

// The editor host's preferences held in memory only, for fuzz targets that write them with every
// input: a store that syncs a settings file on each write spends nearly all of an input's time on
// the disk. A preference never written answers an empty value. Locked: the editor's receive and
// active-sense threads read the device number while the Qt thread writes.
class MemoryPrefs : public IPrefsQuery {
public:
    QVariant getProperty(int id) const override {
        QMutexLocker lock(&mutex);
        return values.value(id);
    }
    QUuid getGUID(bool) const override { return {}; }
    int setProperty(int id, const QVariant& value) override {
        QMutexLocker lock(&mutex);
        values.insert(id, value);
        return 0;
    }
    int getClientInfo(IMPClientInfo**) override { return -1; }
    int writeToStream(QDataStream&) override { return -1; }
    int readFromStream(QDataStream&) override { return -1; }
    // Nothing reaches a settings file.
    int getDefaultPreferences(QSettings&) override { return -1; }
    int setDefaultPreferences(QSettings&) override { return -1; }
    int setClient(bool) override { return 0; }

    // Every written preference, and all of them at once: a target brings the store back to its
    // start between inputs.
    QHash<int, QVariant> all() const {
        QMutexLocker lock(&mutex);
        return values;
    }
    void replaceAll(const QHash<int, QVariant>& stored) {
        QMutexLocker lock(&mutex);
        values = stored;
    }

private:
    mutable QMutex mutex;
    QHash<int, QVariant> values;
};
