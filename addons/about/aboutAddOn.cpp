/*
 * Offers the host a single editor. The record supplies its menu entry, and GP_create builds the
 * window for the same index. GP_initialize has to come first: the services it stores are the
 * source of the window's parent, and without them the box is made with none.
 */
#include "addons/about/aboutAddOn.h"

#include "addons/about/aboutIEditorExtensions.h"

#include <QCoreApplication>

const Y_GUID aboutAddOn::guid(0xB7E68A91, 0x1308, 0xF840, 0xA1, 0x82, 0x1B, 0x9D, 0xA8, 0xF1, 0x4B,
                              0xD8);

namespace {

// Editor indexes start at 1, so 0 is refused just as 2 is.
constexpr int kEditor = 1;
constexpr std::uint16_t kHelpMenu = 500;
constexpr std::uint16_t kAboutItem = 200;

QString translated(const char* text) {
    return QCoreApplication::translate(aboutAddOn::kTranslateContext, text);
}

} // namespace

HRESULT aboutAddOn::GP_initialize(IMemAPI*, IClientServices* clientServices) {
    services = clientServices;
    return S_OK;
}

int aboutAddOn::GP_editorCount(int* result) {
    reportAddOnResult(result, S_OK);
    return 1;
}

TGP_Information* aboutAddOn::GP_inforamtion(int index, int* result) {
    if (index != kEditor) {
        reportAddOnResult(result, E_FAIL);
        return nullptr;
    }
    // The caller owns the record and gives it back through GP_releaseInformation, which deletes
    // it.
    auto* record = new TGP_Information(addOnRecordId(guid));
    record->title = new QString(QStringLiteral("Help"));
    // The separator "[/]" splits the path into menu and entry. It stays outside the translated
    // texts, so a translation can't break the path.
    record->menuPath =
        new QString(translated("&Help") + QStringLiteral("[/]") + translated("&About"));
    record->menuOrder = kHelpMenu;
    record->menuSubOrder = kAboutItem;
    record->flags = kGPReuseWindow;
    reportAddOnResult(result, S_OK);
    return record;
}

QWidget* aboutAddOn::GP_create(int index, int* result) {
    if (index != kEditor) {
        reportAddOnResult(result, E_FAIL);
        return nullptr;
    }
    reportAddOnResult(result, S_OK);
    return new aboutIEditorExtensions(addOnWindowParent(services), services);
}

void* aboutAddOn::GP_extension(QWidget* window, int* result) {
    reportAddOnResult(result, S_OK);
    return editorExtensionOf(window);
}
