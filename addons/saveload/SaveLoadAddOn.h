#pragma once

#include "addons/common/ComAddOnBase.h"
#include "utilities/Y_GUID.h"

// The file commands: New, Open..., Save and Save As... in the File menu, carried out on the
// memory API's document. The add-on opens no window: each command runs through a
// SaveLoadHelper shortly after it was chosen.
class SaveLoadAddOn : public ComAddOnBase {
public:
    // 8B1E2D9D-F8FB-344B-8E98-DB7F619DFAEF.
    static const Y_GUID guid;
    static constexpr const char* kTranslateContext = "SaveLoadAddOn";

    SaveLoadAddOn() = default;

    // Keeps both; the records and the commands need them.
    HRESULT GP_initialize(IMemAPI* api, IClientServices* services) override;
    HRESULT GP_terminate() override { return S_OK; }
    HRESULT GP_uiEvent(unsigned) override { return S_OK; }
    // 4, with S_OK.
    int GP_editorCount(int* result) override;
    // A new record for 1..4 (Save has Ctrl+S only in the standalone host); null and E_FAIL
    // otherwise.
    TGP_Information* GP_inforamtion(int index, int* result) override;
    // Starts command index when the memory API has a document and the services are known
    // (S_OK), else does nothing (E_FAIL). Always null: the command has no window.
    QWidget* GP_create(int index, int* result) override;
    // The window's IEditorExtensions_vst_rack_qx side: S_OK when it has one, else null and
    // E_FAIL.
    void* GP_extension(QWidget* window, int* result) override;

private:
    ~SaveLoadAddOn() override = default;

    IMemAPI* api = nullptr;
    IClientServices* services = nullptr;
};
