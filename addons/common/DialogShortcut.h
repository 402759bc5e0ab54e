#pragma once

#include <QAction>
#include <QKeySequence>
#include <QWidget>

// Adds one keyboard shortcut to a dialog: an action of the dialog (so it is never among the
// actions a modal dialog disables in other windows) that runs slot on the dialog. Each call adds
// one more action. A slot's result (QWidget::close gives one) is dropped.
template <class Dialog, class Receiver, class Result>
QAction* installShortcut(Dialog* dialog, const QString& key, Result (Receiver::*slot)()) {
    auto* action = new QAction(dialog);
    action->setShortcut(QKeySequence(key));
    QObject::connect(action, &QAction::triggered, dialog, [dialog, slot] { (dialog->*slot)(); });
    dialog->addAction(action);
    return action;
}

// Points the dialog's Escape key at slot: the dialog's earlier Escape actions are taken off it
// (and deleted once control returns to the event loop, since one of them may be the action that
// is running now) and one new action is installed.
template <class Dialog, class Receiver>
QAction* reinstallEscape(Dialog* dialog, void (Receiver::*slot)()) {
    const QKeySequence escape(Qt::Key_Escape);
    for (QAction* action : dialog->actions())
        if (action->shortcut() == escape) {
            dialog->removeAction(action);
            action->deleteLater();
        }
    return installShortcut(dialog, QStringLiteral("Escape"), slot);
}
