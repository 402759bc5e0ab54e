// What the window's commands may do at the moment, and the host menus kept in step with it.
// Every update asks the state again; nothing is cached between passes.
#include "addons/mainEditor/libraries/LibraryVoice.h"
#include "addons/mainEditor/shell/MainEditorCopyPaste.h"
#include "addons/mainEditor/shell/MainEditorShellConstants.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "genericeditor/IClientServices.h"
#include "utilities/DocumentLaunch.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>

using W = MainEditorIEditorExtensions;

namespace {

// isOnline() compares for equality with this, so any other state the memory API reports counts as
// offline.
constexpr int kOnlineValue = 2;

// Edit menu positions of the items this window enables, separators counted.
enum EditItem {
    // The numbers index QMenu::actions(), where a separator is an action too. An entry or
    // separator added to the Edit menu moves every later position, and these must move with it, or
    // the wrong command is enabled.
    kUndoItem = 0,
    kRedoItem = 1,
    kCopyItem = 3,
    kPasteItem = 4,
    kMultiInitializeItem = 6,
    kVoiceInitializeItem = 7,
    kGlobalStoreItem = 9,
    kMultiStoreItem = 10,
    kVoiceStoreItem = 11,
    kMultiCompareItem = 13,
    kVoiceCompareItem = 14,
};
constexpr int kHardwareUtilityItem = 8;

// The result is used as a lookup key, both for CS_menuObject and against an action's text, so it
// has to match the name the menu was given, ampersand included.
QString menuName(const char* text) {
    return QCoreApplication::translate(kMenuContext, text);
}

// Only the presence of the format is tested; the data itself is not read here. The clipboard may
// have no mime data at all, hence the null test.
bool clipboardHoldsPart() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasFormat(QString::fromLatin1(kPartClipboardFormat));
}

} // namespace

// switchOverlay() sets this lock when an overlay comes and clears it when one goes. Without a
// memory API nothing is locked.
bool W::menuLocked() const {
    return api != nullptr && api->MAPI_isLockMenuBar();
}

// In voice mode the part tab is enough, whatever partTabKind holds; otherwise a part itself must
// be the selection on that tab.
bool W::partChosen() const {
    return currentTab == kPartTab && (partTabKind == SelectPart || voiceModeOn);
}

bool W::isOnline() const {
    return api != nullptr &&
           api->MAPI_getIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0, false,
                                 nullptr) == kOnlineValue;
}

// Reads as 0, meaning unedited, without a memory API, so the compare checks need no test of their
// own.
int W::editFlag(short param, int channel) const {
    return api ? api->MAPI_getIndParam(kEditFlagElement, param, static_cast<short>(channel), false,
                                       nullptr)
               : 0;
}

bool W::canFile() const {
    return !libraryShown();
}

bool W::canEdit() const {
    return !libraryShown();
}

bool W::canBulk() const {
    return !libraryShown() && noCompare();
}

// MAPI_canUndoRedo takes true for undo and false for redo, and answers with an HRESULT. S_OK is
// itself zero, so the comparison cannot be shortened to a truth test.
bool W::canUndo() const {
    return api && !libraryShown() && noCompare() && api->MAPI_canUndoRedo(true) == S_OK;
}

bool W::canRedo() const {
    return api && !libraryShown() && noCompare() && api->MAPI_canUndoRedo(false) == S_OK;
}

// Answers for lastArea, the area last worked in. Although const, it moves lastArea to the library
// while the voice panel is open, so asking has a side effect.
bool W::canCopy() const {
    if (!noCompare())
        return false;
    if (libraryShown()) {
        // Of the library panels only the voice panel can copy; with another one shown the answer
        // is no, whatever lastArea says.
        LibraryVoice* panel = openVoicePanel();
        if (panel)
            lastArea = AreaLibrary;
        return panel && panel->canCopy();
    }
    switch (lastArea) {
    case AreaEditor:
        return current && current->canCopy();
    case AreaMixer:
        return !voiceModeOn && currentTab == kPartTab && partTabKind == SelectPart;
    case AreaTree:
        return tree && tree->canCopy();
    default:
        return false;
    }
}

