#include "console/memapi/UserPreferences.h"

#include "console/memapi/MemAPIConstants.h"
#include "genericeditor/IPrefsQuery.h"

namespace UserPreferences {

QSettings settings() {
    return QSettings(QSettings::UserScope, QLatin1String(J5VMemAPIConstants::kSettingsOrganisation),
                     QLatin1String(J5VMemAPIConstants::kSettingsApplication));
}

namespace {

void pass(IPrefsQuery* prefs, int (IPrefsQuery::*operation)(QSettings&)) {
    if (prefs == nullptr)
        return;
    QSettings user = settings();
    (prefs->*operation)(user);
}

} // namespace

void write(IPrefsQuery* prefs) {
    pass(prefs, &IPrefsQuery::setDefaultPreferences);
}

void read(IPrefsQuery* prefs) {
    pass(prefs, &IPrefsQuery::getDefaultPreferences);
}

} // namespace UserPreferences
