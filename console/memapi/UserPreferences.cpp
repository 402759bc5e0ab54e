#include "console/memapi/UserPreferences.h"

#include "console/memapi/MemAPIConstants.h"
#include "genericeditor/IPrefsQuery.h"

#include <QSettings>

namespace UserPreferences {

namespace {

void pass(IPrefsQuery* prefs, int (IPrefsQuery::*operation)(QSettings&)) {
    if (prefs == nullptr)
        return;
    QSettings settings(QSettings::UserScope,
                       QLatin1String(J5VMemAPIConstants::kSettingsOrganisation),
                       QLatin1String(J5VMemAPIConstants::kSettingsApplication));
    (prefs->*operation)(settings);
}

} // namespace

void write(IPrefsQuery* prefs) {
    pass(prefs, &IPrefsQuery::setDefaultPreferences);
}

void read(IPrefsQuery* prefs) {
    pass(prefs, &IPrefsQuery::getDefaultPreferences);
}

} // namespace UserPreferences
