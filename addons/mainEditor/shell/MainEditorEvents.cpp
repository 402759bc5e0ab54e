// The window's reactions to being shown and hidden, its timers, its key filter and the host
// helpers the views call.
#include "addons/mainEditor/shell/MainEditorShellConstants.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/sync/CAutoSyncManager.h"
#include "console/timers/CTimerThread_vst_rack_qx.h"
#include "genericeditor/IClientServices.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "platform/qtoptserver/CForeignWindowWrapper_vst_rack_qx.h"
#include "utilities/NativeViews.h"
#include "utilities/documents/TDocuSaveLoad.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QTimerEvent>

namespace {

QString menuText(const char* text) {
    return QCoreApplication::translate(kMenuContext, text);
}

// These texts live in another translation context than those of menuText, so an item must be
// looked up through the helper that matches its text.
QString voiceMenuText(const char* text) {
    return QCoreApplication::translate(TranslateMenuContext, text);
}

// The item of menu at position guess when it carries one of the texts, else the first item
// that does: the other add-ons' items may be missing or placed otherwise.
QAction* findItem(const QMenu* menu, int guess, std::initializer_list<QString> texts) {
    const QList<QAction*> items = menu->actions();
    auto matches = [&](const QAction* item) {
        return std::find(texts.begin(), texts.end(), item->text()) != texts.end();
    };
    // A guess outside the list, such as position 4 in a menu of 3 items, fails the range test
    // instead of reaching at(), and the scan below decides.
    if (guess >= 0 && guess < items.size() && matches(items.at(guess)))
        return items.at(guess);
    for (QAction* item : items)
        if (matches(item))
            return item;
    return nullptr;
}

} // namespace

// The host finds the menu by its translated title. Without client services, or when the host
// reports anything but S_OK, the result is null, and callers have to skip their menu work.
QMenu* MainEditorIEditorExtensions::editMenu() const {
    QMenu* menu = nullptr;
    if (services == nullptr || services->CS_menuObject(menuText(MenuItemEdit), &menu) != S_OK)
        return nullptr;
    return menu;
}

void MainEditorIEditorExtensions::updateModeMenuItems() {
    const QMenu* menu = editMenu();
    if (menu == nullptr)
        return;
    struct Shown {
        int position;
        const char* text;
    };
    for (const Shown item : {Shown{kMultiInitializePosition, MenuItemMultiInitialize},
                             Shown{kMultiStorePosition, MenuItemMultiStore},
                             Shown{kMultiComparePosition, MenuItemMultiCompare}})
        if (QAction* action = findItem(menu, item.position, {menuText(item.text)}))
            action->setVisible(!voiceModeOn);
    // The item still shows the text of the previous mode, so both texts are searched for. Index 0
    // is the text for voice mode, index 1 the one for multi mode.
    const QString voiceTexts[] = {voiceMenuText(MenuItemVoiceInitializeVoiceMode),
                                  voiceMenuText(MenuItemVoiceInitializeMultiMode)};
    if (QAction* action = findItem(menu, kVoiceInitializePosition, {voiceTexts[0], voiceTexts[1]}))
        action->setText(voiceTexts[voiceModeOn ? 0 : 1]);
}

