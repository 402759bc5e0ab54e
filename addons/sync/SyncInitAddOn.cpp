/*
 * Serves the add-on's editors by index: it describes them as menu records from kSyncEditorTable
 * and builds their windows. GP_initialize comes first, since it stores the API and services that
 * the other methods use. Three of the dialogs get a pointer to this object and hand themselves
 * back through saveState; the choices stored then are loaded into the next window of the same kind
 * that GP_create builds.
 */
#include "addons/sync/SyncInitAddOn.h"

#include "addons/common/EditorRecords.h"
#include "addons/common/SyncInitIEditorExtensions.h"
#include "addons/sync/Setup.h"
#include "addons/sync/SyncEditorTable.h"
#include "addons/sync/hardware/Utility.h"
#include "addons/sync/syncdialog/SyncDialog.h"
#include "addons/sync/vsti/SetupVSTi.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "genericeditor/IClientServices.h"

const Y_GUID SyncInitAddOn::guid(0xE3D8C25A, 0xD22E, 0x4F31, 0xBC, 0x92, 0xEB, 0x36, 0x64, 0x5B,
                                 0x1D, 0x80);

namespace {

// Indexes count from 1 and the table from 0, so this check must precede any index - 1: an index of
// 0 would wrap to a huge std::size_t.
bool isEditor(int index) {
    return index >= 1 && index <= SyncEditors::kCount;
}

} // namespace

HRESULT SyncInitAddOn::GP_initialize(IMemAPI* memApi, IClientServices* clientServices) {
    // A null result is accepted and still answers S_OK; it only makes GP_inforamtion leave out the
    // VSTi entry.
    api = dynamic_cast<J5VIMemAPI_vst_rack_qx*>(memApi);
    services = clientServices;
    // A new session starts every dialog from its defaults.
    mixingState.reset();
    partState.reset();
    bulkKept.reset();
    return S_OK;
}

int SyncInitAddOn::GP_editorCount(int* result) {
    reportAddOnResult(result, S_OK);
    return SyncEditors::kCount;
}

TGP_Information* SyncInitAddOn::GP_inforamtion(int index, int* result) {
    if (!isEditor(index)) {
        reportAddOnResult(result, E_FAIL);
        return nullptr;
    }
    TGP_Information* record = newEditorRecord(guid, QStringLiteral("SyncInit"));
    record->reserved = 0;
    const SyncEditorEntry& entry = kSyncEditorTable[static_cast<std::size_t>(index - 1)];
    // The VSTi setup assigns a DAW's audio inputs: no other host has them.
    const bool offered =
        index != SyncEditors::SetupVSTi ||
        (api != nullptr && api->MAPI_getVSTHostType() == VSTHostType::kHostTypeDAW);
    // A record without a menu item is still returned with S_OK. The host test affects the menu
    // only: GP_create builds index 5 in any host.
    if (entry.menu != nullptr && offered)
        setMenuItem(*record, kTranslateContext, entry.menu, entry.item, entry.shortcut,
                    entry.groupOrder, entry.itemOrder, entry.flags);
    reportAddOnResult(result, S_OK);
    return record;
}

QWidget* SyncInitAddOn::GP_create(int index, int* result) {
    // The QPointer turns null once its window is destroyed, so a stale window is never touched.
    // Closing comes before the index check, so an invalid index closes the open window too.
    if (last)
        last->close();
    if (!isEditor(index)) {
        reportAddOnResult(result, E_FAIL);
        return nullptr;
    }
    QWidget* parent = nullptr;
    QWidget* main = nullptr;
    // The new window becomes a sibling of the main widget, not its child. If any step fails,
    // parent stays null and the dialog is built without one.
    if (services != nullptr && services->CS_mainWidget(&main) == S_OK && main != nullptr)
        parent = main->parentWidget();
    QWidget* window = nullptr;
    switch (index) {
    case SyncEditors::InitMixing: {
        auto* dialog = new SyncInitIEditorExtensions<InitMixing>(parent, services, this);
        // Empty until a dialog of this kind has handed over its choices, and again after
        // GP_initialize; the dialog then keeps its own defaults.
        if (mixingState)
            dialog->loadState(*mixingState);
        window = dialog;
        break;
    }
    case SyncEditors::InitPart: {
        auto* dialog = new SyncInitIEditorExtensions<InitPart>(parent, services, this);
        if (partState)
            dialog->loadState(*partState);
        window = dialog;
        break;
    }
    case SyncEditors::Setup:
        window = new SyncInitIEditorExtensions<Setup>(parent, services);
        break;
    case SyncEditors::SetupVSTi:
        window = new SyncInitIEditorExtensions<SetupVSTi>(parent, services);
        break;
    case SyncEditors::Utility:
        window = new SyncInitIEditorExtensions<Utility_vst_rack_qx>(parent, services);
        break;
    case SyncEditors::DataSync: {
        auto* bulk = new SyncInitIEditorExtensions<BulkDialog>(parent, services, this);
        if (bulkKept)
            bulk->loadState(*bulkKept);
        window = bulk;
        break;
    }
    case SyncEditors::SyncDialog:
        window = new SyncInitIEditorExtensions<SyncDialog_vst_rack_qx>(parent, services);
        break;
    default:
        break;
    }
    // Each index from 1 to 7 has a case above, so this answers for an editor added to kCount
    // without one.
    if (window == nullptr) {
        reportAddOnResult(result, E_NOTIMPL);
        return nullptr;
    }
    last = window;
    reportAddOnResult(result, S_OK);
    return window;
}

void SyncInitAddOn::saveState(IEditorExtensions_vst_rack_qx* window) {
    // The wrapper hands itself over from its destructor, while the dialog part still exists.
    if (auto* mixing = dynamic_cast<InitMixing*>(window)) {
        // emplace discards the earlier choices and returns a fresh KeepState for the dialog to
        // fill. A window of another kind, or null, fails all three casts and changes nothing.
        mixing->saveState(mixingState.emplace());
    } else if (auto* part = dynamic_cast<InitPart*>(window)) {
        part->saveState(partState.emplace());
    } else if (auto* bulk = dynamic_cast<SyncInitIEditorExtensions<BulkDialog>*>(window)) {
        bulk->saveState(bulkKept.emplace());
    }
}

void* SyncInitAddOn::GP_extension(QWidget* window, int* result) {
    reportAddOnResult(result, S_OK);
    if (window == nullptr)
        return nullptr;
    // The caller gets the address of the interface part, which can differ from the widget's, so
    // the void pointer must be cast back to exactly this type. A window without the interface
    // gives null, still with S_OK.
    return dynamic_cast<IEditorExtensions_vst_rack_qx*>(window);
}
