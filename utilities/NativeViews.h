#pragma once

#include <QString>

class QWidget;

// A native view is passed as an integer holding its window-system id (an X11 window id).
namespace NS_Utilities_vst_rack_qx {

// Repaints at once the editor's widget with that native id, or the editor windows embedded
// into that native view; nothing for 0 or off the Qt thread.
void flushScreen(long view);

// Gives the window that holds the editor's widget with that native id the title; false for 0,
// for an id that is none of the editor's widgets, or off the Qt thread.
bool setWindowTitle(long view, const QString& title);

// Answers the widget: no window-system limit needs testing here.
QWidget* checkForSystemLimit(QWidget* widget, const char* name, bool);

} // namespace NS_Utilities_vst_rack_qx
