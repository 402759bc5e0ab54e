#pragma once

#include "addons/sync/syncdialog/SyncDialog.h"
#include "addons/sync/tests/support/SyncHostFixture.h"
#include "console/maps/EditorValues.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/sync/CAutoSyncManager.h"
#include "console/tests/support/HostPortPair.h"
#include "console/tests/support/SyncRounds.h"

#include <QAction>
#include <QTimer>

#include <tuple>

namespace sync_test {

using SyncWindow = SyncInitIEditorExtensions<SyncDialog_vst_rack_qx>;

// The editor host over the simulated instrument, its two port pairs listing and opening the
// in-process MIDI system's ports as the host's own do, with the editor's port stored as the panel
// chooses it one by one (the instrument's port), the editor offline and in voice mode, and the
// console free to open the synchronisation dialog. The editor holds the musician's data as an
// opened document gives it (the edit flags are clear, as after a port setup), so a start sends
// without asking; freshEditor() makes it an editor that holds nothing of the musician's.
class SyncDialogFixture : public SyncHostFixture {
protected:
    explicit SyncDialogFixture(std::vector<addon_test::AddOnFile> others = {})
        : SyncHostFixture(std::move(others)) {
        for (auto [pair, name, index] : {std::tuple{&channelPair, "krqx-midi", 0},
                                         std::tuple{&editorPair, "krqx-editor", 1}}) {
            (*pair)->attach(nullptr);
            *pair = std::make_unique<console_test::HostPortPair>(
                MidiSys_vst_rack_qx::BackendKind::Virtual, name, index);
            (*pair)->attach(api);
            // As the host associates its ports: with its client services, through which the
            // console opens the dialog.
            api->MAPI_associate(pair->get(), prefs(), index, ui);
        }
        api->MAPI_getMidiPortNameManager()->renew();
        storeEditorPorts(true);
        api->MAPI_setPortsFromPreferences();
        // Master and current go to the instrument, the voices stay.
        for (auto [id, value] :
             {std::pair{560, 1}, {561, 0}, {562, 1}, {563, 0}, {564, 0}, {565, 1}})
            prefs()->setProperty(id, value);
        console_test::SyncRounds::startInVoiceMode(*api);
        setEditorValue(EditorValues::kEditorState, EditorValues::kOnline,
                       EditorValues::kOnlineNone);
        api->MAPI_preventOpenSyncDialog(false);
        // Editor and instrument in step already: nothing a start sends loses anything.
        SyncConsent::Scope everything;
        everything.globals.set();
        everything.current = true;
        everything.banks.set();
        api->syncConsent().runCompleted(everything, true, false);
        api->syncConsent().runCompleted(everything, false, true);
    }

    // As the editor starts, or after File > New: nothing of the musician's.
    void freshEditor() { api->syncConsent().forget(); }

    // The instrument's port as the editor lists it, and its identity.
    QString instrumentPortName(bool output) const {
        const QStringList list =
            api->MAPI_getMidiPortNameManager()->getUSBSortedRealPortNameList(output);
        for (const QString& name : list)
            if (name.contains(QStringLiteral("KORAL-RACK QX")))
                return name;
        return {};
    }
    QUuid instrumentPort(bool output) const {
        CMidiPortNameManager* names = api->MAPI_getMidiPortNameManager();
        const auto at =
            names->getUSBSortedRealPortNameList(output).indexOf(instrumentPortName(output));
        return at < 0 ? QUuid() : names->getPortGUIDFromUSBSortedList(static_cast<int>(at), output);
    }
    // The detailed USB choice of a plug-in host, with or without the editor's ports.
    void storeEditorPorts(bool assigned) {
        prefs()->setProperty(521, 1);
        for (bool output : {false, true}) {
            prefs()->setProperty(
                output ? 523 : 522,
                console_test::identityText(assigned ? instrumentPort(output) : QUuid()));
            prefs()->setProperty(output ? 525 : 524,
                                 assigned ? instrumentPortName(output) : QString());
        }
    }

    SyncWindow* syncWindow() const {
        QWidget* window = nullptr;
        ui->CS_isEditorOpened(kSyncAddOnId, 7, &window);
        return dynamic_cast<SyncWindow*>(window);
    }
    // The instrument answers the editor's active sensing: the console opens the dialog.
    SyncWindow* instrumentComesOnline() {
        instrument.answersActiveSense = true;
        runEventsUntil([&] { return syncWindow() != nullptr; });
        return syncWindow();
    }
    // The dialog open and ready, with nothing heard yet. The instrument keeps answering: the
    // console's own requests must not restart the dialog behind the test's back.
    SyncWindow* readyDialog() {
        SyncWindow* dialog = instrumentComesOnline();
        EXPECT_NE(dialog, nullptr);
        api->MAPI_preventOpenSyncDialog(true);
        instrument.forget();
        return dialog;
    }
    // The dialog's action on a key, as the key runs it.
    static QAction* keyAction(QWidget* dialog, Qt::Key key) {
        for (QAction* action : dialog->actions())
            if (action->shortcut() == QKeySequence(key))
                return action;
        return nullptr;
    }
    static void press(QWidget* dialog, Qt::Key key) {
        QAction* action = keyAction(dialog, key);
        ASSERT_NE(action, nullptr);
        action->trigger();
    }
    CAutoSyncManager& manager() const { return *api->MAPI_getAutoSyncManager(); }
    bool waitForState(SyncWindow* dialog, int state, int deadlineMs = 60000) {
        return runEventsUntil([&] { return dialog->state == state; }, deadlineMs);
    }
    // Fires a timer as its interval ends.
    static void fire(QTimer& timer) {
        ASSERT_TRUE(timer.isActive());
        timer.stop();
        QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
    }
    // The console's timer that lets it open the dialog again; null when none waits.
    QTimer* reopenTimer() const {
        return api->qself()->findChild<QTimer*>(QStringLiteral("syncDialogReopen"));
    }
};

} // namespace sync_test
