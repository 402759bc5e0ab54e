#pragma once

#include "memapi/TMemProxy_vst_rack_qx.h"

#include <QObject>

class ModelServiceIMemAPI_vst_rack_qx;

// The model service's Qt object (the API's MAPI_qself): it carries the request that moves a
// commit of waiting updates to the Qt thread and the signals of the information panel. It
// lives on the Qt application's thread, also when made on another one. Its Qt class name is
// "ModelServiceQObject".
class ModelServiceQObject : public QObject {
    Q_OBJECT

public:
    explicit ModelServiceQObject(ModelServiceIMemAPI_vst_rack_qx* api);
    ~ModelServiceQObject() override;

    // Moves a model service's Qt object to the thread of the Qt application; other objects are
    // left where they are.
    static void moveToQAppThread(QObject* object);

    ModelServiceIMemAPI_vst_rack_qx* memApi() const { return api; }

signals:
    // Connected to updateCommit through the event queue.
    void updateRequest();
    void showInformation(TMemProxy* proxy);
    void hideInformation(TMemProxy* proxy);
    void hideInformation();

public slots:
    // Delivers the API's waiting updates.
    void updateCommit();

private:
    ModelServiceIMemAPI_vst_rack_qx* api;
};

using ModelServiceQObject_vst_rack_qx = ModelServiceQObject;
