/*
 * Turns the open editor windows into a stream of layout records and opens them again from it.
 * Saving walks the main widget's children and writes a key, rectangle, private state and window
 * state for visible editors that are not commands. Loading puts those values on savedUiRecords,
 * and a reopen pass on the main thread, called directly or through a posted event, pops them and
 * opens the windows one after another. While the pass runs, restoringUi keeps saves from recording
 * windows and further loads from being read. A pass that starts with no records asks for the
 * default editors instead.
 */
#include "genericeditor/IEditorExtensions_vst_rack_qx.h"
#include "genericeditor/IPrefsQuery.h"
#include "genericeditor/addons/IGenericEditorPluginInterface.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/layout/WindowLayoutStream.h"
#include "genericeditor/ports/TInputOutput.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "memapi/IMemAPI.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"
#include "utilities/ModifierState.h"
#include "utilities/ThreadFunctions.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>

namespace {

void reopen_bridge(QObject* server) {
    if (auto* ui = qobject_cast<CUserInterfaceServer*>(server))
        ui->UI_reopenSavedEditorWindows();
}

// The add-on that made an editor window, when the window is one.
IGenericEditorPluginInterface* moduleOf(QObject* child) {
    auto* extension =
        child->isWidgetType() ? dynamic_cast<IEditorExtensions_vst_rack_qx*>(child) : nullptr;
    IGenericEditorPluginInterface* addOn = nullptr;
    if (extension)
        extension->EX_module(&addOn);
    return addOn;
}

// Whether a key read from a stored layout names one editor: a sub-id of 1 or more and a
// GUID. Only the reopen pass itself asks for every default editor.
bool namesOneEditor(const QString& key) {
    // "3;{guid}" passes; "0;{guid}" and "x;{guid}" fail on the number, and a lone "3" on the count
    // of parts.
    const QStringList parts = key.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    bool number = false;
    return parts.size() >= 2 && parts.at(0).toInt(&number) >= 1 && number &&
           !QUuid(parts.at(1)).isNull();
}

} // namespace

void CUserInterfaceServer::writeLayout(QDataStream& stream) {
    if (!mainWidgetPtr)
        return;
    const QObjectList children = mainWidgetPtr->children();
    for (QObject* child : children) {
        auto* window = qobject_cast<QWidget*>(child);
        IGenericEditorPluginInterface* addOn = window ? moduleOf(child) : nullptr;
        if (!addOn || window->isHidden())
            continue;
        // The map may hold a negative sub-id, so -3 is saved as 3; 0 stands for a window it does
        // not know.
        const int subId = std::abs(subIdByWindow.value(child, 0));
        if (subId == 0)
            continue;
        TGP_Information* info = addOn->GP_inforamtion(subId, nullptr);
        // An add-on that gives no information counts as a command, so its window is not saved.
        const bool command = !info || (info->flags & kGPCommand);
        if (info)
            addOn->GP_releaseInformation(info);
        if (command)
            continue;
        TGP_Information* raw = addOn->GP_rawInformation(subId, nullptr);
        if (!raw)
            continue;
        // The key is built before the release, because the GUID is read out of the add-on's
        // structure.
        const QString key = makeUniqueEdKey(raw->guid, subId);
        addOn->GP_releaseInformation(raw);
        const QWidget* parent = window->parentWidget();
        // The windows walked here are children of the main widget, so the position and the window
        // state are the main widget's; only the size is the window's own.
        const QRect rect(parent ? parent->pos() : QPoint(0, 0), window->size());
        // Stays an invalid variant for a window without private data, so the record still has its
        // four values.
        QVariant state;
        if (auto* persist = dynamic_cast<IPersistPrivateData_vst_rack_qx*>(window))
            persist->ppd_save(&state);
        const int windowState = parent ? static_cast<int>(parent->windowState()) : 0;
        WindowLayoutStream::writeRecord(stream, key, rect, state, windowState);
    }
}

