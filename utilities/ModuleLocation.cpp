#include "utilities/ModuleLocation.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace NS_Utilities_vst_rack_qx {

namespace {

QString loadedLibraryRoot() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&moduleLocation), &info) || !info.dli_fname)
        return QDir::currentPath();
    const QFileInfo library(QString::fromLocal8Bit(info.dli_fname));
    const QString resolved = library.canonicalFilePath();
    QDir folder = QFileInfo(resolved.isEmpty() ? library.absoluteFilePath() : resolved).dir();
    folder.cdUp();
    return folder.absolutePath();
}

} // namespace

QString moduleLocation(QString*) {
    const QByteArray configured = qgetenv("KORAL_RACK_QX_ROOT");
    QString root = configured.isEmpty() ? loadedLibraryRoot()
                                        : QDir(QString::fromLocal8Bit(configured)).absolutePath();
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    return root;
}

} // namespace NS_Utilities_vst_rack_qx
