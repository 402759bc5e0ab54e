#pragma once

class MainEditorIEditorExtensions;
class QEvent;
class QObject;

// What some filters do before their menu, so that it applies to what the user pointed at.
namespace context_menu {

// A context-menu event for a watched object while no menu of the filter runs.
bool startsMenu(const QObject* watched, const QEvent* event, bool menuOpen);
// Clicks the radio button (and, with orOnOff, the on/off button) that watched is, when the
// target is a main window; with holdScreen the window's screen switch is held first, so the
// click selects without sliding between the mixer and edit screens.
void clickButton(QObject* watched, MainEditorIEditorExtensions* window, bool orOnOff,
                 bool holdScreen);

} // namespace context_menu
