#pragma once

#include <cstdint>

class IEditorExtensions_vst_rack_qx;

#include "genericeditor/addons/IGenericEditorPluginInterface.h"
#include "utilities/Y_GUID.h"

// The COM-style side every editor add-on shares: a reference count changed with atomic adds, an
// optional outer object that the queries and counts go to when the add-on is aggregated, and the
// two interface ids an add-on answers. Made with one reference; the last Release deletes it.
class ComAddOnBase : public IGenericEditorPluginInterface {
public:
    // Forwarded to the outer object when there is one.
    HRESULT QueryInterface(CFUUIDBytes iid, void** out) override;
    std::uint32_t AddRef() override;
    // At 0 the add-on deletes itself and answers 0.
    std::uint32_t Release() override;
    // The records own what they point to.
    HRESULT GP_releaseInformation(TGP_Information* information) override;

    // IUnknown's and the add-on interface's ids: self with one more reference and S_OK;
    // E_NOINTERFACE and null for any other id; E_POINTER for a null out.
    static HRESULT NonDelegatingQueryInterface(IUnknown* self, CFUUIDBytes iid, void** out);

    // The aggregating object (not counted by this one); null for a plain add-on.
    void setOuterObject(IUnknown* outer) { outer_ = outer; }
    int referenceCount() const { return references_; }

protected:
    ComAddOnBase() = default;
    ~ComAddOnBase() override = default;

private:
    int references_ = 1;
    IUnknown* outer_ = nullptr;
};

// The teardown of an add-on class's COM-style pattern, behind its Destroy_ export: deletes
// object when it is an AddOn, whatever its count; nothing for null or another class's object.
template <class AddOn> void destroyAddOn(IGenericEditorPluginInterface* object) {
    if (dynamic_cast<AddOn*>(object) != nullptr)
        delete object;
}

// Writes code where a caller asked for it (the host passes null).
inline void reportAddOnResult(int* result, HRESULT code) {
    if (result != nullptr)
        *result = code;
}

// The id of an add-on's editor records: the class id in its written order, as the host compares
// it byte for byte.
inline QUuid addOnRecordId(const Y_GUID& guid) {
    return QUuid(guid.Data1, guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1], guid.Data4[2],
                 guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
}

// An add-on window's editor-window side; null for a null window or one without it.
IEditorExtensions_vst_rack_qx* editorExtensionOf(QWidget* window);

// The parent of the host's main widget, which the add-ons' windows and dialogs take; null
// without services or a main widget.
QWidget* addOnWindowParent(IClientServices* services);
