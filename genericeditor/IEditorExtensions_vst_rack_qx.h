#pragma once

#include "platform/com/IUnknown.h"

class IGenericEditorPluginInterface;
class IMemAPI;
class QVariant;

// The editor-window interfaces: every editor window an add-on makes is a Qt widget that also
// derives from IEditorExtensions_vst_rack_qx. They have no IUnknown base and are never deleted
// through these interfaces; the order of the operations is the calling contract.
class IPersistPrivateData_vst_rack_qx {
public:
    // Fills state with the window's private state when the layout is saved.
    virtual void ppd_save(QVariant* state) = 0;
    // Hands a saved private state back after the window was reopened.
    virtual void ppd_load(const QVariant* state) = 0;

protected:
    ~IPersistPrivateData_vst_rack_qx() = default;
};

class IEditorExtensionsBase_vst_rack_qx : public IPersistPrivateData_vst_rack_qx {
protected:
    ~IEditorExtensionsBase_vst_rack_qx() = default;
};

class IEditorExtensions_vst_rack_qx : public IEditorExtensionsBase_vst_rack_qx {
public:
    // Called with the memory API after every creation or reuse of the window.
    virtual void EX_postInitialize(IMemAPI* api) = 0;
    // Runs a command editor once; E_NOTIMPL from a window that is no command.
    virtual HRESULT EX_execute() = 0;
    // Delivers the add-on that made the window (no reference added); E_FAIL for a null out or
    // a window that names no add-on.
    virtual HRESULT EX_module(IGenericEditorPluginInterface** out) = 0;

protected:
    ~IEditorExtensions_vst_rack_qx() = default;
};
