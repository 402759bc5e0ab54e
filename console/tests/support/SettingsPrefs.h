#pragma once

#include "genericeditor/IPrefsQuery.h"

#include <QMap>
#include <QSettings>
#include <QTemporaryDir>

namespace console_test {

// The editor host's preferences as the tests give them (the host is not part of these tests):
// stored in Qt's settings, in an ini file of a private folder, under "/preferences/enum" and the
// id; a preference never stored answers the host's default.
class SettingsPrefs : public IPrefsQuery {
public:
    SettingsPrefs()
        : settings(folder.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat) {}

    QVariant getProperty(int id) const override {
        return settings.value(key(id), defaults().value(id, 0));
    }
    QUuid getGUID(bool) const override { return {}; }
    int setProperty(int id, const QVariant& value) override {
        settings.setValue(key(id), value);
        settings.sync();
        return 0;
    }
    int getClientInfo(IMPClientInfo**) override { return -1; }
    int writeToStream(QDataStream&) override { return -1; }
    int readFromStream(QDataStream&) override { return -1; }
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
};

} // namespace console_test
