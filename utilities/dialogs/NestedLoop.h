#pragma once

#include <QPointer>

#include <functional>

class QObject;
class TModalDialogObserver;

namespace NS_Utilities_vst_rack_qx {

// One nested event loop of the editor's code, from its start to its return: a dialog's or a
// question's exec, a file dialog, a context menu, a drag, a local event loop that waits for the
// instrument, a processEvents. Made on the stack around the loop on the Qt thread, it puts the
// loop on the thread's stack of such loops, where the modal observer of the loop's editor sees
// it: a host that releases the plug-in or removes its view ends the loop as its Cancel would,
// and destroys nothing of the editor until the loop has returned. The code after the loop asks
// ended() (or editorEnding) and, when true, returns without touching the editor, writing,
// sending or showing anything. Made on another thread it registers nothing and never ends.
class NestedLoop {
public:
    // A window that a person answers (a dialog, a question, a file dialog, a menu, a drag) ends
    // when the editor's view goes; a wait (for the instrument, for events) only when the editor
    // itself ends, its windows staying until it has returned.
    enum class Kind { Window, Wait };
    using End = std::function<void()>;

    // context: an object of the editor the loop belongs to (the widget that asks, the document),
    // from which its modal observer is found; a loop without one counts as every editor's.
    // target: what end acts on (the dialog, menu, drag or event loop); end runs only while it
    // lives, from the event loop. A widget target is disabled when the loop is ended, so that an
    // answer given after that does nothing.
    NestedLoop(const QObject* context, Kind kind, QObject* target = nullptr, End end = {});
    ~NestedLoop();
    NestedLoop(const NestedLoop&) = delete;
    NestedLoop& operator=(const NestedLoop&) = delete;

    // The loop's editor ended it while it ran, or was ending before it began (then the loop must
    // not run at all).
    bool ended() const { return m_ended; }
    Kind kind() const { return m_kind; }

private:
    friend class ::TModalDialogObserver;

    void endNow();

    Kind m_kind;
    QPointer<QObject> m_target;
    End m_end;
    // The observer of the editor it belongs to; null when none was found (every editor's).
    TModalDialogObserver* m_owner = nullptr;
    bool m_registered = false;
    bool m_ended = false;
};

// Whether the host ends the editor of that object (it releases the plug-in or quits), so that
// every nested loop of the editor is ended: code that ran a wait, itself or through a call,
// asks before it touches the editor again. False for an object of no editor. Qt thread.
bool editorEnding(const QObject* context);
// Whether the editor's windows go (the host takes its view away, or ends the editor), so that
// its dialogs, questions, menus and drags are ended: code that ran one, itself or through a
// call, asks before it goes on. Qt thread.
bool editorWindowsGoing(const QObject* context);

} // namespace NS_Utilities_vst_rack_qx
