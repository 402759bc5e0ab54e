#pragma once

#include "genericeditor/IPrefsQuery.h"
#include "utilities/streams/ValueMapStream.h"

#include <QDataStream>
#include <QMap>
#include <QString>

#include <QHash>
#include <QMutex>
#include <QVariant>

// The editor host's preferences held in memory only, for fuzz targets that write them with every
// input: a store that syncs a settings file on each write spends nearly all of an input's time on
// the disk. A preference never written answers its default (empty unless set). Locked: the editor's
// receive and active-sense threads read the device number while the Qt thread writes.
class MemoryPrefs : public IPrefsQuery {
public:
    QVariant getProperty(int id) const override {
        QMutexLocker lock(&mutex);
        const auto stored = values.constFind(id);
        return stored != values.constEnd() ? *stored : defaults.value(id);
    }
    QUuid getGUID(bool) const override { return {}; }
    int setProperty(int id, const QVariant& value) override {
        QMutexLocker lock(&mutex);
        values.insert(id, value);
        return 0;
    }
    int getClientInfo(IMPClientInfo**) override { return -1; }
    int writeToStream(QDataStream&) override { return -1; }
    // A host's stream of preferences as the tests' settings store writes it: a map of
    // "/preferences/enum<id>" keys to values, read without trusting a declared length; what it
    // holds replaces every written preference, and keys of another form are passed over.
    int readFromStream(QDataStream& stream) override {
        QMap<QString, QVariant> stored;
        if (!NS_Utilities_vst_rack_qx::readValueMap(stream, stored))
            return -1;
        QHash<int, QVariant> read;
        const QString prefix = QStringLiteral("/preferences/enum");
        for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
            if (!it.key().startsWith(prefix))
                continue;
            bool number = false;
            const int id = it.key().mid(prefix.size()).toInt(&number);
            if (number)
                read.insert(id, it.value());
        }
        QMutexLocker lock(&mutex);
        values = read;
        return 0;
    }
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
    // What a preference never written answers, as a host's defaults.
    void setDefaults(const QHash<int, QVariant>& answers) {
        QMutexLocker lock(&mutex);
        defaults = answers;
    }

private:
    mutable QMutex mutex;
    QHash<int, QVariant> values;
    QHash<int, QVariant> defaults;
};
