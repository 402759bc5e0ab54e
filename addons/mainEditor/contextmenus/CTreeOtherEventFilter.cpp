/*
 * Sets up the base filter with the Edit rule and adds no handling.
 */
#include "addons/mainEditor/contextmenus/CTreeOtherEventFilter.h"

CTreeOtherEventFilter::CTreeOtherEventFilter(QWidget* target, QObject* parent)
    : CMainEditorEventFilter(target, parent, Rule::Edit) {}
