/*
 * Finds add-on libraries on disk and turns each into a descriptor in the caller's list. loadAddOns
 * gets the folder and repeats loadFolder while the list is empty. loadFolder filters the listed
 * paths by name, then by the state of the file and its folders, before it resolves the factory.
 * That order matters, since resolving loads the library and runs its initialisers.
 */
#include "genericeditor/addons/AddOnLoader.h"

#include "genericeditor/addons/IGenericEditorPluginInterface.h"
#include "genericeditor/addons/TAddOnDescriptor.h"
#include "utilities/DirectoryListing.h"
#include "utilities/ModuleLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

namespace AddOnLoader {

namespace {

constexpr int kSearchPasses = 4;

// Why the entry may not be loaded; null when it may.
const char* refusal(const QString& path) {
    struct stat status {};
    // lstat describes a link itself; stat would follow it, and the link test below could never
    // hold.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return "cannot be examined";
    if (S_ISLNK(status.st_mode))
        return "is a symbolic link";
    // Either bit is enough: mode 0755 passes, 0775 is refused.
    if (status.st_mode & (S_IWGRP | S_IWOTH))
        return "can be written by other users";
    if (status.st_uid != 0 && status.st_uid != ::geteuid())
        return "belongs to another user";
    return nullptr;
}

} // namespace

QString addOnFolder() {
    const QByteArray configured = qgetenv("KORAL_RACK_QX_ROOT");
    // An unset or empty variable passes this test; only a relative path ends here.
    if (!configured.isEmpty() && !QDir::isAbsolutePath(QString::fromLocal8Bit(configured))) {
        qWarning("The install root \"%s\" is relative: no add-on is loaded.",
                 configured.constData());
        return {};
    }
    return QDir(NS_Utilities_vst_rack_qx::moduleLocation(nullptr)).absolutePath() +
           QLatin1String("/Plugins/");
}

bool isLibraryName(const QString& fileName) {
    static const QRegularExpression library(QStringLiteral("\\.so(\\.[0-9]+)*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return library.match(fileName).hasMatch();
}

bool isTrusted(const QString& folder, const QString& path) {
    // Cleaning drops the trailing slash that addOnFolder() adds; with it, entry could never equal
    // top.
    const QString top = QDir::cleanPath(folder);
    QString entry = QDir::cleanPath(path);
    // The file, then every folder up to and with the add-on folder.
    for (;;) {
        if (const char* reason = refusal(entry)) {
            qWarning("Add-on %s not loaded: %s %s.", qPrintable(path), qPrintable(entry), reason);
            return false;
        }
        // The added slash keeps "/r/Plugins2/x.so" from counting as below "/r/Plugins". For
        // "/r/Plugins/a/x.so" the loop examines the file, "a" and "Plugins", then answers true; a
        // path outside the folder answers false.
        if (entry == top || !entry.startsWith(top + QLatin1Char('/')))
            return entry == top;
        entry = QFileInfo(entry).path();
    }
}

int loadFolder(const QString& folder, TAddOnList& list) {
    QDir dir(folder);
    QStringList paths;
    NS_Utilities_vst_rack_qx::enumDirectory(dir, paths, true);
    int loaded = 0;
    for (const QString& path : paths) {
        // The name is tested first, so other files cause no warnings.
        if (!isLibraryName(QFileInfo(path).fileName()) || !isTrusted(folder, path))
            continue;
        auto* library = new QLibrary(path);
        auto factory = reinterpret_cast<J5vFactoryFunction>(library->resolve(kJ5vFactorySymbol));
        IGenericEditorPluginInterface* addOn = factory ? factory() : nullptr;
        if (!addOn) {
            delete library;
            continue;
        }
        // Starts at the file's own path, so one step up gives the folder that holds it.
        QDir holder(path);
        holder.cdUp();
        list.append(new TAddOnDescriptor(library, addOn, holder));
        ++loaded;
    }
    return loaded;
}

void loadAddOns(TAddOnList& list) {
    const QString folder = addOnFolder();
    if (folder.isEmpty())
        return;
    // A list that already has entries gets no pass at all.
    for (int pass = 0; pass < kSearchPasses && list.isEmpty(); ++pass)
        loadFolder(folder, list);
}

} // namespace AddOnLoader
