#pragma once

#include <QObject>

#include <functional>

class QEvent;

// An automatic synchronisation that must ask the musician first but found no editor window to
// ask in: nothing is sent until the editor's main window shows, and then the synchronisation
// dialog is asked for, which asks. While it waits it watches the application's show events
// (the editor's windows are made by the host at any time); afterwards it watches nothing.
class SyncWindowWait : public QObject {
    Q_OBJECT

public:
    // windowShown tells whether the editor's main window is shown now; ask is called once it
    // is. A parent owns the object.
    SyncWindowWait(std::function<bool()> windowShown, std::function<void()> ask, QObject* parent);

    // Starts waiting (again); asks at once, later in the event loop, when the window is shown.
    void wait();
    void drop();
    bool isWaiting() const { return waiting; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void askSoon();

    std::function<bool()> windowShown;
    std::function<void()> ask;
    bool waiting = false;
};