void MainEditorIEditorExtensions::showEvent(QShowEvent* event) {
    restartMenuTimer();
    if (const QMenu* menu = editMenu()) {
        struct Checked {
            int position;
            const char* text;
            bool on;
        };
        for (const Checked item :
             {Checked{kMultiComparePosition, MenuItemMultiCompare, multiCompareActive},
              Checked{kVoiceComparePosition, MenuItemVoiceCompare, voiceCompareActive}})
            if (QAction* action = findItem(menu, item.position, {menuText(item.text)})) {
                // A QAction shows a check mark only once it is checkable, so this comes before the
                // state is set.
                action->setCheckable(true);
                action->setChecked(item.on);
            }
    }
    if (api) {
        api->MAPI_sendCompareAuditionRequest();
        if (QObject* source = api->MAPI_qself()) {
            // The flag limits the connection and the thread start to the first show that has an
            // API object. Without it each later show would add a further connection, and one
            // time-out would make several calls.
            if (!timerThreadStarted) {
                // The thread emits on its own thread; the queued call runs on the object's.
                connect(timerThread, &CTimerThread::timeOut, source, [source] {
                    QMetaObject::invokeMethod(source, "callOffPreventOpenSyncDialog");
                });
                timerThread->start();
                timerThreadStarted = true;
            }
            // Every show begins a new period of kSyncDialogTimeOutMs (15000 ms). hideEvent calls
            // MAPI_preventOpenSyncDialog(true), and the time-out invokes
            // callOffPreventOpenSyncDialog.
            timerThread->startTimer();
        }
    }
    lower();
    QFrame::showEvent(event);
}

// The event's origin is not tested, so a hide that comes from the window system, such as
// minimising, runs the same steps as hide().
void MainEditorIEditorExtensions::hideEvent(QHideEvent* event) {
    if (multiCompareActive)
        doMultiCompare();
    if (voiceCompareActive)
        doVoiceCompare();
    if (api) {
        if (api->isSyncReady())
            api->MAPI_resetSyncReadyFlagByBulkEnd();
        // The sync-ready flag was dealt with just above, so the second argument tells waitBulk not
        // to change it.
        waitBulk(false, false);
        waitSync(false);
        api->MAPI_preventOpenSyncDialog(true);
    }
    // The lock overlay goes with the hidden window; kept flags would stop the instrument's next
    // report from locking the window again.
    releaseInstrumentLocks();
    dropOverlays();
    if (libraryIn)
        screenShift(false, AreaLibrary);
    QFrame::hideEvent(event);
}

void MainEditorIEditorExtensions::timerEvent(QTimerEvent* event) {
    // QObject timers repeat, so the menu timer is killed on its first tick to act as a single
    // shot. The id is cleared before the menu update, so an id stored during that update would not
    // be overwritten.
    if (event->timerId() == menuTimer) {
        killTimer(menuTimer);
        menuTimer = 0;
        updateMenuEnable(true);
        return;
    }
    if (slideTimer != 0 && event->timerId() == slideTimer) {
        slideTick();
        return;
    }
    QFrame::timerEvent(event);
}

// This runs for each object that has the window as its event filter, whether installed by
// disableKeyEvent or otherwise. Returning true ends the event there; mouse and paint events take
// the default path and still arrive.
bool MainEditorIEditorExtensions::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return true;
    case QEvent::ContextMenu:
        // The covers would pass a right-click on to the window, whose menu offers what the
        // cover is there to hold back.
        if (watched != nullptr && (watched == syncLabel || watched == initialErrorLabel))
            return true;
        return QFrame::eventFilter(watched, event);
    default:
        return QFrame::eventFilter(watched, event);
    }
}

// Qt keeps one entry per filter object, so repeated disabling does not count up and a single
// enabling call undoes it. Enable with the same rectangle: a smaller one leaves the filter on the
// widgets outside it.
void MainEditorIEditorExtensions::disableKeyEvent(QWidget* root, bool disable, const QRect& rect) {
    if (root)
        filterKeys(root, root, disable, rect);
}

void MainEditorIEditorExtensions::filterKeys(QWidget* top, QWidget* widget, bool disable,
                                             const QRect& rect) {
    // Every widget is measured in top's coordinates, so the whole rectangle reaches each
    // nested child, not only its corner.
    const QRect place(widget == top ? QPoint() : widget->mapTo(top, QPoint()), widget->size());
    // A widget has to lie wholly inside. With a rectangle of 200 by 100 at (0, 0), a child at (50,
    // 10) in a panel at (100, 20) starts at (150, 30); if it is 60 wide it ends at x 209 and is
    // left alone.
    if (!rect.isValid() || rect.contains(place)) {
        if (disable)
            widget->installEventFilter(this);
        else
            widget->removeEventFilter(this);
    }
    // The descent does not depend on the test above: a container that reaches over the edge is
    // skipped, yet its children inside the rectangle are still handled.
    const QList<QWidget*> children = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children)
        filterKeys(top, child, disable, rect);
}

