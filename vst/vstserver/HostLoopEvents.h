#pragma once

#include <cstdint>

// Who runs the editor's Qt events inside a plug-in host, decided once per process by
// observation, never by the host's name. Qt's GLib dispatcher shares the GLib main context of
// the thread it starts on, so a GTK host's loop (Ardour's) runs Qt by itself; another host's loop
// does not, and there the plug-in's timer on the host's run loop runs Qt's pending events. Both
// at once would iterate GLib's context from inside its own dispatch, so exactly one of them does.
// At the first editor window a zero-time Qt timer is posted: if it has fired by the run loop's
// kTicksToDecide-th tick, the host's loop runs Qt; if not, the run-loop timer takes over. Used on
// the host's user-interface thread only (the Qt thread).
class HostLoopEvents {
public:
    enum class Runner { Undecided, HostLoop, RunLoopTimer };
    static constexpr int kTicksToDecide = 3;

    // The process's one instance: Qt's application is the process's too.
    static HostLoopEvents& instance();

    // An editor window was made; the Qt application exists. Posts the probe once.
    void windowMade();
    // One tick of the run-loop timer: runs Qt's pending events when that timer is the runner;
    // false once the host's loop is known to run them.
    bool tick();
    Runner runner() const { return runner_; }

private:
    Runner runner_ = Runner::Undecided;
    bool probePosted_ = false;
    bool probeFired_ = false;
    bool running_ = false;
    int ticks_ = 0;
};
