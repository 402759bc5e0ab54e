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