bool W::canPaste() const {
    if (!noCompare())
        return false;
    // Asked before the shown state: it holds while the voice panel slides out too.
    if (LibraryVoice* panel = openVoicePanel()) {
        lastArea = AreaLibrary;
        return panel->canPaste();
    }
    if (libraryShown())
        return false;
    switch (lastArea) {
    case AreaEditor:
        return current && current->canPaste();
    case AreaMixer:
        return !voiceModeOn && currentTab == kPartTab && partTabKind == SelectPart &&
               clipboardHoldsPart();
    case AreaTree:
        return tree && tree->canPaste();
    default:
        return false;
    }
}

// The variant for a screen position: the area under the point decides, not lastArea. Where it
// records that area, a later canCopy() without a position answers for the same place.
bool W::canCopy(const QPoint& globalPos) const {
    if (!noCompare())
        return false;
    const Area area = getArea(globalPos);
    if (area == AreaLibrary) {
        LibraryVoice* panel = openVoicePanel();
        if (panel)
            lastArea = AreaLibrary;
        return panel && panel->canCopy();
    }
    // The point lies outside the panel, but a shown library still blocks the views around it.
    if (libraryShown())
        return false;
    switch (area) {
    case AreaMixer:
        if (voiceModeOn || currentTab != kPartTab || partTabKind != SelectPart)
            return false;
        lastArea = AreaMixer;
        return true;
    case AreaEditor:
        if (!current)
            return false;
        // Recorded before the editor is asked, so the area changes even when the editor has
        // nothing to copy.
        lastArea = AreaEditor;
        return current->canCopy();
    case AreaTree:
        lastArea = AreaTree;
        return tree && tree->canCopy();
    default:
        return false;
    }
}

bool W::canPaste(const QPoint& globalPos) const {
    if (!noCompare())
        return false;
    const Area area = getArea(globalPos);
    if (area == AreaLibrary) {
        const LibraryVoice* panel = openVoicePanel();
        return panel && panel->canPaste();
    }
    if (libraryShown())
        return false;
    switch (area) {
    case AreaMixer:
        return !voiceModeOn && currentTab == kPartTab && partTabKind == SelectPart &&
               clipboardHoldsPart();
    case AreaEditor:
        if (!current)
            return false;
        lastArea = AreaEditor;
        return current->canPaste();
    case AreaTree:
        lastArea = AreaTree;
        return tree && tree->canPaste();
    default:
        return false;
    }
}

bool W::canMultiInitialize() const {
    return !libraryShown() && !voiceModeOn;
}

bool W::canVoiceInitialize() const {
    return !libraryShown() && partChosen();
}

bool W::canGlobalStore() const {
    return !libraryShown() && noCompare() && isOnline();
}

// Inherits the online, library and compare conditions from canGlobalStore(); a change there
// reaches this command too.
bool W::canMultiStore() const {
    return canGlobalStore() && !voiceModeOn;
}

bool W::canVoiceStore() const {
    return !libraryShown() && noCompare() && partChosen();
}

bool W::canMultiCompare() const {
    // A running compare must stay available so that it can be switched off, so this comes before
    // the edit flag and the library test.
    if (multiCompareActive)
        return true;
    return editFlag(kEditFlagAll, 0) != 0 && !libraryShown() && !voiceModeOn;
}

bool W::canVoiceCompare() const {
    if (voiceCompareActive)
        return true;
    // The flag is read for the part under comparison, while the multi compare reads its own flag
    // at channel 0.
    return editFlag(kEditFlagVoice, comparedVoicePart()) != 0 && !libraryShown() && partChosen();
}

