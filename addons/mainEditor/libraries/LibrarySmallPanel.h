#pragma once

class CLibraryList;
class LibrarySuperClass;
class QString;

// What the one-list panels (phrases and multis) share: no view switch, refresh, favourite or
// audition controls, and one list with a number column.
namespace library_small_panel {

// Shows the title picture, hides the controls these panels lack, and makes the panel's list at
// LibraryListRect: single selection, the committed item marked, keyboard moves committed after
// the list's delay.
CLibraryList* makeList(LibrarySuperClass* panel, const QString& titleImage, const QString& title);

} // namespace library_small_panel
