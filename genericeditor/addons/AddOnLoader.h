#pragma once

#include <QString>
#include <QStringList>

class TAddOnList;

namespace AddOnLoader {

// The add-on folder "<install root>/Plugins/", or an empty text when the install root named
// by KORAL_RACK_QX_ROOT is relative: a folder that depends on the working directory could
// hand any library to the host.
QString addOnFolder();

// Whether the file name is one of an add-on library: ending in ".so", or in ".so." and a
// version number, in any letter case.
bool isLibraryName(const QString& fileName);

// Whether the file may be loaded: neither it nor a folder between the add-on folder and it is
// a symbolic link, can be written by another user (group or others), or belongs to anyone but
// root or the running user. A refusal is reported as a warning that names the path.
bool isTrusted(const QString& folder, const QString& path);

// One search pass: every library file below folder, in name order without case, a
// sub-folder's files at its place; those with j5v_factory and a non-null add-on are appended.
// Answers how many were appended.
int loadFolder(const QString& folder, TAddOnList& list);

// Up to four passes over addOnFolder(), stopping after the first that found an add-on.
void loadAddOns(TAddOnList& list);

} // namespace AddOnLoader
