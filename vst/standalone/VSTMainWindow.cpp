/*
 * Feeds the window's input and activation to the plug-in's view through the provider, with keys
 * and wheel converted first. The shortcut only queues an ordinary close, so it too ends in
 * closeEvent, where the provider decides whether the window may go. The handlers test provider_
 * before they use it.
 */
#include "vst/standalone/VSTMainWindow.h"

#include "vst/standalone/KeyConversion.h"
#include "vst/standalone/VSTPlugProvider.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWheelEvent>

namespace VSTW {

VSTMainWindow::VSTMainWindow(Steinberg::Vst::VSTPlugProvider* provider) : provider_(provider) {
    installShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), &VSTMainWindow::closeWindow);
}

void VSTMainWindow::installShortcut(const QKeySequence& keys, void (VSTMainWindow::*slot)()) {
    auto* action = new QAction(this);
    action->setShortcut(keys);
    // Once the editor was clicked its own window has the keys: the shortcut still closes.
    action->setShortcutContext(Qt::ApplicationShortcut);
    connect(action, &QAction::triggered, this, slot);
    // An action answers its shortcut only once it is added to a widget; being the window's child
    // is not enough.
    addAction(action);
}

void VSTMainWindow::closeWindow() {
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void VSTMainWindow::keyPressEvent(QKeyEvent* event) {
    forwardKey(event, true);
}

void VSTMainWindow::keyReleaseEvent(QKeyEvent* event) {
    forwardKey(event, false);
}

// The event is not passed on: the editor has the keys.
void VSTMainWindow::forwardKey(QKeyEvent* event, bool down) {
    Steinberg::char16 character = 0;
    Steinberg::int16 virtualKey = 0;
    Steinberg::int16 modifiers = 0;
    if (!provider_ || !convertQtKeyEventToVSTKeyEvent(event, &character, &virtualKey, &modifiers))
        return;
    // Auto-repeated presses and releases are passed on like the first ones.
    if (down)
        provider_->notifyKeyDown(character, virtualKey, modifiers);
    else
        provider_->notifyKeyUp(character, virtualKey, modifiers);
}

// Only vertical movement counts; a purely horizontal scroll is still forwarded, with distance 0.
void VSTMainWindow::wheelEvent(QWheelEvent* event) {
    // A trackpad reports pixels besides its angle; a wheel only notches.
    if (provider_)
        provider_->notifyWheel(
            wheelDistance(event->angleDelta().y(), !event->pixelDelta().isNull()));
}

// A close event starts out accepted, so the window closes unless it is ignored here. After a
// successful end the view is gone, and later input gets kResultFalse from the provider.
void VSTMainWindow::closeEvent(QCloseEvent* event) {
    if (provider_ && !provider_->terminatePlugin())
        event->ignore();
}

void VSTMainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && provider_)
        provider_->notifyFocus(isActiveWindow());
    QMainWindow::changeEvent(event);
}

} // namespace VSTW
