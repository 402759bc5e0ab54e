/*
 * Holds the reference counting and interface queries of the add-ons, and two window lookups. Once
 * an outer object is set, QueryInterface, AddRef and Release all go to it and the add-on's own
 * count stays as it is; NonDelegatingQueryInterface still answers for the object it is given.
 */
#include "addons/common/ComAddOnBase.h"

#include "genericeditor/IClientServices.h"
#include "genericeditor/IEditorExtensions_vst_rack_qx.h"
#include "utilities/ComFunctions.h"

#include <QWidget>

HRESULT ComAddOnBase::QueryInterface(CFUUIDBytes iid, void** out) {
    if (outer_ != nullptr)
        return outer_->QueryInterface(iid, out);
    return NonDelegatingQueryInterface(this, iid, out);
}

HRESULT ComAddOnBase::NonDelegatingQueryInterface(IUnknown* self, CFUUIDBytes iid, void** out) {
    if (out == nullptr)
        return E_POINTER;
    if (iid == kIUnknownInterfaceID || iid == kIGenericEditorPluginInterfaceID) {
        // The new reference belongs to the caller, who has to release it.
        self->AddRef();
        *out = self;
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

std::uint32_t ComAddOnBase::AddRef() {
    if (outer_ != nullptr)
        return outer_->AddRef();
    // InterlockedExchangeAdd answers the value before the add, so 1 is added again: a count of 1
    // becomes 2 and 2 is returned.
    return static_cast<std::uint32_t>(InterlockedExchangeAdd(&references_, 1) + 1);
}

std::uint32_t ComAddOnBase::Release() {
    if (outer_ != nullptr)
        return outer_->Release();
    // Works on the local result: a second read of references_ could see another thread's change,
    // and after the delete the member is gone.
    const int left = InterlockedExchangeAdd(&references_, -1) - 1;
    if (left == 0) {
        delete this;
        return 0;
    }
    return static_cast<std::uint32_t>(left);
}

HRESULT ComAddOnBase::GP_releaseInformation(TGP_Information* information) {
    if (information == nullptr)
        return E_FAIL;
    delete information;
    return S_OK;
}

QWidget* addOnWindowParent(IClientServices* services) {
    QWidget* main = nullptr;
    if (services == nullptr || services->CS_mainWidget(&main) != S_OK || main == nullptr)
        return nullptr;
    // Null as well when the main widget is itself a top-level window.
    return main->parentWidget();
}

IEditorExtensions_vst_rack_qx* editorExtensionOf(QWidget* window) {
    // A cast across to an unrelated base, which works only when the window's class derives from
    // both.
    return window != nullptr ? dynamic_cast<IEditorExtensions_vst_rack_qx*>(window) : nullptr;
}
