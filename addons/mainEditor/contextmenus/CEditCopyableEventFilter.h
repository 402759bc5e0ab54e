#pragma once

#include "addons/mainEditor/contextmenus/CMainEditorEventFilter.h"

// The menu of a page whose blocks copy and paste (the part arpeggiator): the entries of an
// editor page with copy and paste; a radio button under the mouse is clicked first. Qt class
// name "CEditCopyableEventFilter".
class CEditCopyableEventFilter : public CMainEditorEventFilter {
    Q_OBJECT

public:
    CEditCopyableEventFilter(QWidget* target, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;
};
