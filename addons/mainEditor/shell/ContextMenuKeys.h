#pragma once

#include <QKeySequence>
#include <QRegularExpression>
#include <QString>

// Context menus name Delete where the keyboard's key is Backspace: an entry's shortcut text
// loses every "Delete" and gains "Backspace" before it becomes a key sequence.
inline const QRegularExpression regEx{QStringLiteral("Delete")};
inline const QString bs = QStringLiteral("Backspace");

inline QKeySequence contextMenuShortcut(QString text) {
    if (text.contains(regEx)) {
        text.remove(regEx);
        text += bs;
    }
    return QKeySequence(text);
}
