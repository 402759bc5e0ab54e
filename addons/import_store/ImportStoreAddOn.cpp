#include "addons/import_store/ImportStoreAddOn.h"

#include "addons/import_store/ImportIEditorExtensions.h"
#include "addons/import_store/StoreVoiceIEditorExtensions.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include <QCoreApplication>

const Y_GUID ImportStoreAddOn::guid(0x8D117233, 0x1EDF, 0xF044, 0x94, 0xAF, 0xC0, 0xDC, 0xE4, 0xC1,
                                    0xCD, 0x2D);

namespace {

constexpr int kEditorCount = 4;
constexpr std::uint16_t kEditMenu = 200;
constexpr std::uint16_t kFileMenu = 100;
constexpr std::uint16_t kImportPosition = 500;
constexpr const char* kImportItem = "&Import...";
constexpr std::uint16_t kVoiceStorePosition = 900;
constexpr const char* kVoiceStoreItem = "&Store Voice...";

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

TGP_Information* menuRecord(const char* menu, std::uint16_t order, const char* item,
                            std::uint16_t position, std::uint16_t flags,
                            const QString& shortcut = QString()) {
    auto* record = new TGP_Information(addOnRecordId(ImportStoreAddOn::guid));
    record->shortcut = new QKeySequence(shortcut);
    record->menuPath = new QString(translated(menu) + QStringLiteral("[/]") + translated(item));
    record->menuOrder = order;
    record->menuSubOrder = position;
    record->flags = flags;
    return record;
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
    if (index == Import) {
        reportAddOnResult(result, S_OK);
        return menuRecord("&File", kFileMenu, kImportItem, kImportPosition,
                          kGPReuseWindow | kGPSeparatorBefore, QStringLiteral("Ctrl+I"));
    }
    if (index == VoiceStore) {
        reportAddOnResult(result, S_OK);
        return menuRecord("&Edit", kEditMenu, kVoiceStoreItem, kVoiceStorePosition, kGPReuseWindow);
    }
    const StoreCommand* command = storeCommand(index);
    if (command == nullptr) {
        reportAddOnResult(result, E_FAIL);
        return nullptr;
    }
    reportAddOnResult(result, S_OK);
    return menuRecord("&Edit", kEditMenu, command->item, command->position, command->flags);
}

QWidget* ImportStoreAddOn::GP_create(int index, int* result) {
    if (const StoreCommand* command = storeCommand(index)) {
        reportAddOnResult(result, api != nullptr ? (api->*(command->run))() : E_FAIL);
        return nullptr;
    }
    if (index == Import) {
        reportAddOnResult(result, S_OK);
        return new ImportIEditorExtensions(addOnWindowParent(services), services);
    }
    if (index == VoiceStore) {
        reportAddOnResult(result, S_OK);
        return new StoreVoiceIEditorExtensions(addOnWindowParent(services), services);
    }
    reportAddOnResult(result, E_FAIL);
    return nullptr;
}

void* ImportStoreAddOn::GP_extension(QWidget* window, int* result) {
    reportAddOnResult(result, S_OK);
    return editorExtensionOf(window);
}
