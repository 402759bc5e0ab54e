/*
 * Opens the user's settings store and passes it to the memory API's preferences object, doing
 * nothing when either the API or that object is null.
 */
#include "addons/sync/UserSettings.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/memapi/MemAPIConstants.h"
#include "genericeditor/IPrefsQuery.h"

#include <QSettings>

namespace sync_settings {

void writePreferences(J5VIMemAPI_vst_rack_qx* api) {
    IPrefsQuery* prefs = api != nullptr ? api->MAPI_prefs() : nullptr;
    if (prefs == nullptr)
        return;
    // The store is a local object, gone when this function returns.
    QSettings settings(QSettings::UserScope,
                       QLatin1String(J5VMemAPIConstants::kSettingsOrganisation),
                       QLatin1String(J5VMemAPIConstants::kSettingsApplication));
    prefs->setDefaultPreferences(settings);
}

} // namespace sync_settings
