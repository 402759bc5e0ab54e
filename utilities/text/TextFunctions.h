#pragma once

#include <QString>
#include <Qt>

class QFont;
class QPaintDevice;

namespace NS_Utilities_vst_rack_qx {

// The text shortened to width pixels, measured with the font on the device (the screen for
// null): a text that fits comes back unchanged. Otherwise characters leave one at a time, and
// the ellipsis takes their place, until the rest fits with it: from the middle when the
// horizontal alignment is exactly centred, from the start (ellipsis in front) when it is
// exactly left, from the end (ellipsis behind) for any other alignment. A text that cannot fit
// ends as the ellipsis alone.
QString trimText(QPaintDevice* device, const QFont& font, const QString& text, int width,
                 const QString& ellipsis, Qt::Alignment alignment);

} // namespace NS_Utilities_vst_rack_qx
