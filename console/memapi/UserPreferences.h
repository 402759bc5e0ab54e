#pragma once

#include <QSettings>

class IPrefsQuery;

// The editor's preferences in the user's settings (user scope, the editor's organisation and
// application names), where the editor host reads them at its start and every dialog that
// changes one writes the whole store back at once.
namespace UserPreferences {

// The user's settings of the editor.
QSettings settings();
// Writes every preference of the store into the user's settings; nothing without a store.
void write(IPrefsQuery* prefs);
// Reads what the user's settings hold into the store; nothing without a store.
void read(IPrefsQuery* prefs);

} // namespace UserPreferences
