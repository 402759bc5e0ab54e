#pragma once

#include <QString>

class QWidget;

namespace NS_Utilities_vst_rack_qx {

// Walks the widget's tree, children first, and gives every widget that has a font of its own
// (set on it, not inherited) that font with antialiasing switched off, at the pixel size of its
// family when that is one of the product's bitmap fonts. Widgets that inherit their font are
// left alone; nothing for null. The product's font families are added to the application on
// the first call.
void adjustFont(QWidget* widget);

} // namespace NS_Utilities_vst_rack_qx
