#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/types/VstIVstConnect.h"
#include "console/undo/UndoState.h"
#include "memapi/TMemProxy_vst_rack_qx.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

// What the plug-in side is told about the control the user touches.
enum HostGesture { kGesturePress = 2, kGestureRelease = 3, kGestureMove = 5 };

// A control-click resets the parameter, so its second click must do nothing more.
bool isResetClick(const QMouseEvent& event, const TMemProxy_vst_rack_qx& proxy) {
    return event.button() == Qt::LeftButton && (event.modifiers() & Qt::ControlModifier) &&
           proxy.numDefaultKind() >= 1;
}

} // namespace

void J5VIMemAPI_vst_rack_qx::beginUndoGesture(TMemProxy_vst_rack_qx* proxy) {
    delete m_undo.pendingSnapshot;
    m_undo.pendingSnapshot = save4undo(proxy);
    m_undo.snapshotOwner = proxy;
}

void J5VIMemAPI_vst_rack_qx::recordUndoGesture(TMemProxy_vst_rack_qx* proxy) {
    if (!m_undo.pendingSnapshot || m_undo.snapshotOwner != proxy)
        return;
    QBuffer* now = save4undo(proxy);
    if (!sameRecord(*m_undo.pendingSnapshot, *now)) {
        // The stack owns the snapshot from here on.
        QBuffer* before = m_undo.pendingSnapshot;
        m_undo.pendingSnapshot = nullptr;
        pushUndoObject(before, true, true, false);
    }
    delete now;
}

void J5VIMemAPI_vst_rack_qx::tellHostGesture(TMemProxy_vst_rack_qx& proxy, int gesture) {
    if (!m_vstConnect)
        return;
    int code = E_FAIL;
    const unsigned int id =
        MAPI_getVSTParamID(proxy.element(), proxy.param(), proxy.channel(), &code);
    if (code == S_OK)
        m_vstConnect->keyMouseEventNotification(gesture, id);
}

bool J5VIMemAPI_vst_rack_qx::eventFilter(QObject* watched, QEvent* event) {
    TMemProxy_vst_rack_qx* proxy = watched ? memProxyOf(watched) : nullptr;
    if (!proxy || !event || proxy->disabledUI())
        return false;
    // Qt hands a disabled widget's events to its filters before the widget drops them; a greyed
    // control must not be reset or edited through the filter either.
    if (const auto* widget = qobject_cast<const QWidget*>(watched); widget && !widget->isEnabled())
        return false;
    bool answer = false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::Wheel:
        if (!proxy->isUndoEnable())
            return false;
        if (m_undo.lastKeyTarget != watched) {
            m_undo.lastKeyTarget = watched;
            beginUndoGesture(proxy);
        }
        answer = watched->event(event);
        recordUndoGesture(proxy);
        if (m_qself)
            m_qself->startUndoTimer();
        return answer;
    case QEvent::MouseButtonPress: {
        tellHostGesture(*proxy, kGesturePress);
        m_undo.resnapshot = false;
        if (proxy->isUndoEnable())
            beginUndoGesture(proxy);
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        if (isResetClick(mouse, *proxy)) {
            if (mouse.modifiers() & Qt::ShiftModifier)
                proxy->reset2AltDefaults(0);
            else
                proxy->reset2defaults(0);
            answer = true;
        } else {
            answer = watched->event(event);
        }
        recordUndoGesture(proxy);
        return answer;
    }
    case QEvent::MouseButtonDblClick:
        answer =
            isResetClick(static_cast<const QMouseEvent&>(*event), *proxy) || watched->event(event);
        recordUndoGesture(proxy);
        return answer;
    case QEvent::MouseMove:
        if (static_cast<const QMouseEvent*>(event)->buttons() == Qt::NoButton)
            return false;
        if (m_undo.resnapshot) {
            m_undo.resnapshot = false;
            if (proxy->isUndoEnable())
                beginUndoGesture(proxy);
        }
        return deliverGestureEnd(watched, event, *proxy, kGestureMove);
    case QEvent::MouseButtonRelease:
        return deliverGestureEnd(watched, event, *proxy, kGestureRelease);
    default:
        return false;
    }
}

bool J5VIMemAPI_vst_rack_qx::deliverGestureEnd(QObject* watched, QEvent* event,
                                               TMemProxy_vst_rack_qx& proxy, int gesture) {
    tellHostGesture(proxy, gesture);
    const bool answer = watched->event(event);
    recordUndoGesture(&proxy);
    return answer;
}
