#pragma once

#include "genericeditor/IPrefsQuery.h"
#include "utilities/streams/ValueMapStream.h"

#include <QDataStream>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QSettings>
#include <QTemporaryDir>

namespace console_test {

// The editor host's preferences as the tests give them (the host is not part of these tests):
// stored in Qt's settings, in an ini file of a private folder, under "/preferences/enum" and the
// id; a preference never stored answers the host's default. Reads are answered from memory once
// read, as a host keeps its preferences: the receiver asks for the device number with every
// message.
class SettingsPrefs : public IPrefsQuery {
public:
    SettingsPrefs()
        : settings(folder.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat) {}

    QVariant getProperty(int id) const override {
        QMutexLocker lock(&readMutex);
        const auto known = read.constFind(id);
        if (known != read.constEnd())
            return *known;
        return *read.insert(id, settings.value(key(id), defaults().value(id, 0)));
    }
    QUuid getGUID(bool) const override { return {}; }
    int setProperty(int id, const QVariant& value) override {
        settings.setValue(key(id), value);
        settings.sync();
        QMutexLocker lock(&readMutex);
        read.remove(id);
        return 0;
    }
    int getClientInfo(IMPClientInfo**) override { return -1; }
    // Every stored preference, as a map of keys to values; reading makes a whole map current or,
    // when the stream holds none, changes nothing and answers -1.
    int writeToStream(QDataStream& stream) override {
        QMap<QString, QVariant> stored;
        for (const QString& k : settings.allKeys())
            stored.insert(k, settings.value(k));
        stream << stored;
        return stream.status() == QDataStream::Ok ? 0 : -1;
    }
    int readFromStream(QDataStream& stream) override {
        // The bytes are a host's: read so that no declared length is trusted.
        QMap<QString, QVariant> stored;
        if (!NS_Utilities_vst_rack_qx::readValueMap(stream, stored))
            return -1;
        settings.clear();
        {
            QMutexLocker lock(&readMutex);
            read.clear();
        }
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
        return 0;
    }
    int getDefaultPreferences(QSettings&) override { return -1; }
    int setDefaultPreferences(QSettings&) override { return -1; }
    int setClient(bool) override { return 0; }

private:
    static QString key(int id) { return QStringLiteral("/preferences/enum%1").arg(id); }
    // The synchronisation switches and their directions, and synchronising when connected.
    static const QMap<int, QVariant>& defaults() {
        static const QMap<int, QVariant> values{{560, 1}, {561, 0}, {562, 1}, {563, 0},
                                                {564, 0}, {565, 1}, {566, 1}};
        return values;
    }

    QTemporaryDir folder;
    mutable QSettings settings;
    // Preferences are read from the receive threads as well as the Qt thread.
    mutable QMutex readMutex;
    mutable QHash<int, QVariant> read;
};

} // namespace console_test
