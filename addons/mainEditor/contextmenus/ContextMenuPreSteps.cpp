/*
 * Tells whether an event is about to open a filter's menu, and clicks the button that the event
 * was aimed at.
 */
#include "addons/mainEditor/contextmenus/ContextMenuPreSteps.h"

#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"

#include <QEvent>

namespace context_menu {

bool startsMenu(const QObject* watched, const QEvent* event, bool menuOpen) {
    return event->type() == QEvent::ContextMenu && watched != nullptr && !menuOpen;
}

void clickButton(QObject* watched, MainEditorIEditorExtensions* window, bool orOnOff,
                 bool holdScreen) {
    if (window == nullptr)
        return;
    QAbstractButton* button = qobject_cast<CRadioButton*>(watched);
    // An object that neither cast accepts ends the call with the window's flag untouched.
    if (button == nullptr && orOnOff)
        button = qobject_cast<COnOffButton*>(watched);
    if (button == nullptr)
        return;
    // The flag has to go up first: click() emits its signals before it returns, so directly
    // connected slots already run inside that call.
    if (holdScreen)
        window->screenSwitchHeld = true;
    button->click();
}

} // namespace context_menu
