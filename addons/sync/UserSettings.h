#pragma once

class J5VIMemAPI_vst_rack_qx;

namespace sync_settings {

// Writes the whole preferences store into the user's settings, where the editor host reads its
// defaults from at its next start; nothing without a memory API or a store.
void writePreferences(J5VIMemAPI_vst_rack_qx* api);

} // namespace sync_settings
