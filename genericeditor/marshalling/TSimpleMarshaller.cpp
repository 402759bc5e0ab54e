#include "genericeditor/marshalling/TSimpleMarshaller.h"

#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"
#include "utilities/ThreadFunctions.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

TSimpleMarshaller::TSimpleMarshaller(IUnknown* called) : target(called) {
    if (target)
        target->AddRef();
}

TSimpleMarshaller::~TSimpleMarshaller() {
    if (target)
        target->Release();
}

HRESULT TSimpleMarshaller::statusCode(bool noWait) {
    if (NS_Utilities_vst_rack_qx::mainThreadRunning())
        return E_FAIL;
    if (!noWait) {
        const QDeadlineTimer deadline(60000);
        while (!hasRun() && !deadline.hasExpired())
            QThread::msleep(10);
        return hasRun() ? status : S_OK;
    }
    return hasRun() ? status : S_OK;
}

void TSimpleMarshaller::post(TSimpleMarshaller* record, void (*marshall)(QObject*)) {
    if (!CAppServervst_rack_qx::s_marshallDispatcher) {
        delete record;
        return;
    }
    // A record made on another thread would belong to it, and its deleteLater after the call
    // would wait for that thread's event loop, which may never run (or the thread has ended):
    // it belongs to the thread that runs the call.
    record->moveToThread(CAppServervst_rack_qx::s_marshallDispatcher->thread());
    QCoreApplication::postEvent(CAppServervst_rack_qx::s_marshallDispatcher,
                                (new TMarshallEvent_vst_rack_qx(record, marshall))->owningTarget());
}
