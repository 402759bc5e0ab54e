/*
 * Answers a host's requests for editor windows from a constant table: an index is checked, then
 * used to build an information record or to call the window factory stored for it. The object's
 * lifetime follows its own reference count, and the optional result pointers carry the HRESULT
 * beside the returned value.
 */
#include "addons/effects/toolkit/qt/ZlmEffectAddOn.h"

#include "genericeditor/IEditorExtensions_vst_rack_qx.h"
#include "utilities/ComFunctions.h"

namespace {

void report(int* result, HRESULT code) {
    if (result != nullptr) {
        *result = code;
    }
}

} // namespace

HRESULT ZlmEffectAddOn::QueryInterface(CFUUIDBytes iid, void** out) {
    return NonDelegatingQueryInterface(iid, out);
}

HRESULT ZlmEffectAddOn::NonDelegatingQueryInterface(CFUUIDBytes iid, void** out) {
    if (out == nullptr) {
        return E_POINTER;
    }
    if (iid == kIUnknownInterfaceID || iid == kIGenericEditorPluginInterfaceID) {
        // The reference is counted before the pointer is handed out, so the caller owes one
        // Release for a successful query.
        AddRef();
        *out = static_cast<IGenericEditorPluginInterface*>(this);
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

std::uint32_t ZlmEffectAddOn::AddRef() {
    return static_cast<std::uint32_t>(InterlockedExchangeAdd(&references_, 1) + 1);
}

std::uint32_t ZlmEffectAddOn::Release() {
    // The exchange returns the count before the subtraction, hence the extra -1. The local copy is
    // needed because references_ is gone after delete this.
    const int left = InterlockedExchangeAdd(&references_, -1) - 1;
    if (left == 0) {
        delete this;
    }
    return static_cast<std::uint32_t>(left);
}

bool ZlmEffectAddOn::isEditor(int index) const {
    // Indexes are 1-based: with editorCount 3, index 3 reads windows[2], while 0 and 4 are refused
    // before the array is touched.
    return index >= 1 && index <= table_.editorCount && index <= ZlmAddOnTable::kMaxEditors &&
           table_.windows[static_cast<std::size_t>(index - 1)] != nullptr;
}

int ZlmEffectAddOn::GP_editorCount(int* result) {
    report(result, S_OK);
    return table_.editorCount;
}

TGP_Information* ZlmEffectAddOn::GP_inforamtion(int index, int* result) {
    if (!isEditor(index)) {
        report(result, E_FAIL);
        return nullptr;
    }
    const Y_GUID& g = table_.guid;
    auto* record =
        new TGP_Information(QUuid(g.Data1, g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2],
                                  g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]));
    record->title = new QString(QString::fromLatin1(table_.name));
    record->flags = kGPReuseWindow;
    record->reserved = 0;
    report(result, S_OK);
    return record;
}

HRESULT ZlmEffectAddOn::GP_releaseInformation(TGP_Information* information) {
    if (information == nullptr)
        return E_FAIL;
    delete information;
    return S_OK;
}

QWidget* ZlmEffectAddOn::GP_create(int index, int* result) {
    if (!isEditor(index)) {
        report(result, E_FAIL);
        return nullptr;
    }
    QWidget* window = table_.windows[static_cast<std::size_t>(index - 1)](this);
    report(result, S_OK);
    return window;
}

void* ZlmEffectAddOn::GP_extension(QWidget* window, int* result) {
    // This casts across from the widget to its second base, so the returned void* must be cast
    // back to IEditorExtensions_vst_rack_qx, not to QWidget. A null window gives null and E_FAIL.
    auto* extensions = dynamic_cast<IEditorExtensions_vst_rack_qx*>(window);
    report(result, extensions != nullptr ? S_OK : E_FAIL);
    return extensions;
}
