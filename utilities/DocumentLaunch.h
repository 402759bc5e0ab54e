#pragma once

#include <QString>
#include <QUrl>

class QWidget;
struct FSRef;

// Status codes of the document functions.
enum LaunchResult {
    LaunchResult_NoError = 0,
    LaunchResult_FileNotFound = -43,
    LaunchResult_ParameterError = -50,
    // The desktop found no application to open the document with, or it failed to start.
    LaunchResult_OpenFailed = -10810,
};

namespace NS_Utilities_vst_rack_qx {

// Opens count files in their default applications. LaunchResult_ParameterError for count 0 or
// no references; nothing for a negative count. Stops at the first reference that names no
// existing file (LaunchResult_FileNotFound) or that cannot be opened, and answers that status.
int FinderLaunch(int count, FSRef* references);

// The help document file name in the localisation folder (a language's English name, such as
// "English") below the resource folder; an empty URL when there is none.
QUrl searchFileURL(const char* localisation, const QString& resourceFolder,
                   const QString& fileName);

// The folder that holds the localised help documents of the installation.
QString helpResourceFolder();

// The file name of the help document called name ("%1.pdf").
QString helpDocumentFileName(const QString& name);

// The path of the installed help document file name in the user interface language, else in
// English; empty when neither is installed.
QString findHelpDocument(const QString& fileName);

// Opens the help document file name in the user interface language, else in English. When
// neither exists or it cannot be opened, shows a warning titled title with the path (empty
// when no document was found), parentless; the parent names the editor it belongs to, whose host
// may end it. The bundle identifier is not used. Qt thread only.
void ShowHelpDocumentation(const QString& title, QWidget* parent, const QString& fileName,
                           QString* bundleIdentifier);

// Opens the document at path in its default application; true when it was opened.
bool LaunchHelpSystem(const QString& path, QWidget* parent);

} // namespace NS_Utilities_vst_rack_qx
