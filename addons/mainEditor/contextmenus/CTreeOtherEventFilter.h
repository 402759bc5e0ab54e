#pragma once

#include "addons/mainEditor/contextmenus/CMainEditorEventFilter.h"

// The menu of a tree's and the tree-and-info pane's own area: the entries of an editor page.
// Qt class name "CTreeOtherEventFilter".
class CTreeOtherEventFilter : public CMainEditorEventFilter {
    Q_OBJECT

public:
    CTreeOtherEventFilter(QWidget* target, QObject* parent);
};
