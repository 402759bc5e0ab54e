#pragma once

#include <QString>

class QWidget;

// A host state the editor refused. A host restores its project's states as it opens the project,
// mostly with no view of the editor open (and a headless host never opens one), when there is no
// window to tell the musician in: the refusal waits for the editor's main window and is reported
// there once, from the event loop; with no window ever shown it is never reported.
class RefusedHostState {
public:
    // A state was refused; main is the editor's main window where one shows now, else null.
    void refused(QWidget* main, const QString& title);
    // The editor's main window shows: a refusal that waits is reported in it.
    void shown(QWidget* main, const QString& title);
    bool waiting() const { return waiting_; }

private:
    bool waiting_ = false;
};
