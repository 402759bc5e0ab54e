#pragma once

#include "memapi/TMemProxy_vst_rack_qx.h"
#include "utilities/documents/TDocuSaveLoad.h"

#include <QObject>

class ModelServiceIMemAPI_vst_rack_qx;

// The model service's Qt object (the API's MAPI_qself): it carries the request that moves a
// commit of waiting updates to the Qt thread and the signals of the information panel, and it is
// the model service's document, which holds nothing of its own: every stream hook succeeds and
// writes or reads nothing (the device memory API's Qt object supplies the real document). It
// lives on the Qt application's thread, also when made on another one. Its Qt class name is
// "ModelServiceQObject"; the cast by the name "NS_Utilities::TDocuSaveLoad" answers its
// document part.
class ModelServiceQObject : public QObject, public NS_Utilities_vst_rack_qx::TDocuSaveLoad {
    Q_OBJECT
    Q_INTERFACES(NS_Utilities_vst_rack_qx::TDocuSaveLoad)

public:
    explicit ModelServiceQObject(ModelServiceIMemAPI_vst_rack_qx* api);
    ~ModelServiceQObject() override;

    // Moves a model service's Qt object to the thread of the Qt application; other objects are
    // left where they are.
    static void moveToQAppThread(QObject* object);

    ModelServiceIMemAPI_vst_rack_qx* memApi() const { return api; }

    // "KORAL-RACK QX Editor", also as the host application's name.
    QString DSL_moduleName() const override;
    const char* DSL_hostAppName() const override;
    HRESULT DSL_newSession() override;
    HRESULT DSL_saveViaStream(QDataStream& stream, int kind) override;
    HRESULT DSL_loadViaStream(QDataStream& stream, int kind) override;
    void DSL_eraseCurrentDocument(int kind) override;
    void DSL_updateDocumentStatus(QString& path) override;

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
