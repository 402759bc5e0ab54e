#pragma once

#include "platform/vst3/abi/IPlugView.h"

class QSettings;
class QWidget;

// The main window's size from the plug-in's view, and its position kept between sessions.
namespace VSTW {

// A view that cannot resize gives a window of exactly its size, fixed, with no maximise button;
// one that can gives the window its size to start from.
void applyViewSize(QWidget& window, const Steinberg::ViewRect& rect, bool viewCanResize);

// Moves the window to the saved position when both coordinates are saved and read as integers;
// true when it moved.
bool restoreWindowPosition(const QSettings& settings, QWidget& window);
void saveWindowPosition(QSettings& settings, const QWidget& window);

} // namespace VSTW
