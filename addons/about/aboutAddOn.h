#pragma once

#include "addons/common/ComAddOnBase.h"
#include "utilities/Y_GUID.h"

// The about add-on: one editor, "&About" in the Help menu, whose window is the about box.
class aboutAddOn : public ComAddOnBase {
public:
    // B7E68A91-1308-F840-A182-1B9DA8F14BD8, the add-on's and its editor's id.
    static const Y_GUID guid;
    static constexpr const char* kTranslateContext = "aboutAddOn";

    aboutAddOn() = default;

    // Keeps the client services; the box finds the memory API when the host initialises it.
    HRESULT GP_initialize(IMemAPI* api, IClientServices* services) override;
    HRESULT GP_terminate() override { return S_OK; }
    HRESULT GP_uiEvent(unsigned) override { return S_OK; }
    // 1, with S_OK.
    int GP_editorCount(int* result) override;
    // A new record for index 1; null and E_FAIL otherwise.
    TGP_Information* GP_inforamtion(int index, int* result) override;
    // A new box for index 1, a child of the main widget's parent (none without one); null and
    // E_FAIL for any other index.
    QWidget* GP_create(int index, int* result) override;
    // The window's IEditorExtensions_vst_rack_qx side (null for none); S_OK.
    void* GP_extension(QWidget* window, int* result) override;

private:
    ~aboutAddOn() override = default;

    IClientServices* services = nullptr;
};
