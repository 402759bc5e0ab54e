/*
 * Offers a key to the focus widget first, then gathers the matching actions from the visible
 * widgets and menu bars of its window, and triggers the match only if it is the sole one. Menu
 * actions are taken whatever their shortcut context, while actions held by other widgets must also
 * suit the focus.
 */
#include "utilities/widgets/WindowShortcuts.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace NS_Utilities_vst_rack_qx {

namespace {

bool reaches(const QAction* action, const QKeySequence& keys) {
    return action->isEnabled() && action->isVisible() && action->shortcuts().contains(keys);
}

// The actions of menu and of its submenus that keys runs.
void menuMatches(const QMenu* menu, const QKeySequence& keys, QList<QAction*>& found) {
    for (QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu()) {
            // A disabled submenu closes off its whole branch, even where the actions inside are
            // enabled themselves.
            if (action->isEnabled())
                menuMatches(sub, keys, found);
        } else if (reaches(action, keys) && !found.contains(action)) {
            found.append(action);
        }
    }
}

// Whether an action of widget, which holds it with context, may run while focus has the focus.
bool inContext(const QWidget* widget, Qt::ShortcutContext context, const QWidget* focus) {
    // For example, an action with WidgetWithChildrenShortcut on a panel runs while a field inside
    // that panel has the focus, but not while a sibling of the panel has it.
    switch (context) {
    case Qt::WidgetShortcut:
        return widget == focus;
    case Qt::WidgetWithChildrenShortcut:
        return widget == focus || widget->isAncestorOf(focus);
    case Qt::WindowShortcut:
    case Qt::ApplicationShortcut:
        return true;
    }
    return false;
}

} // namespace

bool triggerWindowShortcut(QWidget* focus, const QKeySequence& keys) {
    if (focus == nullptr || keys.isEmpty())
        return false;
    const QKeyCombination combination = keys[0];
    QKeyEvent claim(QEvent::ShortcutOverride, combination.key(), combination.keyboardModifiers());
    // A new event starts out accepted, so without this every key would look claimed.
    claim.ignore();
    QCoreApplication::sendEvent(focus, &claim);
    if (claim.isAccepted())
        return false;
    QWidget* window = focus->window();
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    QList<QAction*> found;
    for (const QWidget* widget : std::as_const(widgets)) {
        if (!widget->isVisible())
            continue;
        if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            for (const QAction* title : bar->actions())
                if (title->menu() && title->isEnabled())
                    menuMatches(title->menu(), keys, found);
            // The bar's own actions are menu titles, already followed above.
            continue;
        }
        for (QAction* action : widget->actions())
            if (reaches(action, keys) && inContext(widget, action->shortcutContext(), focus) &&
                !found.contains(action))
                found.append(action);
    }
    if (found.size() != 1)
        return false;
    found.first()->trigger();
    return true;
}

} // namespace NS_Utilities_vst_rack_qx
