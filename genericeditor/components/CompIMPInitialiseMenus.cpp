#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "genericeditor/addons/IGenericEditorPluginInterface.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/menus/TMenuMapInfo.h"
#include "genericeditor/menus/TSlotRouter.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "memapi/IMemAPI.h"
#include "utilities/menus/CMenuStyle.h"
#include "utilities/menus/SetMenuStyle.h"

#include <QMenuBar>
#include <QMutexLocker>
#include <QPixmap>
#include <QRecursiveMutex>

#include <algorithm>

namespace {

constexpr QSize kMenuBarSize(1014, 24);

// One editor record with a menu item, its add-on and its editor index.
struct TInfoPair {
    TGP_Information* info;
    TAddOnDescriptor* descriptor;
    int index;
};

// Menu order, then sub-order, then path; records equal in all three keep their load order.
bool SInfoPairSorter(const TInfoPair& a, const TInfoPair& b) {
    if (a.info->menuOrder != b.info->menuOrder)
        return a.info->menuOrder < b.info->menuOrder;
    if (a.info->menuSubOrder != b.info->menuSubOrder)
        return a.info->menuSubOrder < b.info->menuSubOrder;
    return QString::compare(*a.info->menuPath, *b.info->menuPath) < 0;
}

} // namespace

void CompIMPInitialise_vst_rack_qx::menuBarLook() {
    QMenuBar* bar = uiServer ? uiServer->menuBar() : nullptr;
    if (!bar)
        return;
    NS_Utilities_vst_rack_qx::setMenuStyle(addOns->menuStyle, bar);
    QPalette palette = bar->palette();
    palette.setBrush(QPalette::All, QPalette::Window,
                     QBrush(QPixmap(QStringLiteral(":/img/common/kolq_bak_menu_bar.png"))));
    bar->setPalette(palette);
    bar->setFixedSize(kMenuBarSize);
}

void CompIMPInitialise_vst_rack_qx::createUIElements(CUserInterfaceServer_vst_rack_qx* ui) {
    QMutexLocker lock(mutex);
    initializeAddOnModules(ui);
    if (!addOns)
        return;
    QList<TInfoPair> pairs;
    for (TAddOnDescriptor* descriptor : std::as_const(*addOns)) {
        IGenericEditorPluginInterface* addOn = descriptor->plugIn;
        const int count = addOn->GP_editorCount(nullptr);
        for (int i = 1; i <= count; ++i) {
            TGP_Information* info = addOn->GP_rawInformation(i, nullptr);
            if (!info)
                continue;
            const QByteArray name(info->windowControlName, qstrnlen(info->windowControlName, 8));
            if (!name.isEmpty() && memApi)
                memApi->MAPI_registerWindowControl(name.constData(), info->guid,
                                                   info->windowControlId);
            if (info->menuPath) {
                pairs.append({info, descriptor, i});
                continue;
            }
            descriptor->addOnGuid = info->guid;
            addOn->GP_releaseInformation(info);
        }
    }
    std::stable_sort(pairs.begin(), pairs.end(), SInfoPairSorter);
    for (const TInfoPair& pair : std::as_const(pairs)) {
        const QStringList parts =
            pair.info->menuPath->split(QStringLiteral("[/]"), Qt::SkipEmptyParts);
        if (!parts.isEmpty() && ui) {
            menuBarLook();
            QMenuBar* bar = ui->menuBar();
            const QFont menuFont = bar ? bar->font() : QFont();
            QMenu* previous = nullptr;
            QMenu* deepest = nullptr;
            for (int level = 0; level + 1 < parts.size(); ++level) {
                TMenuMapInfo* record = ui->UI_menuObjectFromID(parts.at(level), pair.info->menuId);
                QMenu* menu = record->menu;
                if (!menu) {
                    deepest = nullptr;
                    break;
                }
                if (!record->inserted) {
                    menu->setFont(menuFont);
                    menu->setStyle(addOns->menuStyle);
                    if (level == 0 && bar)
                        bar->addMenu(menu);
                    else if (previous)
                        previous->addMenu(menu);
                    record->inserted = true;
                }
                previous = menu;
                deepest = menu;
            }
            if (deepest && parts.size() >= 2) {
                if ((pair.info->flags & kGPSeparatorBefore) && !deepest->actions().isEmpty())
                    deepest->addSeparator();
                // A child of its menu, so that the menu takes it along when it goes.
                auto* router =
                    new TSlotRouter(deepest, pair.descriptor, static_cast<quint32>(pair.index));
                QObject::connect(router, &TSlotRouter::trigger_editor_helper, ui,
                                 qOverload<quint32, TAddOnDescriptor*, quint32>(
                                     &CUserInterfaceServer::editor_helper),
                                 Qt::DirectConnection);
                QAction* action = deepest->addAction(parts.last());
                action->setShortcut(pair.info->shortcut ? *pair.info->shortcut : QKeySequence());
                action->setData(pair.info->menuItemId);
                QObject::connect(action, &QAction::triggered, router,
                                 &TSlotRouter::menuActionRouter);
            }
        }
        pair.descriptor->addOnGuid = pair.info->guid;
        pair.descriptor->plugIn->GP_releaseInformation(pair.info);
    }
    if (ui) {
        ui->UI_setupDefaultMenus();
        // The standalone program has no application menu: File > Quit stands in for its Quit.
        if (const auto* device = dynamic_cast<J5VIMemAPI_vst_rack_qx*>(memApi);
            device && device->MAPI_getVSTHostType() == VSTHostType::kHostTypeStandalone)
            ui->UI_setupQuitItem();
    }
    doNotifyAboutUIEvent(0);
}
