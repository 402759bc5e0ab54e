#pragma once

#include <QString>

namespace NS_Utilities_vst_rack_qx {

// The installation folder, ending in "/": the environment variable KORAL_RACK_QX_ROOT when it
// is set, otherwise the folder above the one this library was loaded from (so the build tree
// serves as an installation). The editor host finds its add-ons below it. The bundle
// identifier that callers pass is not consulted and may be null.
QString moduleLocation(QString* bundleIdentifier);

} // namespace NS_Utilities_vst_rack_qx
