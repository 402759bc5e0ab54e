#pragma once

#include "addons/common/tests/support/AddOnHostFixture.h"

#include <QUuid>

namespace addon_test {

inline const QUuid kImportStoreId(QStringLiteral("{8d117233-1edf-f044-94af-c0dce4c1cd2d}"));

// The editor host with the import and store add-on loaded, over the simulated instrument.
class ImportStoreHostFixture : public AddOnHostFixture {
protected:
    ImportStoreHostFixture()
        : AddOnHostFixture({{QStringLiteral(KRQX_IMPORT_STORE_ADDON),
                             QStringLiteral("libvst_rack_qx_import_store_addon.so.1")}}) {}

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
};

} // namespace addon_test