HRESULT CUserInterfaceServer::UI_saveLoadUIstate(bool load, QDataStream& stream) {
    if (!load) {
        // A save during a reopen pass would catch a half-restored set of windows, so it writes
        // just the end mark, which keeps the stream readable.
        if (!restoringUi) {
            lock(true);
            writeLayout(stream);
            lock(false);
        }
        WindowLayoutStream::writeEnd(stream);
        return S_OK;
    }
    if (restoringUi)
        return S_OK;
    const QList<QVariant> values = WindowLayoutStream::readRecords(stream);
    selectMidiPortsFromPreferences();
    lock(true);
    savedUiRecords.clear();
    // Pushed back to front, so that pops give the stream's order: key1, rect1, state1,
    // windowState1, key2 and so on.
    for (auto it = values.crbegin(); it != values.crend(); ++it)
        savedUiRecords.push(*it);
    lock(false);
    UI_triggerSavedUILoading(true);
    return S_OK;
}

void CUserInterfaceServer::selectMidiPortsFromPreferences() {
    TInputOutput* pair = host ? host->inputOutput(0) : nullptr;
    const IPrefsQuery* prefs = host ? host->preferences() : nullptr;
    if (!pair || !prefs)
        return;
    const QUuid chosen[2] = {prefs->getGUID(false), prefs->getGUID(true)};
    pair->selectPorts(chosen, 0);
}

HRESULT CUserInterfaceServer::UI_saveUIState() {
    // The old buffer goes first: a save that is skipped below leaves savedUIState empty rather
    // than outdated.
    delete uiStateBuffer;
    uiStateBuffer = nullptr;
    if (restoringUi || !QCoreApplication::instance() || !memapi())
        return S_OK;
    // Holds must nest, since UI_saveLoadUIstate takes the lock again inside this one.
    lock(true);
    if (mainWidgetPtr) {
        uiStateBuffer = new QBuffer;
        uiStateBuffer->open(QIODevice::WriteOnly);
        QDataStream stream(uiStateBuffer);
        UI_saveLoadUIstate(false, stream);
        uiStateBuffer->close();
    }
    lock(false);
    return S_OK;
}

QByteArray CUserInterfaceServer::savedUIState() const {
    return uiStateBuffer ? uiStateBuffer->data() : QByteArray();
}

void CUserInterfaceServer::clearGUIStatus() {
    // Only an existing layout is replaced. The buffer stays non-empty, so UI_loadUIState still
    // reads it, and the forced pass then finds no records and turns to the default editors.
    if (!uiStateBuffer || uiStateBuffer->size() <= 0)
        return;
    // Opening write-only empties the buffer; four null records read back as a layout without
    // windows.
    uiStateBuffer->open(QIODevice::WriteOnly);
    QDataStream stream(uiStateBuffer);
    for (int i = 0; i < 4; ++i)
        stream << QVariant();
    uiStateBuffer->close();
}

HRESULT CUserInterfaceServer::UI_loadUIState() {
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning())
        return S_OK;
    if (uiStateBuffer && !uiStateBuffer->data().isEmpty()) {
        uiStateBuffer->open(QIODevice::ReadOnly);
        QDataStream stream(uiStateBuffer);
        UI_saveLoadUIstate(true, stream);
        uiStateBuffer->close();
    }
    // After a layout was read, its forced pass has normally run already and this call just clears
    // busy; without one, it starts the pass for a host still on its first open.
    UI_triggerSavedUILoading(false);
    delete uiStateBuffer;
    uiStateBuffer = nullptr;
    return S_OK;
}

bool CUserInterfaceServer::UI_triggerSavedUILoading(bool force) {
    // Sampled before the pass empties the stack: the answer tells whether records were waiting at
    // the time of the call.
    const bool waiting = !savedUiRecords.isEmpty();
    if (!waiting && host && !host->firstOpen && !force) {
        host->busy = false;
        return false;
    }
    const bool onQtThread = NS_Utilities_vst_rack_qx::mainThreadRunning();
    // Off the main thread only the first request posts an event; later ones rely on it until the
    // pass sets the counter back to 0. A call on the main thread runs the pass whatever the count.
    if (reopenRequests.fetch_add(1) != 0 && !onQtThread)
        return waiting;
    if (onQtThread) {
        UI_reopenSavedEditorWindows();
    } else if (QObject* dispatcher = CAppServervst_rack_qx::s_marshallDispatcher) {
        QCoreApplication::postEvent(dispatcher,
                                    new TMarshallEvent_vst_rack_qx(this, &reopen_bridge));
    }
    return waiting;
}

