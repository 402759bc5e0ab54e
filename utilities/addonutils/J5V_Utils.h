#pragma once

#include <QPixmap>

#include <atomic>

class QDir;
class QWidget;

// Helpers the editor's add-ons and the console share. None keeps state.
namespace J5V_Utils {

// Frame index of a strip of count frames of equal height stacked top to bottom (frame 0 at the
// top); rows left over by the division belong to no frame. A count below 1 or an index outside
// 0 to count - 1 gives a null pixmap.
QPixmap extractPixmap(const QPixmap& strip, int index, int count);

// Removes folder and everything in it, hidden entries included. A symbolic link is removed as a
// link, never followed. True when the folder itself is gone; on a failure the walk stops, what
// was removed before stays removed and the rest stays. Any thread.
bool removeDirRecursive(const QDir& folder);

// Copies the tree of source into target (made with its parents when missing), hidden entries
// included: folders are merged, files of the same name replaced, nothing of the target removed.
// Every symbolic link is made again as a link with the same target, never followed. The abort
// flag, when given, is read before each entry; once set, the copy stops and answers true, what
// was copied staying. False when the source is missing, the target cannot be made, or an entry
// cannot be copied. Any thread.
bool copyDirRecursive(const QDir& source, QDir& target, const std::atomic_bool* abort);

// Shows widget on the Qt thread's next event-loop run, from any thread, also from the Qt thread
// itself (never at once). A widget destroyed before then is left alone; without an application
// server nothing is shown.
void widgetShow(QWidget& widget);

} // namespace J5V_Utils
