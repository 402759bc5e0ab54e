#include "utilities/dialogs/TModalDialogObserver.h"

#include "utilities/ThreadFunctions.h"
#include "utilities/dialogs/NestedLoop.h"
#include "utilities/dialogs/NestedLoopStack.h"
#include "utilities/widgets/WidgetFunctions.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMutexLocker>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>

using NS_Utilities_vst_rack_qx::NestedLoop;
namespace nested_loops = NS_Utilities_vst_rack_qx::nested_loops;

TModalDialogObserver::TModalDialogObserver(QObject* parent) : QObject(parent) {
    QMutexLocker lock(&nested_loops::mutex());
    nested_loops::observers().push_back(this);
}

TModalDialogObserver::~TModalDialogObserver() {
    QMutexLocker lock(&nested_loops::mutex());
    std::vector<TModalDialogObserver*>& all = nested_loops::observers();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // Loops still running count as every editor's from now on.
    for (NestedLoop* loop : nested_loops::stack())
        if (loop->m_owner == this)
            loop->m_owner = nullptr;
}

void TModalDialogObserver::setEditorObjects(std::function<std::vector<const QObject*>()> objects) {
    m_objects = std::move(objects);
}

bool TModalDialogObserver::owns(const QObject* object) const {
    if (!m_objects)
        return true;
    if (!object)
        return false;
    const std::vector<const QObject*> objects = m_objects();
    for (const QObject* o = object; o; o = o->parent())
        if (std::find(objects.begin(), objects.end(), o) != objects.end())
            return true;
    return false;
}

bool TModalDialogObserver::ownsLoop(const NestedLoop& loop) const {
    return loop.m_owner == this || loop.m_owner == nullptr;
}

bool TModalDialogObserver::ends(const NestedLoop& loop) const {
    if (m_ending == Ending::None || !ownsLoop(loop))
        return false;
    return m_ending == Ending::Editor || loop.kind() == NestedLoop::Kind::Window;
}

bool TModalDialogObserver::runsLoop() const {
    QMutexLocker lock(&nested_loops::mutex());
    const std::vector<NestedLoop*>& loops = nested_loops::stack();
    return std::any_of(loops.begin(), loops.end(),
                       [this](const NestedLoop* loop) { return ownsLoop(*loop); });
}

bool TModalDialogObserver::ownsModalWidget() const {
    if (!NS_Utilities_vst_rack_qx::isActiveModalWidget())
        return false;
    // Another thread cannot look at the widget's parents: any modal widget counts.
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning())
        return true;
    return owns(QApplication::activeModalWidget());
}

bool TModalDialogObserver::moreProcessingNeeded() const {
    return runsLoop() || ownsModalWidget();
}

void TModalDialogObserver::beginEnding(Ending what) {
    if (static_cast<int>(what) > static_cast<int>(m_ending))
        m_ending = what;
    cancelAllDialogs();
}

void TModalDialogObserver::viewGone() {
    if (m_ending == Ending::View)
        m_ending = Ending::None;
}

void TModalDialogObserver::cancelAllDialogs() {
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning())
        return;
    std::vector<NestedLoop*> ending;
    bool modalRunByLoop = false;
    QWidget* modal = NS_Utilities_vst_rack_qx::isActiveModalWidget()
                         ? QApplication::activeModalWidget()
                         : nullptr;
    {
        QMutexLocker lock(&nested_loops::mutex());
        const std::vector<NestedLoop*>& loops = nested_loops::stack();
        // From the outermost loop this ends: every loop inside it must return first.
        const auto outermost = std::find_if(loops.begin(), loops.end(), [this](NestedLoop* loop) {
            return ownsLoop(*loop) && (m_ending == Ending::None || ends(*loop));
        });
        ending.assign(outermost, loops.end());
        modalRunByLoop = std::any_of(loops.begin(), loops.end(), [modal](NestedLoop* loop) {
            return modal && loop->m_target == modal;
        });
    }
    for (auto loop = ending.rbegin(); loop != ending.rend(); ++loop)
        (*loop)->endNow();
    // A modal widget that no loop of the editor runs (one Qt opens itself, such as a file
    // dialog's warning) closes as rejected, innermost first.
    if (!modal || modalRunByLoop || !owns(modal))
        return;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        QTimer::singleShot(0, dialog, &QDialog::reject);
        return;
    }
    // A modal window that is no dialog has no answer to give: it is closed, so that the host's
    // wait for the dialogs to go ends.
    QTimer::singleShot(0, modal, &QWidget::close);
}

void TModalDialogObserver::whenUnwound(std::function<void()> then) {
    m_afterUnwind.push_back(std::move(then));
    flushWhenUnwound();
}

void TModalDialogObserver::flushWhenUnwound() {
    if (m_afterUnwind.empty() || runsLoop())
        return;
    if (ownsModalWidget()) {
        // A modal widget that Qt or foreign code runs with its own loop: its hiding tells when
        // that loop returns.
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->installEventFilter(this);
        return;
    }
    std::vector<std::function<void()>> due;
    due.swap(m_afterUnwind);
    // From the event loop: the code that ran the loop is still returning now.
    for (std::function<void()>& then : due)
        QTimer::singleShot(0, this, std::move(then));
}

bool TModalDialogObserver::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, &TModalDialogObserver::flushWhenUnwound);
    }
    return QObject::eventFilter(watched, event);
}

void TModalDialogObserver::loopReturned() {
    std::vector<QPointer<TModalDialogObserver>> waiting;
    {
        QMutexLocker lock(&nested_loops::mutex());
        for (TModalDialogObserver* observer : nested_loops::observers())
            if (!observer->m_afterUnwind.empty())
                waiting.emplace_back(observer);
    }
    for (const QPointer<TModalDialogObserver>& observer : waiting)
        if (observer)
            observer->flushWhenUnwound();
}
