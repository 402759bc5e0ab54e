#include "genericeditor/menus/TMenuMapInfo.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "memapi/IMemAPI.h"
#include "platform/qtoptserver/CForeignWindowWrapper_vst_rack_qx.h"
#include "utilities/ThreadFunctions.h"
#include "utilities/layers/CLayerHandler.h"
#include "utilities/layers/layerBase_vst_rack_qx.h"

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>

namespace {

constexpr int kWindowsMenuId = 80;
constexpr int kCloseAllItemId = 81;
constexpr int kCloseItemId = 82;

// A menu item inserted before the item at index (at the end past the last), carrying its id.
QAction* insertItem(QMenu* menu, int index, const QString& text, const QKeySequence& shortcut,
                    int id) {
    auto* action = new QAction(text, menu);
    action->setShortcut(shortcut);
    action->setData(id);
    const QList<QAction*> actions = menu->actions();
    menu->insertAction(index < actions.size() ? actions.at(index) : nullptr, action);
    return action;
}

} // namespace

TMenuMapInfo* CUserInterfaceServer::UI_menuObjectFromID(const QString& title, int id) {
    TMenuMapInfo* info = menusByTitle.value(title);
    if (!info) {
        info = new TMenuMapInfo;
        info->menu = new QMenu(title, mainWidgetPtr);
        menusByTitle.insert(title, info);
    }
    info->id = id;
    return info;
}

TMenuMapInfo* CUserInterfaceServer::UI_menuObject(const QString& title) {
    return UI_menuObjectFromID(title, -1);
}

HRESULT CUserInterfaceServer::CS_menuObject(const QString& title, QMenu** out) {
    if (!out)
        return E_FAIL;
    *out = UI_menuObject(title)->menu;
    return *out ? S_OK : E_FAIL;
}

HRESULT CUserInterfaceServer::CS_menuObjectFromID(int id, QMenu** out) {
    if (!out)
        return E_FAIL;
    for (const TMenuMapInfo* info : std::as_const(menusByTitle))
        if (info->id == id) {
            *out = info->menu;
            return *out ? S_OK : E_FAIL;
        }
    return E_FAIL;
}

void CUserInterfaceServer::UI_setupDefaultMenus() {
    QMenu* menu = UI_menuObjectFromID(tr("&Windows"), kWindowsMenuId)->menu;
    if (!menu)
        return;
    const QList<QAction*> actions = menu->actions();
    auto* separator = new QAction(menu);
    separator->setSeparator(true);
    menu->insertAction(actions.isEmpty() ? nullptr : actions.first(), separator);
    QAction* closeAll = insertItem(menu, 0, tr("Close All"),
                                   QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W), kCloseAllItemId);
    connect(closeAll, &QAction::triggered, this,
            qOverload<>(&CUserInterfaceServer::doCloseAllWindows));
    closeAllId = kCloseAllItemId;
    QAction* close =
        insertItem(menu, 0, tr("Close"), QKeySequence(Qt::CTRL | Qt::Key_W), kCloseItemId);
    connect(close, &QAction::triggered, this, qOverload<>(&CUserInterfaceServer::doCloseWindow));
    closeId = kCloseItemId;
    connect(menu, &QMenu::aboutToShow, this, &CUserInterfaceServer::windowsMenuAboutToShow);
}

void CUserInterfaceServer::UI_setupQuitItem() {
    const TMenuMapInfo* file = menusByTitle.value(QStringLiteral("&File"));
    if (!file || !file->menu || !file->inserted)
        return;
    file->menu->addSeparator();
    const QKeySequence keys(Qt::CTRL | Qt::Key_Q);
    // The item names its keys, but the keys belong to one action of the editor's window, which
    // quits whatever has the keyboard there, as Ctrl+W does: a panel that covers the editor
    // greys the menu bar (and may hide the main widget), and an add-on may disable the File menu
    // (the main editor does while a library is open), the item with it. One action holds them,
    // so that no two compete for them.
    QAction* quit = file->menu->addAction(tr("&Quit") + QLatin1Char('\t') +
                                          keys.toString(QKeySequence::NativeText));
    const auto closeProgram = [this] {
        QWidget* main = mainWidgetPtr.data();
        if (auto* wrapper =
                main ? qobject_cast<CForeignWindowWrapper*>(main->parentWidget()) : nullptr)
            wrapper->closeHostWindow();
    };
    connect(quit, &QAction::triggered, this, closeProgram);
    QWidget* window = mainWidgetPtr ? mainWidgetPtr->window() : nullptr;
    if (!window)
        return;
    auto* quitKeys = new QAction(quit);
    quitKeys->setShortcut(keys);
    // The program's own window has the keys while the editor has not been clicked.
    quitKeys->setShortcutContext(Qt::ApplicationShortcut);
    window->addAction(quitKeys);
    connect(quitKeys, &QAction::triggered, this, closeProgram);
}

void CUserInterfaceServer::windowsMenuAboutToShow() {}

void CUserInterfaceServer::layerMenuAboutToShow() {
    QMenu* menu = nullptr;
    if (CS_menuObject(QStringLiteral("&View"), &menu) != S_OK)
        return;
    menu->clear();
    QWidget* window = nullptr;
    if (CS_activeWindow(&window) != S_OK)
        return;
    if (auto* source = dynamic_cast<layerBase_vst_rack_qx*>(window))
        if (CLayerHandler* handler = source->layerHandler())
            handler->populateLayerMenu(menu, source);
}

void CUserInterfaceServer::UI_assignContext(QMenuBar* menuBar, QWidget* main) {
    mainWidgetPtr = main;
    bar = menuBar;
    // Menus made while no main widget existed have no parent to take them along.
    for (const TMenuMapInfo* info : std::as_const(menusByTitle))
        if (info->menu && !info->menu->parent())
            delete info->menu.data();
    qDeleteAll(menusByTitle);
    menusByTitle.clear();
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning())
        return;
    IMemAPI* api = memapi();
    if (!api || api->MAPI_closingDown(false) == S_OK)
        destroyHiddenWindows();
}
