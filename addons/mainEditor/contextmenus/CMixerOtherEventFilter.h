#pragma once

#include "addons/mainEditor/contextmenus/CMainEditorEventFilter.h"

// The menu of the window's and the keyboard panel's areas outside strips and trees: no copy,
// paste or voice commands, no mixing initialise in voice mode. Qt class name
// "CMixerOtherEventFilter".
class CMixerOtherEventFilter : public CMainEditorEventFilter {
    Q_OBJECT

public:
    CMixerOtherEventFilter(QWidget* target, QObject* parent);
};
