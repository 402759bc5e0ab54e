/*
 * Clicks the button under the mouse before the base class sees an event that starts the menu, so
 * the entries are worked out from the state after the click.
 */
#include "addons/mainEditor/contextmenus/CEditCopyableEventFilter.h"

#include "addons/mainEditor/contextmenus/ContextMenuPreSteps.h"

CEditCopyableEventFilter::CEditCopyableEventFilter(QWidget* target, QObject* parent)
    : CMainEditorEventFilter(target, parent, Rule::EditCopyable) {}

bool CEditCopyableEventFilter::eventFilter(QObject* watched, QEvent* event) {
    if (context_menu::startsMenu(watched, event, isMenuOpen()))
        context_menu::clickButton(watched, window(), false, false);
    return CMainEditorEventFilter::eventFilter(watched, event);
}
