/*
 * Passes Rule::Edit to the base class, which does the rest.
 */
#include "addons/mainEditor/contextmenus/CEditEventFilter.h"

CEditEventFilter::CEditEventFilter(QWidget* target, QObject* parent)
    : CMainEditorEventFilter(target, parent, Rule::Edit) {}
