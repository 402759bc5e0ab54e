#include "addons/saveload/SaveLoadAddOn.h"

#include "addons/saveload/SaveLoadCommands.h"
#include "addons/saveload/SaveLoadHelper.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "genericeditor/IEditorExtensions_vst_rack_qx.h"
#include "utilities/documents/TDocuSaveLoad.h"

#include <QCoreApplication>

const Y_GUID SaveLoadAddOn::guid(0x8B1E2D9D, 0xF8FB, 0x344B, 0x8E, 0x98, 0xDB, 0x7F, 0x61, 0x9D,
                                 0xFA, 0xEF);

namespace {

using namespace SaveLoadCommands;

QString translated(const char* text) {
    return QCoreApplication::translate(SaveLoadAddOn::kTranslateContext, text);
}

bool isCommand(int index) {
    return index >= 1 && index <= kCount;
}

} // namespace

HRESULT SaveLoadAddOn::GP_initialize(IMemAPI* memApi, IClientServices* clientServices) {
    api = memApi;
    services = clientServices;
    return S_OK;
}

int SaveLoadAddOn::GP_editorCount(int* result) {
    reportAddOnResult(result, S_OK);
    return kCount;
}

TGP_Information* SaveLoadAddOn::GP_inforamtion(int index, int* result) {
    if (!isCommand(index)) {
        reportAddOnResult(result, E_FAIL);
        return nullptr;
    }
    const Entry& entry = kEntries[static_cast<std::size_t>(index - 1)];
    auto* record = new TGP_Information(addOnRecordId(guid));
    record->title = new QString(QStringLiteral("SaveLoad Actions"));
    record->menuPath =
        new QString(translated(kMenu) + QStringLiteral("[/]") + translated(entry.item));
    // A plug-in host keeps Ctrl+S for its own project.
    const auto* device = dynamic_cast<J5VIMemAPI_vst_rack_qx*>(api);
    const bool standalone =
        device != nullptr && device->MAPI_getVSTHostType() == VSTHostType::kHostTypeStandalone;
    if (entry.shortcut != nullptr && (index != Save || standalone))
        record->shortcut = new QKeySequence(QString::fromLatin1(entry.shortcut));
    record->menuOrder = kFileMenu;
    record->menuSubOrder = entry.position;
    // The command takes the memory API's lock itself: the host must not hold it meanwhile.
    record->flags = kGPReuseWindow | kGPNoLock;
    reportAddOnResult(result, S_OK);
    return record;
}

QWidget* SaveLoadAddOn::GP_create(int index, int* result) {
    QObject* document = api != nullptr ? api->MAPI_qself() : nullptr;
    const bool runs = isCommand(index) && services != nullptr &&
                      qobject_cast<NS_Utilities_vst_rack_qx::TDocuSaveLoad*>(document) != nullptr;
    if (!runs) {
        reportAddOnResult(result, E_FAIL);
        return nullptr;
    }
    new SaveLoadHelper(api, addOnWindowParent(services), index);
    reportAddOnResult(result, S_OK);
    return nullptr;
}

void* SaveLoadAddOn::GP_extension(QWidget* window, int* result) {
    IEditorExtensions_vst_rack_qx* extension = editorExtensionOf(window);
    reportAddOnResult(result, extension != nullptr ? S_OK : E_FAIL);
    return extension;
}
