#pragma once

#include <QPixmap>

// Helpers the editor's add-ons share.
namespace J5V_Utils {

// Frame index of a strip of count frames of equal height stacked top to bottom (frame 0 at the
// top); rows left over by the division belong to no frame. A count below 1 or an index outside
// 0 to count - 1 gives a null pixmap.
QPixmap extractPixmap(const QPixmap& strip, int index, int count);

} // namespace J5V_Utils
