#pragma once

#include "addons/mainEditor/contextmenus/CMainEditorEventFilter.h"

// The menu of an editor page inside a tree: no copy, paste or mixing initialise, and only the
// voice commands a selected part has. Qt class name "CEditEventFilter".
class CEditEventFilter : public CMainEditorEventFilter {
    Q_OBJECT

public:
    CEditEventFilter(QWidget* target, QObject* parent);
};
