/*
 * Lets a shown dialog take parts of the editor over and hands them back when it hides. show and
 * hide form a pair guarded by shown: a repeated call returns false and changes nothing. The bits
 * in steps choose the note pause, the keyboard and the end of compare and library. Given a main
 * widget and an API, the menu bar lock and the block on other windows' keys and actions apply
 * whatever the bits.
 */
#include "addons/common/DialogModality.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "genericeditor/IClientServices.h"
#include "genericeditor/IEditorExtensions_vst_rack_qx.h"
#include "utilities/editors/CCustomLineEdit.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QWidget>

QWidget* DialogModality::mainWidgetOf(IClientServices* services) {
    QWidget* main = nullptr;
    if (services == nullptr || services->CS_mainWidget(&main) != S_OK)
        return nullptr;
    return main;
}

// Looks at direct children of the main widget only, and takes those with an editor-window side;
// plain child widgets and the dialog itself are left out.
QList<QWidget*> DialogModality::otherEditorWindows(QWidget* main, const QWidget* dialog) {
    QList<QWidget*> windows;
    for (QObject* child : main->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && widget != dialog &&
            dynamic_cast<IEditorExtensions_vst_rack_qx*>(widget) != nullptr)
            windows.append(widget);
    }
    return windows;
}

bool DialogModality::show(QWidget* dialog, IClientServices* services, J5VIMemAPI_vst_rack_qx* api) {
    if (shown)
        return false;
    shown = true;
    QWidget* main = mainWidgetOf(services);
    if (main != nullptr && api != nullptr) {
        if (steps & PauseNoteInput)
            api->MAPI_stopRecieveNoteOn(true);
        if (steps & TakeKeyboard) {
            dialog->activateWindow();
            dialog->setFocus(Qt::OtherFocusReason);
        } else if (QApplication::focusWidget() != nullptr) {
            // Without TakeKeyboard the dialog takes the focus only from another widget of this
            // application; when none has it, the focus is left where it is.
            dialog->setFocus(Qt::OtherFocusReason);
        }
        for (QWidget* window : otherEditorWindows(main, dialog)) {
            window->installEventFilter(this);
            for (QAction* action : window->actions()) {
                // Only actions disabled here are remembered, so hide doesn't enable one that was
                // off before. An action shared by two windows is already disabled at the second
                // and is listed once.
                if (action->isEnabled()) {
                    action->setEnabled(false);
                    disabledActions.append(action);
                }
            }
        }
        api->MAPI_lockMenuBar(true);
    }
    // Outside the block above, so it needs the API but no main widget.
    if (api != nullptr && (steps & EndCompareAndLibrary)) {
        api->MAPI_cancelCompare();
        api->MAPI_cancelLibrary();
    }
    return true;
}

bool DialogModality::hide(QWidget* dialog, IClientServices* services, J5VIMemAPI_vst_rack_qx* api) {
    // A hide without a show before it must not unlock a menu bar that something else may have
    // locked.
    if (!shown)
        return false;
    shown = false;
    // A field of the dialog being typed into drops its entry, as Escape drops it: the focus the
    // closing dialog takes from it (to the editor below) would otherwise write what was typed.
    auto* field =
        qobject_cast<NS_Utilities_vst_rack_qx::CCustomLineEdit*>(QApplication::focusWidget());
    if (field != nullptr && dialog->isAncestorOf(field))
        field->abandonEntry();
    QWidget* main = mainWidgetOf(services);
    if (main != nullptr && api != nullptr) {
        // The windows are gathered afresh, as some may have opened or gone since show. Removing a
        // filter from a window that never had it does nothing.
        for (QWidget* window : otherEditorWindows(main, dialog))
            window->removeEventFilter(this);
        // Entries are null for actions deleted while the dialog was up, for instance with their
        // window.
        for (const QPointer<QAction>& action : disabledActions)
            if (action)
                action->setEnabled(true);
        disabledActions.clear();
        api->MAPI_hideInformation(nullptr);
        api->MAPI_lockMenuBar(false);
        main->setFocus(Qt::OtherFocusReason);
        if (steps & PauseNoteInput)
            api->MAPI_stopRecieveNoteOn(false);
    }
    return true;
}

// Counts the actions still alive: with three disabled and one of them deleted since, the answer is
// 2.
int DialogModality::disabledActionCount() const {
    int count = 0;
    for (const QPointer<QAction>& action : disabledActions)
        if (action)
            ++count;
    return count;
}

bool DialogModality::eventFilter(QObject* watched, QEvent* event) {
    // Press and release are both swallowed, so a watched window never gets one half of a key
    // stroke.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        return true;
    return QObject::eventFilter(watched, event);
}
