#include "modelservice/ModelServiceQObject_vst_rack_qx.h"

#include "modelservice/ModelServiceIMemAPI_vst_rack_qx.h"
#include "utilities/ThreadFunctions.h"

#include <QCoreApplication>

ModelServiceQObject::ModelServiceQObject(ModelServiceIMemAPI_vst_rack_qx* memApi) : api(memApi) {
    // A Qt object can only be pushed away by its own thread: made elsewhere, it moves itself
    // now, so that its queued commit runs where the views live.
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning())
        moveToQAppThread(this);
    connect(this, &ModelServiceQObject::updateRequest, this, &ModelServiceQObject::updateCommit,
            Qt::QueuedConnection);
}

ModelServiceQObject::~ModelServiceQObject() {
    api = nullptr;
}

void ModelServiceQObject::moveToQAppThread(QObject* object) {
    auto* own = qobject_cast<ModelServiceQObject*>(object);
    if (own && QCoreApplication::instance())
        own->moveToThread(QCoreApplication::instance()->thread());
}

void ModelServiceQObject::updateCommit() {
    if (api)
        api->updateCommit();
}
