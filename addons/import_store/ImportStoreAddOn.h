#pragma once

#include "addons/common/ComAddOnBase.h"
#include "utilities/Y_GUID.h"

class J5VIMemAPI_vst_rack_qx;

// The import and store add-on. Of its four editors, the two store commands of the Edit menu run
// at once and open no window: Store Global has the instrument store its system settings, Store
// Mixing the current mixing. Store Voice opens the window that stores the selected part's voice
// into a user-bank slot, Import (File menu) the window that brings voices from files into the
// user banks.
class ImportStoreAddOn : public ComAddOnBase {
public:
    // 8D117233-1EDF-F044-94AF-C0DCE4C1CD2D.
    static const Y_GUID guid;
    static constexpr const char* kTranslateContext = "ImportStoreAddOn";

    enum Editor : int { Import = 1, GlobalStore = 2, MultiStore = 3, VoiceStore = 4 };

    ImportStoreAddOn() = default;

    // Keeps the client services and the device memory API (null for another kind).
    HRESULT GP_initialize(IMemAPI* api, IClientServices* services) override;
    HRESULT GP_terminate() override { return S_OK; }
    HRESULT GP_uiEvent(unsigned) override { return S_OK; }
    // 4, with S_OK.
    int GP_editorCount(int* result) override;
    // A new record for the four menu entries; null and E_FAIL outside 1..4.
    TGP_Information* GP_inforamtion(int index, int* result) override;
    // The store commands run and answer null with their result (E_FAIL without a device memory
    // API); Import and Store Voice answer their new window; other indexes null and E_FAIL.
    QWidget* GP_create(int index, int* result) override;
    // The window's IEditorExtensions_vst_rack_qx side (null for none); S_OK.
    void* GP_extension(QWidget* window, int* result) override;

private:
    ~ImportStoreAddOn() override = default;

    IClientServices* services = nullptr;
    J5VIMemAPI_vst_rack_qx* api = nullptr;
};
