#pragma once

#include <QObject>

#include <functional>
#include <vector>

namespace NS_Utilities_vst_rack_qx {
class NestedLoop;
}

// Lets the editor host find out whether its editor's code still runs a nested loop (a dialog, a
// question, a file dialog, a menu, a drag, a wait for the instrument: every NestedLoop whose
// context is the editor's) or has a modal dialog open, and end them as their Cancel would, so
// that the host goes away only after the editor's code has returned from them.
class TModalDialogObserver : public QObject {
    Q_OBJECT
public:
    // What the host is taking away: nothing, the editor's view (its windows; the editor stays and
    // may open a view again), or the editor itself, for good.
    enum class Ending { None, View, Editor };

    explicit TModalDialogObserver(QObject* parent);
    ~TModalDialogObserver() override;

    // The objects of the editor: a nested loop or a modal widget is the editor's when its
    // context is one of them or lies inside one (by QObject parents). An observer that is given
    // none counts every loop and every modal widget as its editor's.
    void setEditorObjects(std::function<std::vector<const QObject*>()> objects);
    bool namesObjects() const { return bool(m_objects); }
    bool owns(const QObject* object) const;

    // Whether a nested loop of the editor runs, or an application-modal widget of it is
    // active (any one, asked from another thread); any thread may ask.
    bool moreProcessingNeeded() const;

    // The host takes away the view or the editor: the editor's nested loops that this ends
    // (windows for the view, every one for the editor) end as their Cancel would, and new ones
    // do not run, until viewGone (the view only; the editor's end is for good). Qt thread.
    void beginEnding(Ending what);
    // The view's windows are gone: the editor's loops run again.
    void viewGone();
    Ending ending() const { return m_ending; }
    // Whether a loop of that kind of the editor is ended now, or refused before it runs.
    bool ends(const NS_Utilities_vst_rack_qx::NestedLoop& loop) const;

    // Calls then from the event loop once no nested loop of the editor is running any more and
    // no modal widget of it is active (at once, from the event loop, when none is). Dropped with
    // the observer. Qt thread.
    void whenUnwound(std::function<void()> then);

public slots:
    // On the Qt thread, ends the editor's nested loops that its ending state ends (every one
    // while it ends nothing), from the innermost: each is ended as its Cancel would end it at the
    // next turn of the event loop, with every loop inside it. Without such a loop, the active
    // modal widget of the editor that no nested loop runs closes itself as rejected at the next
    // turn (nested ones one per call). Nothing from another thread.
    void cancelAllDialogs();

private:
    friend class NS_Utilities_vst_rack_qx::NestedLoop;

    bool runsLoop() const;
    bool ownsLoop(const NS_Utilities_vst_rack_qx::NestedLoop& loop) const;
    bool ownsModalWidget() const;
    // Posts the waiting calls of every observer whose editor runs no nested loop any more.
    static void loopReturned();
    // Posts this observer's waiting calls once its editor's code has unwound; while only a
    // modal widget that no nested loop runs keeps it, waits for that widget to hide.
    void flushWhenUnwound();
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::function<std::vector<const QObject*>()> m_objects;
    Ending m_ending = Ending::None;
    std::vector<std::function<void()>> m_afterUnwind;
};
