#include "utilities/dialogs/NestedLoop.h"

#include "utilities/ThreadFunctions.h"
#include "utilities/dialogs/NestedLoopStack.h"
#include "utilities/dialogs/TModalDialogObserver.h"

#include <QMutexLocker>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace NS_Utilities_vst_rack_qx {

namespace nested_loops {

QRecursiveMutex& mutex() {
    static QRecursiveMutex guard;
    return guard;
}

std::vector<NestedLoop*>& stack() {
    static std::vector<NestedLoop*> loops;
    return loops;
}

std::vector<TModalDialogObserver*>& observers() {
    static std::vector<TModalDialogObserver*> all;
    return all;
}

TModalDialogObserver* ownerOf(const QObject* object) {
    TModalDialogObserver* everything = nullptr;
    for (TModalDialogObserver* observer : observers()) {
        if (!observer->namesObjects()) {
            if (!everything)
                everything = observer;
        } else if (object && observer->owns(object)) {
            return observer;
        }
    }
    return everything;
}

} // namespace nested_loops

NestedLoop::NestedLoop(const QObject* context, Kind kind, QObject* target, End end)
    : m_kind(kind), m_target(target), m_end(std::move(end)) {
    if (!mainThreadRunning())
        return;
    QMutexLocker lock(&nested_loops::mutex());
    m_owner = nested_loops::ownerOf(context);
    m_registered = true;
    nested_loops::stack().push_back(this);
    // An editor that is ending opens nothing more.
    const std::vector<TModalDialogObserver*>& observers = nested_loops::observers();
    m_ended = std::any_of(observers.begin(), observers.end(),
                          [this](const TModalDialogObserver* o) { return o->ends(*this); });
}

NestedLoop::~NestedLoop() {
    if (!m_registered)
        return;
    {
        QMutexLocker lock(&nested_loops::mutex());
        std::vector<NestedLoop*>& loops = nested_loops::stack();
        loops.erase(std::remove(loops.begin(), loops.end(), this), loops.end());
    }
    TModalDialogObserver::loopReturned();
}

void NestedLoop::endNow() {
    if (m_ended)
        return;
    m_ended = true;
    // A person's answer that comes after this (a click already under way) does nothing.
    if (auto* widget = qobject_cast<QWidget*>(m_target.data()))
        widget->setEnabled(false);
    if (m_target && m_end)
        QTimer::singleShot(0, m_target.data(), m_end);
}

namespace {

TModalDialogObserver::Ending endingOf(const QObject* context) {
    if (!context || !mainThreadRunning())
        return TModalDialogObserver::Ending::None;
    QMutexLocker lock(&nested_loops::mutex());
    const TModalDialogObserver* owner = nested_loops::ownerOf(context);
    return owner ? owner->ending() : TModalDialogObserver::Ending::None;
}

} // namespace

bool editorEnding(const QObject* context) {
    return endingOf(context) == TModalDialogObserver::Ending::Editor;
}

bool editorWindowsGoing(const QObject* context) {
    return endingOf(context) != TModalDialogObserver::Ending::None;
}

} // namespace NS_Utilities_vst_rack_qx
