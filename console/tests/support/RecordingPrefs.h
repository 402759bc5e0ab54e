#pragma once

#include "genericeditor/IPrefsQuery.h"

#include <QMap>
#include <QSettings>
#include <QStringList>

namespace console_test {

// The editor host's preferences as a test gives them (the editor host is not part of these
// tests): values by id, with what was read and written recorded.
class RecordingPrefs : public IPrefsQuery {
public:
    QVariant getProperty(int id) const override {
        reads.append(id);
        return values.value(id);
    }
    QUuid getGUID(bool) const override { return {}; }
    int setProperty(int id, const QVariant& value) override {
        writes.append(id);
        values[id] = value;
        return 0;
    }
    int getClientInfo(IMPClientInfo**) override { return -1; }
    int writeToStream(QDataStream&) override { return -1; }
    int readFromStream(QDataStream&) override { return -1; }
    int getDefaultPreferences(QSettings&) override { return -1; }
    int setDefaultPreferences(QSettings& settings) override {
        savedTo.append(settings.organizationName() + QLatin1Char('/') + settings.applicationName());
        return 0;
    }
    int setClient(bool) override { return 0; }

    void forget() {
        reads.clear();
        writes.clear();
        savedTo.clear();
    }

    QMap<int, QVariant> values;
    mutable QList<int> reads;
    QList<int> writes;
    QStringList savedTo;
};

} // namespace console_test