bool CUserInterfaceServer::UI_reopenSavedEditorWindows() {
    if (host)
        host->busy = true;
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning()) {
        if (host)
            host->busy = false;
        return false;
    }
    restoringUi = true;
    // Opening an editor may destroy this server, so self is checked after each opening, and the
    // host pointer is copied to clear busy without touching a member.
    QPointer<CUserInterfaceServer> self(this);
    CompIMPInitialise_vst_rack_qx* const owner = host;
    bool processed = false;
    bool locked = false;
    if (mainWidgetPtr) {
        CAppServervst_rack_qx::PrepareForBusyAction();
        if (host)
            host->firstOpen = false;
        const bool anyWaiting = !savedUiRecords.isEmpty();
        lock(true);
        locked = true;
        while (self && savedUiRecords.size() >= WindowLayoutStream::kValuesPerRecord) {
            // All four values come off before any test can skip the record; otherwise the next key
            // would be read from the wrong place.
            const QString key = savedUiRecords.pop().toString();
            QRect rect = savedUiRecords.pop().toRect();
            const QVariant state = savedUiRecords.pop();
            savedUiRecords.pop();
            processed = true;
            // QRect's bottom is top + height - 1, so equal edges mean a height of 1. With top 20,
            // bottom becomes 119 and the height 100.
            if (rect.top() == rect.bottom())
                rect.setBottom(rect.top() + 99);
            if (!namesOneEditor(key))
                continue;
            // Ends this pass's hold and starts a new one, so that the lock is not kept in one
            // stretch across all windows.
            lock(false);
            lock(true);
            // The showing is deferred so that the private state is loaded before show() below.
            QObject* opened =
                open_any_editor(key, &rect, NS_Utilities_vst_rack_qx::kCommandKey, true);
            if (!self)
                break;
            auto* window = qobject_cast<QWidget*>(opened);
            if (!window)
                continue;
            if (auto* persist = dynamic_cast<IPersistPrivateData_vst_rack_qx*>(window))
                persist->ppd_load(&state);
            lock(false);
            lock(true);
            removeStartupPicture();
            window->show();
        }
        if (self) {
            // Drops what is left of an incomplete record.
            savedUiRecords.clear();
            // anyWaiting was taken before the loop, so a layout whose records were all skipped
            // does not bring up the default editors.
            if (!anyWaiting) {
                open_any_editor(QStringLiteral("0;%1").arg(QUuid().toString()), nullptr, 0, false);
                if (self)
                    removePrecachedWindows();
            }
        }
    }
    if (self) {
        restoringUi = false;
        if (locked)
            lock(false);
        reopenRequests = 0;
        host->doNotifyAboutUIEvent(2);
    }
    if (owner)
        owner->busy = false;
    return processed;
}

// The caller must hold the lock, because one hold is dropped and taken back here. Returns null for
// a key with fewer than two parts, without a host, or when no window came about.
QObject* CUserInterfaceServer::open_any_editor(const QString& key, const QRect* rect,
                                               unsigned modifierFlags, bool deferShow) {
    const QStringList parts = key.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (parts.size() < 2 || !host)
        return nullptr;
    const QUuid guid(parts.at(1));
    const int subId = parts.at(0).toInt();
    QWidget* window = nullptr;
    QPointer<CUserInterfaceServer> self(this);
    host->createEditorByCLSID(modifierFlags, true, guid, subId, &window, this, rect, deferShow);
    // Guarded before the lock is let go: a window destroyed in that gap comes back as null, not as
    // a dangling pointer.
    QPointer<QWidget> guarded(window);
    if (self && memapi()) {
        lock(false);
        lock(true);
    }
    return guarded;
}
