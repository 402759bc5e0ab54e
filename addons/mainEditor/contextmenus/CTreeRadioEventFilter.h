#pragma once

#include "addons/mainEditor/contextmenus/CMainEditorEventFilter.h"

// The menu of a tree's radio and on/off buttons: the button under the mouse is clicked first,
// with the window's screen switch held, so its selection is made without sliding between the
// mixer and edit screens and the menu shows the entries of the new selection. Qt class name
// "CTreeRadioEventFilter".
class CTreeRadioEventFilter : public CMainEditorEventFilter {
    Q_OBJECT

public:
    CTreeRadioEventFilter(QWidget* target, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    CTreeRadioEventFilter(QWidget* target, QObject* parent, Rule rule);
};
