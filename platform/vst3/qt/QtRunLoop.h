#pragma once

#include "platform/vst3/abi/IRunLoop.h"
#include "platform/vst3/base/FObject.h"

#include <QObject>

#include <map>
#include <vector>

class QSocketNotifier;

namespace Steinberg {

// The run loop of a Qt host (the standalone host): a timer is a Qt timer of this object and a
// descriptor a socket notifier, so handlers run on the Qt thread inside the application's own
// event loop. Make, use and release it on that thread. Registration follows SteppedRunLoop's
// rules: a handler is held while registered, has one timer (registering again restarts it) and
// may watch several descriptors; handlers may change registrations from inside their calls.
class QtRunLoop : public QObject, public FObject<IRunLoop> {
public:
    QtRunLoop();
    ~QtRunLoop() override;

    tresult registerEventHandler(IEventHandler* handler, int fd) override;
    tresult unregisterEventHandler(IEventHandler* handler) override;
    tresult registerTimer(ITimerHandler* handler, uint64 milliseconds) override;
    tresult unregisterTimer(ITimerHandler* handler) override;

    // The Qt timer of a registered handler, 0 without one; its interval in milliseconds, -1.
    int timerId(ITimerHandler* handler) const;
    int timerInterval(ITimerHandler* handler) const;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct Timer {
        IPtr<ITimerHandler> handler;
        int interval;
    };
    struct Watch {
        IPtr<IEventHandler> handler;
        int fd;
        // A child of the loop; let go with deleteLater, since a handler may unregister from
        // inside the notifier's own signal.
        QSocketNotifier* notifier;
    };

    void descriptorReady(QSocketNotifier* notifier);

    std::map<int, Timer> timers_;
    std::vector<Watch> watches_;
};

} // namespace Steinberg
