#pragma once

#include "addons/common/ComAddOnBase.h"
#include "addons/mainEditor/shell/MainEditorWindowFwd.h"
#include "utilities/Y_GUID.h"

#include <QPointer>

class IClientServices;
class IMemAPI;
class J5VIMemAPI_vst_rack_qx;

// The main editor add-on: the main window (editor 1) and the eight commands of the host's
// Edit and Help menus (undo, redo, copy, paste, the two compares, MIDI reset, the manual).
class mainEditorAddOn_vst_rack_qx : public ComAddOnBase {
public:
    // 95304B36-33F5-4803-B8D7-8DFFC9E2C22B.
    static const Y_GUID guid;

    mainEditorAddOn_vst_rack_qx() = default;

    // Keeps both (not owned) and forgets the window made before.
    HRESULT GP_initialize(IMemAPI* api, IClientServices* services) override;
    HRESULT GP_terminate() override { return S_OK; }
    HRESULT GP_uiEvent(unsigned) override { return S_OK; }
    // 9, with S_OK.
    int GP_editorCount(int* result) override;
    // A new record for 1..9; null and E_FAIL otherwise.
    TGP_Information* GP_inforamtion(int index, int* result) override;
    // The main window for 1; the commands run and answer null. Null and E_FAIL without client
    // services, with a memory API that is not the device document, or for an index outside
    // 1..9. The commands of the window do nothing (S_OK) while it does not exist.
    QWidget* GP_create(int index, int* result) override;
    // The window's IEditorExtensions_vst_rack_qx side (null for none); S_OK.
    void* GP_extension(QWidget* window, int* result) override;

    MainEditorIEditorExtensions_vst_rack_qx* mainWindow() const;

private:
    ~mainEditorAddOn_vst_rack_qx() override = default;
    bool standalone() const;

    IMemAPI* api = nullptr;
    IClientServices* services = nullptr;
    QPointer<MainEditorIEditorExtensions_vst_rack_qx> window;
};
