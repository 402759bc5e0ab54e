/*
 * Clicks the watched button before the base filter handles the same context-menu event, so the
 * click's effects are in place by then. The protected constructor lets a derived filter keep that
 * order under another rule.
 */
#include "addons/mainEditor/contextmenus/CTreeRadioEventFilter.h"

#include "addons/mainEditor/contextmenus/ContextMenuPreSteps.h"

CTreeRadioEventFilter::CTreeRadioEventFilter(QWidget* target, QObject* parent)
    : CTreeRadioEventFilter(target, parent, Rule::TreeRadio) {}

CTreeRadioEventFilter::CTreeRadioEventFilter(QWidget* target, QObject* parent, Rule rule)
    : CMainEditorEventFilter(target, parent, rule) {}

bool CTreeRadioEventFilter::eventFilter(QObject* watched, QEvent* event) {
    if (context_menu::startsMenu(watched, event, isMenuOpen()))
        context_menu::clickButton(watched, window(), true, true);
    return CMainEditorEventFilter::eventFilter(watched, event);
}
