/*
 * Carries Activate, Move and removeUI to the Qt thread as records. Each marshall function passes
 * its object to runRecord, which makes the call on the page, stores the status, releases the wait
 * condition and schedules the record's deletion. The deferred Show uses no record: it is an event
 * posted straight to the dispatcher with the page's wrapper object.
 */
#include "genericeditor/page/PageRecords.h"

#include "genericeditor/page/CompIPropertyPage_vst_rack_qx.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"

#include <QCoreApplication>

PageCallRecord::PageCallRecord(CompIPropertyPage_vst_rack_qx* page, void** view,
                               const tagRECT* area)
    : TSimpleMarshaller(static_cast<IPropertyPage_vst_rack_qx*>(page)), parentView(view) {
    // The rectangle is copied because the caller's may be gone when the record runs; a null area
    // leaves rect empty and reaches the page as null again.
    if (area)
        rect = *area;
}

// Mirrors the constructor's cast: target was set by way of IPropertyPage_vst_rack_qx, so the
// downcast passes through that same base.
CompIPropertyPage_vst_rack_qx* PageCallRecord::page() const {
    return static_cast<CompIPropertyPage_vst_rack_qx*>(
        static_cast<IPropertyPage_vst_rack_qx*>(target));
}

namespace {

template <class Call> void runRecord(QObject* object, Call call) {
    auto* record = qobject_cast<PageCallRecord*>(object);
    if (!record)
        return;
    record->status = call(*record);
    // The status must be stored before this, or a waiting caller could read it too early.
    record->releaseWaitCondition();
    record->deleteLater();
}

} // namespace

void IPropertyPage_Activate_params_vst_rack_qx::marshall(QObject* object) {
    runRecord(object, [](PageCallRecord& r) {
        return r.page()->Activate(r.parentView, r.rect ? &*r.rect : nullptr, false);
    });
}

void IPropertyPage_Move_params_vst_rack_qx::marshall(QObject* object) {
    runRecord(object,
              [](PageCallRecord& r) { return r.page()->Move(r.rect ? &*r.rect : nullptr); });
}

void IPropertyPage_removeUI_params_vst_rack_qx::marshall(QObject* object) {
    runRecord(object, [](PageCallRecord& r) {
        r.page()->removeUI();
        return S_OK;
    });
}

namespace PageRecords {

// Without a dispatcher the show is dropped silently.
void postDeferredShow(QObject* pageObject) {
    if (!CAppServervst_rack_qx::s_marshallDispatcher)
        return;
    QCoreApplication::postEvent(CAppServervst_rack_qx::s_marshallDispatcher,
                                new TMarshallEvent_vst_rack_qx(pageObject, [](QObject* object) {
                                    if (auto* wrapper =
                                            qobject_cast<CompIPropertyPageObjectWrapper*>(object))
                                        wrapper->page->Show(5);
                                }));
}

} // namespace PageRecords
