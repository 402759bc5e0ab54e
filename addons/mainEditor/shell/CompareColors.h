#pragma once

#include <QColor>

// The colours that cover a page during a compare, both half transparent: white for a mixing
// compare, light blue for a voice compare.
inline const QColor MultiCompareColor{255, 255, 255, 128};
inline const QColor VoiceCompareColor{125, 170, 255, 128};
