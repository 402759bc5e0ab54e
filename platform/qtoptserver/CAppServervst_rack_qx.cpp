/*
 * Keeps one reference-counted server whose dispatcher object receives posted calls and runs them
 * on the Qt thread. Instance and release must be paired; both work under one mutex, which is also
 * held while the server is built or destroyed.
 */
#include "platform/qtoptserver/CAppServervst_rack_qx.h"

#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>

QObject* CAppServervst_rack_qx::s_marshallDispatcher = nullptr;

namespace {

class MarshallDispatcher : public QObject {
public:
    // Calls running now; a call may end the server, which must not delete the dispatcher
    // under its own feet.
    int running = 0;

protected:
    bool event(QEvent* e) override {
        if (e->type() != TMarshallEvent_vst_rack_qx::marshallType())
            return QObject::event(e);
        // A count rather than a flag: a call that runs an event loop may receive another, giving
        // 2.
        ++running;
        static_cast<TMarshallEvent_vst_rack_qx*>(e)->invoke();
        --running;
        return true;
    }
};

QMutex g_serverMutex;
CAppServervst_rack_qx* g_server = nullptr;

} // namespace

CAppServervst_rack_qx::CAppServervst_rack_qx() {
    auto* dispatcher = new MarshallDispatcher;
    // The calls must run on the Qt thread, whichever thread starts the server.
    if (const QCoreApplication* application = QCoreApplication::instance())
        dispatcher->moveToThread(application->thread());
    s_marshallDispatcher = dispatcher;
}

CAppServervst_rack_qx::~CAppServervst_rack_qx() {
    auto* dispatcher = static_cast<MarshallDispatcher*>(s_marshallDispatcher);
    s_marshallDispatcher = nullptr;
    // The thread is tested first, so running is read only on the dispatcher's own thread.
    // Otherwise the deletion is queued, and calls posted before it can still run.
    if (dispatcher->thread() == QThread::currentThread() && dispatcher->running == 0)
        delete dispatcher;
    else
        dispatcher->deleteLater();
}

CAppServervst_rack_qx* CAppServervst_rack_qx::Instance(void*) {
    QMutexLocker lock(&g_serverMutex);
    if (!g_server)
        g_server = new CAppServervst_rack_qx;
    ++g_server->users;
    return g_server;
}

void CAppServervst_rack_qx::release() {
    QMutexLocker lock(&g_serverMutex);
    // Two Instance calls need two releases: users goes 2, 1, 0, and only at 0 is g_server cleared,
    // so that the next Instance builds a new server.
    if (--users > 0)
        return;
    g_server = nullptr;
    delete this;
}

void CAppServervst_rack_qx::PrepareForBusyAction() {
    const QCoreApplication* application = QCoreApplication::instance();
    // The null receiver covers all objects of this thread, but only UpdateRequest events go out;
    // input and marshalled calls stay queued.
    if (application && QThread::currentThread() == application->thread())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

int CAppServervst_rack_qx::usageCount() const {
    QMutexLocker lock(&g_serverMutex);
    return users;
}
