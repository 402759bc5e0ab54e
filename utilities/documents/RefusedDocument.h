#pragma once

#include "platform/com/ComResult.h"

#include <QString>

namespace NS_Utilities_vst_rack_qx {

// A file the editor refused to open was reported to the user already: callers fail with this and
// show nothing more.
constexpr HRESULT kResultRefusedAndReported = static_cast<HRESULT>(0x80000009u);

// The one report of a file the editor refuses to open, wherever it was opened from (File >
// Open, the command line, File > Import): it names the file and says why, and carries no result
// code. path may be a full path; the report names the file alone.
QString refusedDocumentText(const QString& path);
// The same report for the editor's state a plug-in host restored with its project, which has no
// file name of its own.
QString refusedHostStateText();

} // namespace NS_Utilities_vst_rack_qx
