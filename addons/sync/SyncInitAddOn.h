#pragma once

#include "addons/common/ComAddOnBase.h"
#include "addons/common/DialogStateKeeper.h"
#include "addons/sync/datasync/BulkDialog.h"
#include "addons/sync/init/InitMixing.h"
#include "addons/sync/init/InitPart.h"
#include "utilities/Y_GUID.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class J5VIMemAPI_vst_rack_qx;

// The synchronisation and setup add-on: its seven editor records (menu entries, shortcuts and
// orders), and the dialog windows, of which at most one is open at a time: opening any of them
// closes the one opened before.
class SyncInitAddOn : public ComAddOnBase, public DialogStateKeeper {
public:
    // E3D8C25A-D22E-4F31-BC92-EB36645B1D80, the id the memory API opens editor 7 by.
    static const Y_GUID guid;
    static constexpr const char* kTranslateContext = "SyncInitAddOn";

    SyncInitAddOn() = default;

    // Keeps the device memory API (null for another kind) and the client services.
    HRESULT GP_initialize(IMemAPI* api, IClientServices* services) override;
    HRESULT GP_terminate() override { return S_OK; }
    HRESULT GP_uiEvent(unsigned) override { return S_OK; }
    // 7, with S_OK.
    int GP_editorCount(int* result) override;
    // A new record for 1..7; null and E_FAIL otherwise.
    TGP_Information* GP_inforamtion(int index, int* result) override;
    // Closes the window made last, then builds the dialog of the index. An index outside 1..7
    // answers null and E_FAIL.
    QWidget* GP_create(int index, int* result) override;
    // The window's IEditorExtensions_vst_rack_qx side (null for none); S_OK.
    void* GP_extension(QWidget* window, int* result) override;

    // Keeps the choices of a dialog that keeps them between openings, from its window.
    void saveState(IEditorExtensions_vst_rack_qx* window) override;

    QWidget* lastWindow() const { return last.data(); }
    J5VIMemAPI_vst_rack_qx* memApi() const { return api; }

private:
    ~SyncInitAddOn() override = default;

    IClientServices* services = nullptr;
    QPointer<QWidget> last;
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    std::optional<InitMixing::KeepState> mixingState;
    std::optional<InitPart::KeepState> partState;
    // The Data Sync choices since the last GP_initialize; none before its first window closed.
    std::optional<BulkDialog::KeepState> bulkKept;
};
