/*
 * Carries a request to commit waiting updates from the thread that queued them to the thread of
 * the Qt application. The signal updateRequest reaches the slot updateCommit through the event
 * queue, and the slot hands control back to the API, while the document hooks answer success and
 * touch no stream.
 */
#include "modelservice/ModelServiceQObject_vst_rack_qx.h"

#include "modelservice/ModelServiceIMemAPI_vst_rack_qx.h"
#include "utilities/ThreadFunctions.h"

#include <QCoreApplication>

namespace {

constexpr const char* kEditorName = "KORAL-RACK QX Editor";

} // namespace

ModelServiceQObject::ModelServiceQObject(ModelServiceIMemAPI_vst_rack_qx* memApi) : api(memApi) {
    // A Qt object can only be pushed away by its own thread: made elsewhere, it moves itself
    // now, so that its queued commit runs where the views live.
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning())
        moveToQAppThread(this);
    // A queued connection puts the slot off to a later pass of the event loop, even for an emit on
    // the same thread, so the emitting call is never re-entered by the commit.
    connect(this, &ModelServiceQObject::updateRequest, this, &ModelServiceQObject::updateCommit,
            Qt::QueuedConnection);
}

ModelServiceQObject::~ModelServiceQObject() {
    api = nullptr;
}

void ModelServiceQObject::moveToQAppThread(QObject* object) {
    auto* own = qobject_cast<ModelServiceQObject*>(object);
    // Without an application object there is no thread to move to, and the object stays where it
    // was made.
    if (own && QCoreApplication::instance())
        own->moveToThread(QCoreApplication::instance()->thread());
}

void ModelServiceQObject::updateCommit() {
    if (api)
        api->updateCommit();
}

QString ModelServiceQObject::DSL_moduleName() const {
    return QString::fromLatin1(kEditorName);
}

const char* ModelServiceQObject::DSL_hostAppName() const {
    return kEditorName;
}

HRESULT ModelServiceQObject::DSL_newSession() {
    return S_OK;
}

HRESULT ModelServiceQObject::DSL_saveViaStream(QDataStream&, int) {
    return S_OK;
}

HRESULT ModelServiceQObject::DSL_loadViaStream(QDataStream&, int) {
    return S_OK;
}

void ModelServiceQObject::DSL_eraseCurrentDocument(int) {}

void ModelServiceQObject::DSL_updateDocumentStatus(QString&) {}
