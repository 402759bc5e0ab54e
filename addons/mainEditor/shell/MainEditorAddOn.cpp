/*
 * Describes the numbered entries to the host and runs them on request. GP_initialize has to come
 * first, since it keeps the memory API and the client services the other methods use.
 * GP_inforamtion builds an entry's record from the entry table, and GP_create carries out the
 * entry of the same number: entry 1 makes the main window, the rest go to the memory API, the
 * client services or the window made last. That window is held by a QPointer, so a window command
 * that comes after its deletion finds null and does nothing.
 */
#include "addons/mainEditor/shell/MainEditorAddOn.h"

#include "addons/common/EditorRecords.h"
#include "addons/mainEditor/shell/MainEditorEntryTable.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/shell/MainEditorShellConstants.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "genericeditor/IClientServices.h"
#include "utilities/documents/TDocuSaveLoad.h"

const Y_GUID mainEditorAddOn_vst_rack_qx::guid(0x95304B36, 0x33F5, 0x4803, 0xB8, 0xD7, 0x8D, 0xFF,
                                               0xC9, 0xE2, 0xC2, 0x2B);

namespace {

// Entries count from 1, so 0 is refused too. GP_inforamtion relies on this check before it reads
// the table at index - 1.
bool isEntry(int index) {
    return index >= 1 && index <= MainEditorEntries::kCount;
}

} // namespace

HRESULT mainEditorAddOn_vst_rack_qx::GP_initialize(IMemAPI* memApi,
                                                   IClientServices* clientServices) {
    api = memApi;
    services = clientServices;
    window.clear();
    return S_OK;
}

int mainEditorAddOn_vst_rack_qx::GP_editorCount(int* result) {
    reportAddOnResult(result, S_OK);
    return MainEditorEntries::kCount;
}

// The cast of a null or different memory API gives null, so the answer is false until
// GP_initialize has received a device memory API.
bool mainEditorAddOn_vst_rack_qx::standalone() const {
    const auto* device = dynamic_cast<const J5VIMemAPI_vst_rack_qx*>(api);
    return device != nullptr && device->MAPI_getVSTHostType() == VSTHostType::kHostTypeStandalone;
}

TGP_Information* mainEditorAddOn_vst_rack_qx::GP_inforamtion(int index, int* result) {
    if (!isEntry(index)) {
        reportAddOnResult(result, E_FAIL);
        return nullptr;
    }
    QString title = QString::fromLatin1(kEditorTitle);
    if (standalone())
        title.remove(QStringLiteral("VST"));
    TGP_Information* record = newEditorRecord(guid, title);
    const MainEditorEntry& entry = kMainEditorEntryTable[static_cast<std::size_t>(index - 1)];
    // MIDI reset is a command of the standalone host: in a DAW the host resets its own ports.
    const bool offered = index != MainEditorEntries::MidiReset || standalone();
    // An entry without a menu and a MIDI reset that is not offered still answer a record with
    // S_OK. Only the menu item is left out, so the numbers of the entries behind it do not move.
    if (entry.menu == nullptr)
        record->flags |= entry.flags;
    else if (offered)
        setMenuItem(*record, kMenuContext, entry.menu, entry.item, entry.shortcut, entry.group,
                    entry.order, entry.flags);
    reportAddOnResult(result, S_OK);
    return record;
}

QWidget* mainEditorAddOn_vst_rack_qx::GP_create(int index, int* result) {
    // The window binds itself to the device memory API, whose Qt side is the editor document.
    QObject* document = api != nullptr ? api->MAPI_qself() : nullptr;
    // Past this test api is not null either, because a null api leaves document null and the cast
    // fails. The cases below therefore use api and services without asking again.
    if (dynamic_cast<NS_Utilities_vst_rack_qx::TDocuSaveLoad*>(document) == nullptr ||
        services == nullptr || !isEntry(index)) {
        reportAddOnResult(result, E_FAIL);
        return nullptr;
    }
    HRESULT code = S_OK;
    MainEditorIEditorExtensions_vst_rack_qx* shown = window.data();
    switch (static_cast<MainEditorEntries::Index>(index)) {
    case MainEditorEntries::Window: {
        auto* made = new MainEditorIEditorExtensions_vst_rack_qx(false, this, services);
        // Closing deletes the window, and the QPointer set next then turns null by itself.
        made->setAttribute(Qt::WA_DeleteOnClose);
        window = made;
        reportAddOnResult(result, S_OK);
        return made;
    }
    case MainEditorEntries::Undo:
        code = api->MAPI_performUndoRedo(true);
        break;
    case MainEditorEntries::Redo:
        code = api->MAPI_performUndoRedo(false);
        break;
    case MainEditorEntries::Copy:
        if (shown)
            shown->doCopy();
        break;
    case MainEditorEntries::Paste:
        if (shown)
            shown->doPaste();
        break;
    case MainEditorEntries::MultiCompare:
        if (shown)
            shown->doMultiCompare();
        break;
    case MainEditorEntries::VoiceCompare:
        if (shown)
            shown->doVoiceCompare();
        break;
    case MainEditorEntries::MidiReset:
        if (shown)
            shown->doMIDIReset();
        break;
    case MainEditorEntries::Manual:
        code = services->CS_showHelp(QString::fromLatin1(PluginType) +
                                     QString::fromLatin1(ManualFileName));
        break;
    }
    reportAddOnResult(result, code);
    return nullptr;
}

void* mainEditorAddOn_vst_rack_qx::GP_extension(QWidget* widget, int* result) {
    reportAddOnResult(result, S_OK);
    if (widget == nullptr)
        return nullptr;
    // The cast adjusts the address to the interface before the type is lost, so a caller must turn
    // the void pointer back into this same interface type and no other.
    return dynamic_cast<IEditorExtensions_vst_rack_qx*>(widget);
}

MainEditorIEditorExtensions_vst_rack_qx* mainEditorAddOn_vst_rack_qx::mainWindow() const {
    return window.data();
}
