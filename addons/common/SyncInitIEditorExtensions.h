#pragma once

#include "addons/common/DialogModality.h"
#include "addons/common/DialogStateKeeper.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "genericeditor/IEditorExtensions_vst_rack_qx.h"

#include <QLayout>

class IClientServices;

// Makes a dialog class T an editor window of the host. T is a QFrame built as a plain child
// widget of the parent it is given, declares a pure memapi() and has initialize() (once the
// memory API is known) and terminate() (when it hides). While shown the dialog is modal over the
// editor (DialogModality); a hide for any reason ends and closes it, and the host deletes the
// closed window. A keeper, where given, receives the dialog's choices when the window is deleted.
// A dialog class that declares kModalSteps chooses the extra steps of its modality; the others
// get the synchronisation dialogs' ones.
template <class T>
class SyncInitIEditorExtensions : public T, public IEditorExtensions_vst_rack_qx {
public:
    SyncInitIEditorExtensions(QWidget* parent, IClientServices* services,
                              DialogStateKeeper* keeper = nullptr)
        : T(parent), services(services), keeper(keeper) {}
    ~SyncInitIEditorExtensions() override {
        if (keeper != nullptr)
            keeper->saveState(this);
    }

    J5VIMemAPI_vst_rack_qx* memapi() override { return api; }

    // The dialogs keep nothing in the host's saved window state.
    void ppd_save(QVariant*) override {}
    void ppd_load(const QVariant*) override {}

    // The host hands the API after every creation and every reuse of the window: the dialog is
    // initialised and bound once, so a reuse never builds its panels a second time.
    void EX_postInitialize(IMemAPI* memApi) override {
        if (initialized)
            return;
        initialized = true;
        this->setFixedSize(this->size());
        if (QLayout* layout = this->layout())
            layout->setSizeConstraint(QLayout::SetFixedSize);
        api = dynamic_cast<J5VIMemAPI_vst_rack_qx*>(memApi);
        T::initialize();
        if (api != nullptr)
            api->MAPI_assignServer(this, -1, -1, -1);
    }
    HRESULT EX_execute() override { return E_NOTIMPL; }
    // The window does not name its add-on.
    HRESULT EX_module(IGenericEditorPluginInterface** out) override {
        if (out != nullptr)
            *out = nullptr;
        return E_FAIL;
    }

    const DialogModality& modality() const { return modal; }

protected:
    void showEvent(QShowEvent* event) override {
        T::showEvent(event);
        modal.show(this, services, api);
    }
    void hideEvent(QHideEvent* event) override {
        T::hideEvent(event);
        if (!modal.hide(this, services, api))
            return;
        T::terminate();
        this->close();
    }

private:
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    IClientServices* services;
    DialogStateKeeper* keeper;
    static constexpr unsigned modalSteps() {
        if constexpr (requires { T::kModalSteps; })
            return T::kModalSteps;
        else
            return DialogModality::kSyncDialogSteps;
    }

    DialogModality modal{modalSteps()};
    bool initialized = false;
};