// Covers the widgets that exist at the time of the call; children made later need a call of their
// own.
void MainEditorIEditorExtensions::eventFilterInstall(QWidget* widget, QObject* filter) {
    if (!widget)
        return;
    const QList<QWidget*> children = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children)
        eventFilterInstall(child, filter);
    widget->installEventFilter(filter);
}

// The handle is found through the parent of the host's main widget, which must be a
// CForeignWindowWrapper. If a step of that path is missing the result is 0.
long MainEditorIEditorExtensions::getForeignWindowWrapperID() const {
    QWidget* main = nullptr;
    if (services == nullptr || services->CS_mainWidget(&main) != S_OK || main == nullptr)
        return 0;
    if (auto* wrapper = qobject_cast<CForeignWindowWrapper*>(main->parentWidget()))
        return wrapper->nativeView();
    return 0;
}

void MainEditorIEditorExtensions::updateWindowTitle(const QString& filePath) {
    if (!api || api->MAPI_getVSTHostType() != VSTHostType::kHostTypeStandalone)
        return;
    // The path is kept because a change of the edit mark rebuilds the title through
    // showWindowTitle, which is given no path.
    titledPath = filePath;
    showWindowTitle();
}

// Needs a bound memory API, which it uses without a test; updateWindowTitle checks for one first,
// and connectMemApiSignals runs after it is set.
void MainEditorIEditorExtensions::showWindowTitle() {
    // The editor's title without its plug-in word, and without the blank that word leaves.
    const QString title =
        QString::fromLatin1(kEditorTitle).remove(QStringLiteral("VST")).simplified();
    QString name = QFileInfo(titledPath).fileName();
    if (name.isEmpty())
        if (auto* document =
                dynamic_cast<NS_Utilities_vst_rack_qx::TDocuSaveLoad*>(api->MAPI_qself()))
            name = document->DSL_documentName();
    // kNoValue is nonzero as far as this test is concerned, so it is excluded by name and does not
    // count as an edit. An edited "a.x" gives "a.x*", followed by " - " and the title.
    if (documentEdits != nullptr && documentEdits->getValue() != 0 &&
        documentEdits->getValue() != CSimpleNotifier::kNoValue)
        name += QLatin1Char('*');
    NS_Utilities_vst_rack_qx::setWindowTitle(
        getForeignWindowWrapperID(), name.isEmpty() ? title : name + QStringLiteral(" - ") + title);
}

void MainEditorIEditorExtensions::translucentScreenSync() {
    if (!api || api->isSyncReady() || syncWaiting)
        return;
    CAutoSyncManager* manager = api->MAPI_getAutoSyncManager();
    if (manager == nullptr)
        return;
    // The overlay is raised just for a synchronisation that is identifying or running; in another
    // state nothing is connected.
    const CAutoSyncManager::SyncState state = manager->state();
    if (state != CAutoSyncManager::SyncState_Identify &&
        state != CAutoSyncManager::SyncState_Running)
        return;
    // This slot can run many times against the same manager. Qt::UniqueConnection keeps one
    // connection per signal, so progress or an error is not handled twice.
    connect(manager, &CAutoSyncManager::syncProgress, this,
            &MainEditorIEditorExtensions::progressSync, Qt::UniqueConnection);
    connect(manager, &CAutoSyncManager::syncError, this, &MainEditorIEditorExtensions::errorSync,
            Qt::UniqueConnection);
    // An abort goes to completeSync, the slot for a finished run, and not to errorSync.
    connect(manager, &CAutoSyncManager::syncAbort, this, &MainEditorIEditorExtensions::completeSync,
            Qt::UniqueConnection);
    waitSync(true);
}
