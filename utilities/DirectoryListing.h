#pragma once

#include <QDir>
#include <QStringList>

namespace NS_Utilities_vst_rack_qx {

// Appends the absolute paths of the folder's files to files, in the folder's sort order, and
// with recursive those of every sub-folder below it. Symbolic links and hidden entries are not
// listed. The folder's filter is replaced; files is never cleared.
void enumDirectory(QDir& folder, QStringList& files, bool recursive);

} // namespace NS_Utilities_vst_rack_qx
