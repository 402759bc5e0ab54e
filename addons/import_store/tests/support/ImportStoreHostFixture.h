#pragma once

#include "addons/common/tests/support/AddOnHostFixture.h"

#include <QUuid>

namespace addon_test {

inline const QUuid kImportStoreId(QStringLiteral("{8d117233-1edf-f044-94af-c0dce4c1cd2d}"));

inline const QUuid kMainEditorId(QStringLiteral("{95304b36-33f5-4803-b8d7-8dffc9e2c22b}"));

inline AddOnFile importStoreAddOn() {
    return {QStringLiteral(KRQX_IMPORT_STORE_ADDON),
            QStringLiteral("libvst_rack_qx_import_store_addon.so.1")};
}

// The editor host with the import and store add-on loaded, over the simulated instrument.
class ImportStoreHostFixture : public AddOnHostFixture {
protected:
    explicit ImportStoreHostFixture(std::vector<AddOnFile> others = {})
        : AddOnHostFixture(withImportStore(std::move(others))) {}

    // The add-on's window of the index, opened from its menu entry and shown; null when the
    // entry or the window is missing.
    template <class Window> Window* openWindow(int index, const char* menu, const char* item) {
        QAction* action = menuAction(QLatin1String(menu), QLatin1String(item));
        if (action == nullptr)
            return nullptr;
        action->trigger();
        QWidget* window = nullptr;
        ui->CS_isEditorOpened(kImportStoreId, index, &window);
        auto* shown = dynamic_cast<Window*>(window);
        if (shown != nullptr)
            runEventsUntil([&] { return shown->isVisible(); });
        return shown;
    }

private:
    static std::vector<AddOnFile> withImportStore(std::vector<AddOnFile> addOns) {
        addOns.insert(addOns.begin(), importStoreAddOn());
        return addOns;
    }
};

// The main editor's module, whose window lays the please-wait overlay over the host's main
// widget while a bulk moves.
inline AddOnFile mainEditorAddOn() {
    return {QStringLiteral(KRQX_MAIN_EDITOR_ADDON),
            QStringLiteral("libvst_rack_qx_mainEditor_addon.so.1")};
}

} // namespace addon_test
