#pragma once

#include "platform/vst3/abi/IPlugView.h"

class QPoint;
class QRect;
class QSettings;
class QSize;
class QWidget;

// The main window's size from the plug-in's view, and its position kept between sessions.
namespace VSTW {

// A view that cannot resize gives a window of exactly its size, fixed, with no maximise button;
// one that can gives the window its size to start from.
void applyViewSize(QWidget& window, const Steinberg::ViewRect& rect, bool viewCanResize);

// Places the window inside the available area of a screen that exists: at its saved position
// when both coordinates are saved and read as integers (true then), else centred; the area is
// that of the screen under the saved position, or of the primary screen when none is there.
bool restoreWindowPosition(const QSettings& settings, QWidget& window);
void saveWindowPosition(QSettings& settings, const QWidget& window);

// Where a window of that size wanted at that place lies inside the available area: moved in
// until it lies wholly inside, at the area's top-left in each direction where it is larger.
QPoint placeInside(const QRect& available, const QSize& size, const QPoint& wanted);

} // namespace VSTW
