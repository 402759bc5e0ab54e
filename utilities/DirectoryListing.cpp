/*
 * Lists a folder by walking its entries once, adding files and descending into sub-folders as they
 * turn up.
 */
#include "utilities/DirectoryListing.h"

#include <QFileInfo>

namespace NS_Utilities_vst_rack_qx {

void enumDirectory(QDir& folder, QStringList& files, bool recursive) {
    folder.setFilter(QDir::Dirs | QDir::Files | QDir::NoSymLinks);
    const QString path = folder.absolutePath();
    const QFileInfoList entries = folder.entryInfoList();
    for (const QFileInfo& entry : entries) {
        if (entry.isFile()) {
            files.append(entry.absoluteFilePath());
            continue;
        }
        const QString name = entry.fileName();
        // The filter lets the dot entries through, so they are skipped by name.
        if (!recursive || name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        const QString below = entry.absoluteFilePath();
        // Only folders strictly below this one, so no entry leads back up.
        if (path.size() < below.size() && path != below) {
            // A new QDir leaves the caller's path alone, but starts with the default sort order.
            QDir subFolder(below + QLatin1Char('/'));
            enumDirectory(subFolder, files, true);
        }
    }
}

} // namespace NS_Utilities_vst_rack_qx