void W::updateMenuEnable(bool immed) {
    // A deferred request only restarts the timer and touches no menu; switchOverlay() passes true
    // to have the state applied at once.
    if (!immed) {
        restartMenuTimer();
        return;
    }
    // The bar belongs to the main window around the host's main widget. If there is none, bar
    // stays null and the menus are still updated through the services.
    QMenuBar* bar = nullptr;
    QWidget* main = nullptr;
    if (services && services->CS_mainWidget(&main) == S_OK && main)
        if (auto* host = qobject_cast<QMainWindow*>(main->parentWidget()))
            bar = host->menuBar();
    // While locked, the whole bar is greyed and the entries keep their states. The update
    // switchOverlay() makes after unlocking enables the bar again.
    if (menuLocked()) {
        if (bar)
            bar->setDisabled(true);
        return;
    }
    if (bar)
        bar->setDisabled(false);

    const QString file = menuName("&File");
    // The whole menu goes first, since it overwrites every entry; the single entry follows. With a
    // library shown and the instrument online, File is cleared and then position 8 alone comes
    // back.
    menuEnableChange(file, canFile());
    menuEnableChange(file, kHardwareUtilityItem, isOnline());

    const QString edit = menuName(MenuItemEdit);
    menuEnableChange(edit, canEdit());
    struct Rule {
        int index;
        bool enabled;
    };
    // The compare entries need the memory API: without one the edit flags read as clear.
    const bool mixingCompare = api && canMultiCompare();
    const bool voiceCompare = api && canVoiceCompare();
    // All answers are gathered before the first entry changes. With the voice panel open,
    // canEdit() has cleared the menu, yet Copy at 3 returns if the panel can copy.
    for (const Rule rule :
         {Rule{kUndoItem, canUndo()}, Rule{kRedoItem, canRedo()}, Rule{kCopyItem, canCopy()},
          Rule{kPasteItem, canPaste()}, Rule{kMultiInitializeItem, canMultiInitialize()},
          Rule{kVoiceInitializeItem, canVoiceInitialize()},
          Rule{kGlobalStoreItem, canGlobalStore()}, Rule{kMultiStoreItem, canMultiStore()},
          Rule{kVoiceStoreItem, canVoiceStore()}, Rule{kMultiCompareItem, mixingCompare},
          Rule{kVoiceCompareItem, voiceCompare}})
        menuEnableChange(edit, rule.index, rule.enabled);

    menuEnableChange(menuName("&Bulk"), canBulk());

    QMenu* help = nullptr;
    if (services && services->CS_menuObject(menuName(MenuItemHelp), &help) == S_OK && help)
        for (QAction* item : help->actions())
            if (item->text() == menuName(MenuItemManual))
                item->setEnabled(canShowManual());
}

bool W::canShowManual() const {
    using namespace NS_Utilities_vst_rack_qx;
    return !findHelpDocument(
                helpDocumentFileName(QLatin1String(PluginType) + QLatin1String(ManualFileName)))
                .isEmpty();
}

QAction* W::getMenuAction(const QString& menu, int index) const {
    QMenu* found = nullptr;
    if (services == nullptr || services->CS_menuObject(menu, &found) != S_OK || found == nullptr)
        return nullptr;
    // The index is checked because the host's menu may be shorter than expected; callers get null
    // and leave the menu alone.
    const QList<QAction*> items = found->actions();
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

void W::menuEnableChange(const QString& menu, bool enable) {
    QMenu* found = nullptr;
    if (services && services->CS_menuObject(menu, &found) == S_OK && found)
        menuEnableChange(found, enable);
}

void W::menuEnableChange(const QString& menu, int index, bool enable) {
    QAction* action = getMenuAction(menu, index);
    if (action == nullptr)
        return;
    action->setEnabled(enable);
    QMenu* found = nullptr;
    // Clearing a whole menu also disables its title action, which is a child of the menu. One
    // enabled entry must therefore light the title again, or it could not be reached. services
    // needs no test: getMenuAction() returned an action, so it is set.
    if (enable && services->CS_menuObject(menu, &found) == S_OK && found)
        found->menuAction()->setEnabled(true);
}

void W::menuEnableChange(const QMenu* menu, bool enable) {
    if (menu == nullptr)
        return;
    // Submenus are followed to any depth, so one call switches the whole tree below this menu.
    for (QObject* child : menu->children()) {
        if (auto* sub = qobject_cast<QMenu*>(child))
            menuEnableChange(sub, enable);
        else if (auto* action = qobject_cast<QAction*>(child))
            action->setEnabled(enable);
    }
    // The actions a menu shows need not be its children: the host may own them elsewhere.
    for (QAction* action : menu->actions())
        if (action->menu() == nullptr)
            action->setEnabled(enable);
}
