/*
 * Opens documents with the desktop's program for them and finds the help document to open. A help
 * request looks in the folder of the user's language, then in the English one, and opens the
 * result or shows a warning. Help and the launch of a list of files share one opening routine,
 * which tells a missing file from a failed opening.
 */
#include "utilities/DocumentLaunch.h"

#include "platform/files/FSRef.h"
#include "utilities/ModuleLocation.h"
#include "utilities/dialogs/NestedLoopRuns.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>

namespace NS_Utilities_vst_rack_qx {

namespace {

int openDocument(const QString& path) {
    if (path.isEmpty() || !QFileInfo::exists(path))
        return LaunchResult_FileNotFound;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()))
               ? LaunchResult_NoError
               : LaunchResult_OpenFailed;
}

} // namespace

int FinderLaunch(int count, FSRef* references) {
    if (count == 0 || !references)
        return LaunchResult_ParameterError;
    // Stops at the first failure: if the second of three files is missing, the first stays open
    // and the third is not tried.
    for (int i = 0; i < count; ++i) {
        const int status = openDocument(references[i].path);
        if (status != LaunchResult_NoError)
            return status;
    }
    return LaunchResult_NoError;
}

QUrl searchFileURL(const char* localisation, const QString& resourceFolder,
                   const QString& fileName) {
    if (!localisation || fileName.isEmpty())
        return {};
    const QFileInfo document(resourceFolder + QLatin1Char('/') + QLatin1String(localisation) +
                             QLatin1Char('/') + fileName);
    // A folder of that name does not count as a document.
    return document.isFile() ? QUrl::fromLocalFile(document.absoluteFilePath()) : QUrl();
}

QString helpResourceFolder() {
    // Joined without a separator, so this relies on the module location ending in one.
    return moduleLocation(nullptr) + QLatin1String("help");
}

QString helpDocumentFileName(const QString& name) {
    return QStringLiteral("%1.pdf").arg(name);
}

QString findHelpDocument(const QString& fileName) {
    const QString folder = helpResourceFolder();
    // The language's English name, such as "German", is the folder name. The array must stay in a
    // variable while its characters are used.
    const QByteArray language = QLocale::languageToString(QLocale().language()).toLatin1();
    QUrl document = searchFileURL(language.constData(), folder, fileName);
    if (document.isEmpty())
        document = searchFileURL("English", folder, fileName);
    // When neither folder has the document, the empty URL becomes an empty path.
    return document.toLocalFile();
}

void ShowHelpDocumentation(const QString& title, QWidget* parent, const QString& fileName,
                           QString*) {
    const QString path = findHelpDocument(fileName);
    // The warning below serves both a document not found and one that could not be opened.
    if (!path.isEmpty() && LaunchHelpSystem(path, nullptr))
        return;
    // Parentless as ever; the asking widget names the editor whose host may end it.
    showMessageBox(QMessageBox::Warning, nullptr, title,
                   QStringLiteral("Failed to load \"%1\" help document.\r\n"
                                  "Please try re-installing the package.")
                       .arg(path),
                   QMessageBox::Ok, parent);
}

bool LaunchHelpSystem(const QString& path, QWidget*) {
    return openDocument(path) == LaunchResult_NoError;
}

} // namespace NS_Utilities_vst_rack_qx
