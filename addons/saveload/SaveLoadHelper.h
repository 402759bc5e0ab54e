#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class IMemAPI;
class J5VIMemAPI_vst_rack_qx;

// One file command in flight. Made on the Qt thread it locks the memory API, so that nothing
// changes the document between the menu command and the action, and runs the command 50 ms
// later, once the menu has closed; it then deletes itself. The lock is given back before the
// command's dialogs open, and on every other way out, the object's destruction included, so a
// helper that never acts (the editor closing within the 50 ms) leaves the API unlocked. Made on
// another thread, or without a device memory API, it does nothing and deletes itself.
class SaveLoadHelper : public QObject {
    Q_OBJECT

public:
    static constexpr int kDelayMs = 50;

    SaveLoadHelper(IMemAPI* api, QWidget* parent, int command);
    ~SaveLoadHelper() override;

    // Whether this helper holds the memory API's lock.
    bool holdsLock() const { return locked; }
    const QTimer& delay() const { return delayTimer; }

public slots:
    // Unlocks, ends compare and library, runs the command from the working folder that the
    // preferences hold, stores the folder the document used and writes the preferences into the
    // user settings.
    void performAction();

private:
    void unlock();
    // Whether the editor went, or is ending, since the command was given.
    bool editorEnded() const;

    J5VIMemAPI_vst_rack_qx* api;
    QPointer<QWidget> parentWidget;
    int command;
    // The document object, which lives as long as the memory API: once it is gone the API and
    // its lock are gone with it.
    QPointer<QObject> document;
    bool hadDocument = false;
    QTimer delayTimer;
    bool locked = false;
};
