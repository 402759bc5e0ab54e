#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The root component's guard against re-entrant page and layout work on the Qt thread. Work
// that finds it set is held, and is posted to run one pass after the flag clears (again held
// if the flag is set by then), instead of posting itself over and over while it is set.
class BusyFlag {
public:
    BusyFlag& operator=(bool value) {
        set = value;
        if (!set && !held.empty())
            postHeld();
        return *this;
    }
    operator bool() const { return set; }

    // Runs work once the flag is clear (Qt thread).
    void holdUntilClear(std::function<void()> work) {
        held.push_back(std::move(work));
        if (!set)
            postHeld();
    }
    std::size_t heldCount() const { return held.size(); }

private:
    void postHeld() {
        std::vector<std::function<void()>> work = std::exchange(held, {});
        if (!QCoreApplication::instance())
            return;
        // Calls still queued when the flag's owner goes are dropped with the context.
        if (!context)
            context = std::make_unique<QObject>();
        for (std::function<void()>& call : work)
            QMetaObject::invokeMethod(
                context.get(),
                [this, call = std::move(call)] {
                    if (set)
                        holdUntilClear(call);
                    else
                        call();
                },
                Qt::QueuedConnection);
    }

    bool set = false;
    std::vector<std::function<void()>> held;
    std::unique_ptr<QObject> context;
};
