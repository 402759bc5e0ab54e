#pragma once

#include <QTest>
#include <QWidget>

namespace sync_test {

// Presses a key as the user does: shortcuts answer only keys that reach the active window.
inline bool pressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* window = target->window();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    QTest::keyClick(target, key, modifiers);
    return true;
}

} // namespace sync_test
