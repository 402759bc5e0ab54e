#pragma once

#include "appcs/converter/FieldSource.h"

#include <span>

// Where the 8-bit system settings come from in the settings block that both older series keep at
// the same place of their system records (offsets from the record's first byte).
namespace ContSrv_vst_rack_qx::SystemFieldTables {

// The system block's "param8", by parameter index; the device, remote and master-tune settings,
// whose place differs by series, are set apart.
std::span<const FieldSource> settings();

} // namespace ContSrv_vst_rack_qx::SystemFieldTables
