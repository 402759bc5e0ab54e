#include "addons/import_store/ImportStoreAddOn.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include <QCoreApplication>

const Y_GUID ImportStoreAddOn::guid(0x8D117233, 0x1EDF, 0xF044, 0x94, 0xAF, 0xC0, 0xDC, 0xE4, 0xC1,
                                    0xCD, 0x2D);

namespace {

constexpr int kEditorCount = 4;
constexpr std::uint16_t kEditMenu = 200;

struct StoreCommand {
    int index;
    const char* item;
    std::uint16_t position;
    std::uint16_t flags;
    HRESULT (J5VIMemAPI_vst_rack_qx::*run)();
};

// The commands of the Edit menu; the first one follows a separator.
constexpr StoreCommand kStoreCommands[] = {
    {ImportStoreAddOn::GlobalStore, "Store Global", 700, kGPReuseWindow | kGPSeparatorBefore,
     &J5VIMemAPI_vst_rack_qx::MAPI_storeSystem},
    {ImportStoreAddOn::MultiStore, "Store Mixing", 800, kGPReuseWindow,
     &J5VIMemAPI_vst_rack_qx::MAPI_storeCurrentMulti},
};

const StoreCommand* storeCommand(int index) {
    for (const StoreCommand& command : kStoreCommands)
        if (command.index == index)
            return &command;
    return nullptr;
}

QString translated(const char* text) {
    return QCoreApplication::translate(ImportStoreAddOn::kTranslateContext, text);
}

// The Import and Store Voice windows, which are not built yet.
bool isWindow(int index) {
    return index == ImportStoreAddOn::Import || index == ImportStoreAddOn::VoiceStore;
}

} // namespace

HRESULT ImportStoreAddOn::GP_initialize(IMemAPI* memApi, IClientServices* clientServices) {
    api = dynamic_cast<J5VIMemAPI_vst_rack_qx*>(memApi);
    services = clientServices;
    return S_OK;
}

int ImportStoreAddOn::GP_editorCount(int* result) {
    reportAddOnResult(result, S_OK);
    return kEditorCount;
}

TGP_Information* ImportStoreAddOn::GP_inforamtion(int index, int* result) {
    const StoreCommand* command = storeCommand(index);
    if (command == nullptr) {
        reportAddOnResult(result, isWindow(index) ? E_NOTIMPL : E_FAIL);
        return nullptr;
    }
    auto* record = new TGP_Information(addOnRecordId(guid));
    record->shortcut = new QKeySequence();
    record->menuPath =
        new QString(translated("&Edit") + QStringLiteral("[/]") + translated(command->item));
    record->menuOrder = kEditMenu;
    record->menuSubOrder = command->position;
    record->flags = command->flags;
    reportAddOnResult(result, S_OK);
    return record;
}

QWidget* ImportStoreAddOn::GP_create(int index, int* result) {
    if (const StoreCommand* command = storeCommand(index)) {
        reportAddOnResult(result, api != nullptr ? (api->*(command->run))() : E_FAIL);
        return nullptr;
    }
    reportAddOnResult(result, isWindow(index) ? E_NOTIMPL : E_FAIL);
    return nullptr;
}

void* ImportStoreAddOn::GP_extension(QWidget* window, int* result) {
    reportAddOnResult(result, S_OK);
    return editorExtensionOf(window);
}
