// The Data Sync window over the simulated instrument on the real MIDI transport: each block group
// in each direction through the data sync manager, the offline and mode warnings, the first of two
// errors kept, Escape after completion, the choices the add-on keeps between openings, and the
// question a transmission asks first on an editor that holds nothing of the musician's yet.
#include "addons/sync/SyncEditorTable.h"
#include "addons/sync/SyncInitAddOn.h"
#include "addons/sync/datasync/BulkDialog.h"
#include "addons/sync/syncbar/SyncBar.h"
#include "addons/sync/tests/support/DawProject.h"
#include "addons/sync/tests/support/QuestionBox.h"
#include "addons/sync/tests/support/ScreenImage.h"
#include "addons/sync/tests/support/SyncDialogFixture.h"
#include "console/sync/CDataSyncManager.h"
#include "console/tests/support/DirectBulk.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "console/tests/support/UndoStep.h"
#include "console/vocabulary/DeviceAddresses.h"
#include "utilities/addonutils/J5V_Utils.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/plural/CPluralButtons.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace sync_test;
using namespace console_test;
using namespace EditorValues;

namespace {

using BulkWindow = SyncInitIEditorExtensions<BulkDialog>;

class DataSyncDialog : public SyncDialogFixture {
protected:
    DataSyncDialog() {
        api->MAPI_preventOpenSyncDialog(true);
        setEditorValue(kEditorState, kModeOnHardwareSide, 0);
        goOnline();
    }
    BulkWindow* openDataSync() {
        QAction* entry = menuAction(QStringLiteral("&Bulk"), QStringLiteral("&Data Sync..."));
        EXPECT_NE(entry, nullptr);
        if (entry == nullptr)
            return nullptr;
        entry->trigger();
        QWidget* window = nullptr;
        ui->CS_isEditorOpened(kSyncAddOnId, 6, &window);
        return dynamic_cast<BulkWindow*>(window);
    }
    CDataSyncManager& manager() const { return *api->MAPI_getDataSyncManager(); }
    static QImage image(const char* path) { return QPixmap(QLatin1String(path)).toImage(); }
    static QImage front(const BulkDialog* dialog) {
        return dialog->syncBar->lblFront->backgroundPixmap().toImage();
    }
    // Whether the instrument got a bulk dump (0n) or a bulk request (2n).
    bool instrumentGot(unsigned char kind) {
        for (const Bytes& m : instrument.messages())
            if (m.size() > 8 && m[0] == 0xF0 && m[1] == 0x43 && (m[2] & 0xF0) == kind &&
                m[3] == 0x7F)
                return true;
        return false;
    }
};

TEST_F(DataSyncDialog, EachBlockGroupMovesInEachDirection) {
    struct Group {
        const char* name;
        std::function<void(BulkDialog*)> choose;
        CSyncManager::SwitchIndex group;
        CSyncManager::SyncFeature feature;
        const char* caption;
    };
    const Group groups[] = {
        {"Current", [](BulkDialog* d) { d->btnCurrentMix->setChecked(true); },
         CSyncManager::kSwitchCurrent, CSyncManager::SyncFeature_CurrentBulk, "Current Voice"},
        {"Global", [](BulkDialog* d) { d->btnMaster->setChecked(true); },
         CSyncManager::kSwitchGlobal, CSyncManager::SyncFeature_GlobalBulk, "Global"},
        {"Preset (Favorites)", [](BulkDialog* d) { d->btnPresetFavorites->setChecked(true); },
         CSyncManager::kSwitchPresetFavorites, CSyncManager::SyncFeature_PresetFavorites,
         "Preset(Favorites)"},
        {"Normal User 1", [](BulkDialog* d) { d->btnsNormalUserBank->setOn(true, 0); },
         CSyncManager::kSwitchNormalUser1, CSyncManager::SyncFeature_NormalUser1, "Normal User 1"},
        {"Normal User 2", [](BulkDialog* d) { d->btnsNormalUserBank->setOn(true, 1); },
         CSyncManager::kSwitchNormalUser2, CSyncManager::SyncFeature_NormalUser2, "Normal User 2"},
        {"Normal User 3", [](BulkDialog* d) { d->btnsNormalUserBank->setOn(true, 2); },
         CSyncManager::kSwitchNormalUser3, CSyncManager::SyncFeature_NormalUser3, "Normal User 3"},
        {"Drum User", [](BulkDialog* d) { d->btnDrumUserBank->setChecked(true); },
         CSyncManager::kSwitchDrumUser, CSyncManager::SyncFeature_DrumUser, "Drum User"},
    };
    for (const Group& g : groups)
        for (bool transmit : {true, false}) {
            SCOPED_TRACE(std::string(g.name) + (transmit ? " transmitted" : " received"));
            BulkWindow* dialog = openDataSync();
            ASSERT_NE(dialog, nullptr);
            dialog->allOnOff(false);
            EXPECT_FALSE(dialog->btnStart->isVisible());
            (transmit ? dialog->btnTransmit : dialog->btnReceive)->click();
            g.choose(dialog);
            ASSERT_TRUE(dialog->btnStart->isVisible());
            std::vector<QString> captions;
            // The caption shows while the fill grows.
            QObject::connect(&manager(), &CSyncManager::syncProgress, dialog,
                             [&] { captions.push_back(dialog->syncBar->caption()); });
            instrument.forget();
            press(dialog, Qt::Key_Return);
            EXPECT_EQ(dialog->state, BulkDialog::Transmitting);
            const auto direction = transmit ? J5VEditorMidi_vst_rack_qx::SyncDirection_ToDevice
                                            : J5VEditorMidi_vst_rack_qx::SyncDirection_FromDevice;
            for (int i = 0; i <= CSyncManager::kSwitchPresetFavorites; ++i) {
                const auto group = static_cast<CSyncManager::SwitchIndex>(i);
                if (group == CSyncManager::kSwitchAllUserVoices)
                    continue;
                EXPECT_EQ(manager().syncSwitch(group).enabled, group == g.group) << i;
                EXPECT_EQ(manager().syncSwitch(group).direction, direction) << i;
            }
            ASSERT_TRUE(
                runEventsUntil([&] { return dialog->state == BulkDialog::Completed; }, 60000))
                << dialog->state << " error " << dialog->syncBar->errorShown();
            EXPECT_EQ(dialog->syncBar->frameShown(), 2);
            const QString word =
                transmit ? QStringLiteral("Sending ") : QStringLiteral("Receiving ");
            EXPECT_NE(std::find(captions.begin(), captions.end(), word + QLatin1String(g.caption)),
                      captions.end());
            EXPECT_EQ(instrumentGot(0x00), transmit);
            // The instrument answers for the current voice as the editor sent it.
            if (transmit && g.group == CSyncManager::kSwitchCurrent)
                instrument.setRun(InstrumentImage::kVoiceHeader,
                                  InstrumentImage::voiceRun(instrument.messages()));
            EXPECT_EQ(instrumentGot(0x20), !transmit);
            QPointer<QWidget> alive(dialog);
            EXPECT_EQ(dialog->closeTimer.interval(), 500);
            fire(dialog->closeTimer);
            ASSERT_TRUE(runEventsUntil([&] { return alive.isNull(); }));
            ASSERT_TRUE(runEventsUntil([&] { return api->isSyncReady(); }));
        }
}

TEST_F(DataSyncDialog, OfflineAndInAnotherModeTheWarningsShowAndStartFollowsTheChoices) {
    BulkWindow* dialog = openDataSync();
    ASSERT_NE(dialog, nullptr);
    // A new dialog: Transmit, Current, the right arrow lit and the bar sending.
    EXPECT_TRUE(dialog->btnTransmit->isChecked());
    EXPECT_TRUE(dialog->btnCurrentMix->isChecked());
    EXPECT_FALSE(dialog->btnMaster->isChecked());
    const QPixmap right(QStringLiteral(":/img/kolq_arw_r_set.png"));
    EXPECT_EQ(dialog->labelTransmit->backgroundPixmap().toImage(),
              J5V_Utils::extractPixmap(right, 1, 2).toImage());
    EXPECT_TRUE(dialog->btnStart->isVisible());
    EXPECT_FALSE(dialog->lblMessage1->isVisible());

    // The instrument in multi mode, the editor in voice mode.
    setEditorValue(kEditorState, kModeOnHardwareSide, 5);
    EXPECT_TRUE(dialog->lblMessage2->isVisible());
    EXPECT_FALSE(dialog->btnCurrentMix->isVisible());
    EXPECT_FALSE(dialog->btnMaster->isVisible());
    EXPECT_FALSE(dialog->btnStart->isVisible());
    dialog->btnDrumUserBank->setChecked(true);
    EXPECT_TRUE(dialog->btnStart->isVisible());
    dialog->btnDrumUserBank->setChecked(false);

    // Offline: the connection warning, both choices shown, and no Start.
    setEditorValue(kEditorState, kOnline, kOnlineNone);
    EXPECT_TRUE(dialog->lblMessage1->isVisible());
    EXPECT_FALSE(dialog->lblMessage2->isVisible());
    EXPECT_EQ(dialog->lblMessage1->backgroundPixmap().toImage(),
              image(":/img/kolq_txt_alert_bulk.png"));
    EXPECT_TRUE(dialog->btnCurrentMix->isVisible());
    EXPECT_TRUE(dialog->btnMaster->isVisible());
    dialog->allOnOff(true);
    EXPECT_FALSE(dialog->btnStart->isVisible());
    press(dialog, Qt::Key_Return);
    EXPECT_EQ(dialog->state, BulkDialog::Ready);
    EXPECT_TRUE(api->isSyncReady());

    // Back online with both modes multi: Current shows Start again.
    setEditorValue(kEditorState, kModeOnHardwareSide, 5);
    setEditorValue(kEditorState, kMode, 5);
    goOnline();
    dialog->allOnOff(false);
    dialog->btnCurrentMix->setChecked(true);
    EXPECT_TRUE(dialog->btnStart->isVisible());
}

// A state change shows and hides controls without repainting the whole window itself: what is on
// the screen after each one must still equal a full rendering of the window.
TEST_F(DataSyncDialog, EachStateChangeLeavesTheScreenAsAFullRenderingShowsIt) {
    BulkWindow* dialog = openDataSync();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog->window()));
    // The Start frame's glow animates on its own timer: a frame advanced while the screen is read
    // would show as a difference that no state change made.
    dialog->killTimer(dialog->enterTimerId);
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"another mode", [&] { setEditorValue(kEditorState, kModeOnHardwareSide, 5); }},
        {"offline", [&] { setEditorValue(kEditorState, kOnline, kOnlineNone); }},
        {"online in the same mode",
         [&] {
             setEditorValue(kEditorState, kModeOnHardwareSide, 0);
             goOnline();
         }},
        {"an error", [&] { emit manager().syncError(Bulk::TimeOut); }},
        {"transmitting", [&] { press(dialog, Qt::Key_Return); }},
        {"completed",
         [&] { runEventsUntil([&] { return dialog->state == BulkDialog::Completed; }, 60000); }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        const ScreenAndRendering seen = screenAndRendering(dialog);
        EXPECT_EQ(seen.onScreen, seen.rendered);
    }
    EXPECT_EQ(dialog->state, BulkDialog::Completed);
}

TEST_F(DataSyncDialog, TheFirstOfTwoErrorsStaysAndEscapeAfterCompletionCancelsAndStillCloses) {
    BulkWindow* dialog = openDataSync();
    ASSERT_NE(dialog, nullptr);
    emit manager().syncError(Bulk::TimeOut);
    emit manager().syncError(Bulk::SyncError);
    EXPECT_EQ(dialog->state, BulkDialog::Failed);
    EXPECT_EQ(front(dialog), image(":/img/kolq_bar_alert_bulk.png"));
    // Progress outside a transfer moves nothing.
    emit manager().syncProgress(30);
    EXPECT_EQ(dialog->syncBar->percentShown(), 0);

    dialog->allOnOff(false);
    dialog->btnCurrentMix->setChecked(true);
    press(dialog, Qt::Key_Return);
    EXPECT_EQ(dialog->syncBar->errorShown(), Bulk::NoError);
    ASSERT_TRUE(runEventsUntil([&] { return dialog->state == BulkDialog::Completed; }, 60000));
    QPointer<QWidget> alive(dialog);
    press(dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog->state, BulkDialog::Cancelled);
    fire(dialog->closeTimer);
    EXPECT_TRUE(runEventsUntil([&] { return alive.isNull(); }));
}

TEST_F(DataSyncDialog, TheChoicesSurviveAReopeningAndStartFromTheDefaultsAfterANewInitialize) {
    BulkWindow* dialog = openDataSync();
    ASSERT_NE(dialog, nullptr);
    dialog->btnReceive->click();
    dialog->allOnOff(false);
    dialog->btnsNormalUserBank->setOn(true, 1);
    dialog->btnDrumUserBank->setChecked(true);
    closeAndDelete(dialog);

    dialog = openDataSync();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->btnReceive->isChecked());
    EXPECT_EQ(dialog->syncBar->caption(), QString());
    EXPECT_FALSE(dialog->btnCurrentMix->isChecked());
    EXPECT_TRUE(dialog->btnsNormalUserBank->isOn(1));
    EXPECT_FALSE(dialog->btnsNormalUserBank->isOn(0));
    EXPECT_TRUE(dialog->btnDrumUserBank->isChecked());
    const QPixmap left(QStringLiteral(":/img/kolq_arw_l_set.png"));
    EXPECT_EQ(dialog->labelReceive->backgroundPixmap().toImage(),
              J5V_Utils::extractPixmap(left, 1, 2).toImage());
    closeAndDelete(dialog);

    // A new initialisation of the add-on forgets them.
    // Made with its one reference, which the Release at the end gives back.
    auto* addOn = new SyncInitAddOn;
    ASSERT_EQ(addOn->GP_initialize(api, ui), S_OK);
    int result = 0;
    QWidget* kept = addOn->GP_create(SyncEditors::DataSync, &result);
    ASSERT_EQ(result, S_OK);
    auto* window = dynamic_cast<BulkWindow*>(kept);
    ASSERT_NE(window, nullptr);
    window->btnReceive->click();
    delete window;
    addOn->GP_initialize(api, ui);
    window = dynamic_cast<BulkWindow*>(addOn->GP_create(SyncEditors::DataSync, &result));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->btnTransmit->isChecked());
    EXPECT_TRUE(window->btnCurrentMix->isChecked());
    delete window;
    addOn->Release();
}

// The undo history refers to the model: only a receive that is about to replace the model
// empties it.
TEST_F(DataSyncDialog, OnlyAStartedReceiveEmptiesTheUndoHistory) {
    // A master volume step.
    const auto pushUndoStep = [this] {
        console_test::pushUndoStep(*api, DeviceAddresses::kSystemParam8, 1, 0, 100);
        return api->MAPI_canUndoRedo(true) == S_OK;
    };
    struct Start {
        const char* name;
        bool receive;
        std::function<void()> before;
        std::function<void()> after;
        bool undoKept;
    };
    const Start starts[] = {
        {"refused while a transfer holds the token", true,
         [this] { ASSERT_TRUE(api->MAPI_trySetSyncReadyFlag()); },
         [this] { api->MAPI_resetSyncReadyFlag(); }, true},
        {"refused for the missing editor port", true,
         [this] {
             storeEditorPorts(false);
             api->MAPI_setPortsFromPreferences();
         },
         [this] {
             storeEditorPorts(true);
             api->MAPI_setPortsFromPreferences();
         },
         true},
        {"a transmission", false, [] {}, [] {}, true},
        {"a receive", true, [] {}, [] {}, false},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        BulkWindow* dialog = openDataSync();
        ASSERT_NE(dialog, nullptr);
        dialog->allOnOff(false);
        (start.receive ? dialog->btnReceive : dialog->btnTransmit)->click();
        dialog->btnMaster->setChecked(true);
        ASSERT_TRUE(pushUndoStep());
        start.before();
        press(dialog, Qt::Key_Return);
        EXPECT_EQ(api->MAPI_canUndoRedo(true) == S_OK, start.undoKept);
        if (dialog->state == BulkDialog::Transmitting)
            ASSERT_TRUE(
                runEventsUntil([&] { return dialog->state == BulkDialog::Completed; }, 60000))
                << dialog->state << " error " << dialog->syncBar->errorShown();
        start.after();
        closeAndDelete(dialog);
        ASSERT_TRUE(runEventsUntil([&] { return api->isSyncReady(); }));
    }
}

TEST_F(DataSyncDialog, WithoutAPreferencesStoreOrAManagerAStartIsRefused) {
    BulkWindow* dialog = openDataSync();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->btnStart->isVisible());
    instrument.forget();
    // The store goes with the editor port's association.
    api->MAPI_associate(editorPair.get(), nullptr, 1, nullptr);
    press(dialog, Qt::Key_Return);
    EXPECT_EQ(dialog->state, BulkDialog::Ready);
    EXPECT_TRUE(api->isSyncReady());
    api->MAPI_associate(editorPair.get(), prefs(), 1, ui);
    dialog->dataSyncManager = nullptr;
    press(dialog, Qt::Key_Return);
    EXPECT_EQ(dialog->state, BulkDialog::Ready);
    dialog->cancelTransmit();
    EXPECT_EQ(dialog->state, BulkDialog::Cancelled);
    EXPECT_TRUE(instrument.messages().empty() || !instrumentGot(0x00));
}

constexpr short kVoicePan = 6;

// A fresh editor: no document, no edit, nothing received since it started.
class DataSyncQuestion : public DataSyncDialog {
protected:
    DataSyncQuestion() { freshEditor(); }
    // Opens the window with Transmit and only these blocks chosen.
    BulkWindow* openTransmit(const std::function<void(BulkDialog*)>& choose) {
        BulkWindow* dialog = openDataSync();
        if (dialog == nullptr)
            return nullptr;
        dialog->btnTransmit->click();
        dialog->allOnOff(false);
        choose(dialog);
        instrument.forget();
        return dialog;
    }
    bool instrumentHeardNothing() {
        QCoreApplication::processEvents();
        return instrument.messages().empty();
    }
};

TEST_F(DataSyncQuestion, AFreshEditorsTransmitAsksNamingTheBlocksAndCancelSendsNothing) {
    struct Case {
        const char* name;
        std::function<void(BulkDialog*)> choose;
        std::vector<const char*> named;
        std::vector<const char*> notNamed;
    };
    const Case cases[] = {
        {"the default choice",
         [](BulkDialog* d) { d->btnCurrentMix->setChecked(true); },
         {"the current voice"},
         {"global settings", "Normal User", "Drum User", "favourite"}},
        {"every block",
         [](BulkDialog* d) { d->allOnOff(true); },
         {"the current voice", "global settings", "the voices of Normal User 1",
          "the voices of Normal User 2", "the voices of Normal User 3",
          "the drum voices of Drum User", "the favourite marks of the preset voices"},
         {"the user voices and the favourites"}},
        {"one user bank",
         [](BulkDialog* d) { d->btnsNormalUserBank->setOn(true, 1); },
         {"the voices of Normal User 2"},
         {"the current voice", "global settings", "Normal User 1", "Drum User"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BulkWindow* dialog = openTransmit(c.choose);
        ASSERT_NE(dialog, nullptr);
        press(dialog, Qt::Key_Return);
        QMessageBox* question = shownQuestion(dialog);
        ASSERT_NE(question, nullptr) << "the transmission did not ask";
        EXPECT_EQ(question->windowTitle(), QStringLiteral("Data Sync"));
        EXPECT_EQ(question->windowModality(), Qt::WindowModal);
        for (const char* text : c.named)
            EXPECT_TRUE(question->text().contains(QLatin1String(text))) << text;
        for (const char* text : c.notNamed)
            EXPECT_FALSE(question->text().contains(QLatin1String(text))) << text;
        EXPECT_EQ(question->defaultButton(), answerButton(question, QStringLiteral("Cancel")));
        EXPECT_EQ(dialog->state, BulkDialog::Ready);
        EXPECT_TRUE(api->isSyncReady());
        // Return on the window while the question waits asks nothing more and starts nothing.
        press(dialog, Qt::Key_Return);
        EXPECT_EQ(dialog->findChildren<QMessageBox*>().size(), 1);

        ASSERT_TRUE(answerQuestion(dialog, QStringLiteral("Cancel")));
        EXPECT_EQ(shownQuestion(dialog), nullptr);
        EXPECT_EQ(dialog->state, BulkDialog::Ready);
        EXPECT_TRUE(dialog->btnStart->isVisible());
        EXPECT_TRUE(dialog->btnTransmit->isChecked());
        EXPECT_TRUE(api->isSyncReady());
        EXPECT_TRUE(instrumentHeardNothing());
        closeAndDelete(dialog);
    }
}

// Each answer that starts, and the musician's document with a voice of theirs opened, which does
// not ask (an edit of the initial voice alone still would): the blocks go or come as answered,
// and the next transmission of them asks no more. Each case starts from a new document; the
// instrument answers for the current voice as the editor last sent it.
TEST_F(DataSyncQuestion, EachAnswerRunsTheBlocksAndAnEditedEditorDoesNotAsk) {
    struct Case {
        const char* name;
        std::optional<QString> answer; // none: the musician's document, and nothing is asked
        bool received;
    };
    const Case cases[] = {
        {"send", QStringLiteral("Send"), false},
        {"receive instead", QStringLiteral("Receive Instead"), true},
        {"the musician's document", std::nullopt, false},
    };
    const auto currentOnly = [](BulkDialog* d) { d->btnCurrentMix->setChecked(true); };
    // Transmits the current voice, answering when asked, and runs to the end; whether it asked.
    const auto transmit = [&](const std::optional<QString>& answer, bool received) {
        BulkWindow* dialog = openTransmit(currentOnly);
        EXPECT_NE(dialog, nullptr);
        if (dialog == nullptr)
            return false;
        press(dialog, Qt::Key_Return);
        const bool asked = answerIfAsked(dialog, answer);
        EXPECT_EQ(dialog->state, BulkDialog::Transmitting);
        // The window shows the direction that runs.
        EXPECT_EQ(dialog->btnReceive->isChecked(), received);
        EXPECT_TRUE(runEventsUntil([&] { return dialog->state == BulkDialog::Completed; }, 60000))
            << dialog->state << " error " << dialog->syncBar->errorShown();
        EXPECT_EQ(instrumentGot(0x00), !received);
        EXPECT_EQ(instrumentGot(0x20), received);
        if (!received)
            instrument.setRun(InstrumentImage::kVoiceHeader,
                              InstrumentImage::voiceRun(instrument.messages()));
        QPointer<QWidget> alive(dialog);
        fire(dialog->closeTimer);
        EXPECT_TRUE(runEventsUntil([&] { return alive.isNull(); }));
        EXPECT_TRUE(runEventsUntil([&] { return api->isSyncReady(); }));
        return asked;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
        if (!c.answer) {
            // The voice's pan, as its knob writes it.
            api->MAPI_setIndParam(DeviceAddresses::kVoiceCommonParam8, kVoicePan, 0, 90, ~0u,
                                  IMemAPI::kPostNotify);
            ASSERT_NE(editorValue(kEditFlag, kEditFlagAll), 0);
            QByteArray document;
            ASSERT_TRUE(api->getJ5VEditorFileData(document));
            ASSERT_TRUE(api->setJ5VEditorFileData(document));
        }
        EXPECT_EQ(transmit(c.answer, c.received), c.answer.has_value());
        EXPECT_FALSE(transmit(std::nullopt, false));
    }
}

// Receive Instead turns the window to Receive for its run only: a receive that fails leaves
// the musician's Transmit chosen and shown, and the next Start asks again (nothing came whole)
// instead of receiving over what the editor holds; Cancel then sends and asks for nothing.
TEST_F(DataSyncQuestion, AFailedReceiveInsteadLeavesTheChosenTransmit) {
    // The instrument holds a voice of its own to answer with.
    ASSERT_TRUE(sendBulkDirectly(*api, Bulk::CurrentVoice, 60000));
    instrument.setRun(InstrumentImage::kVoiceHeader,
                      InstrumentImage::voiceRun(instrument.messages()));
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    BulkWindow* dialog = openTransmit([](BulkDialog* d) { d->btnCurrentMix->setChecked(true); });
    ASSERT_NE(dialog, nullptr);
    const QImage transmitLit =
        J5V_Utils::extractPixmap(QPixmap(QStringLiteral(":/img/kolq_arw_r_set.png")), 1, 2)
            .toImage();
    // The voice's common block arrives damaged.
    instrument.setCable([](const Bytes& m) {
        return InstrumentImage::isBulkDump(m) && InstrumentImage::addressOf(m) == 0x400000
                   ? SimulatedInstrument::Cable::Damage
                   : SimulatedInstrument::Cable::Pass;
    });
    press(dialog, Qt::Key_Return);
    ASSERT_TRUE(answerQuestion(dialog, QStringLiteral("Receive Instead")));
    EXPECT_EQ(dialog->state, BulkDialog::Transmitting);
    EXPECT_TRUE(dialog->btnReceive->isChecked());
    ASSERT_TRUE(runEventsUntil([&] { return dialog->state == BulkDialog::Failed; }, 60000))
        << dialog->state;
    instrument.setCable(nullptr);
    EXPECT_TRUE(dialog->btnTransmit->isChecked());
    EXPECT_EQ(dialog->labelTransmit->backgroundPixmap().toImage(), transmitLit);
    BulkDialog::KeepState kept;
    dialog->saveState(kept);
    EXPECT_EQ(kept.direction, 0);

    ASSERT_TRUE(runEventsUntil([&] { return api->isSyncReady(); }));
    instrument.forget();
    press(dialog, Qt::Key_Return);
    QMessageBox* question = shownQuestion(dialog);
    ASSERT_NE(question, nullptr) << "the Start after the failed receive did not ask";
    EXPECT_TRUE(question->text().contains(QStringLiteral("the current voice")));
    ASSERT_TRUE(answerQuestion(dialog, QStringLiteral("Cancel")));
    EXPECT_TRUE(dialog->btnTransmit->isChecked());
    EXPECT_TRUE(instrumentHeardNothing());
    EXPECT_FALSE(instrumentGot(0x00));
    EXPECT_FALSE(instrumentGot(0x20));
}

// The host restores a project's state while the question is up: the current voice it names as
// lost is the musician's now. The Send to the old words transmits nothing; the question comes
// again naming only the global settings, and its Send transmits the project's voice.
TEST_F(DataSyncQuestion, ASendToWordsAStateRestoredMeanwhileChangedAsksAgain) {
    RecordingPluginSide daw(VSTHostType::kHostTypeDAW);
    daw.needsPortConnection = false;
    api->MAPI_setVSTConnectInterface(&daw);
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    api->MAPI_setIndParam(DeviceAddresses::kVoiceCommonParam8, kVoicePan, 0, 90, ~0u,
                          IMemAPI::kPostNotify);
    const std::optional<QByteArray> state = sync_test::savedHostState(*api);
    ASSERT_TRUE(state);
    instrument.forget();
    ASSERT_TRUE(sendBulkDirectly(*api, Bulk::CurrentVoice, 60000));
    const std::vector<Bytes> projectsVoice = InstrumentImage::voiceRun(instrument.messages());
    ASSERT_FALSE(projectsVoice.empty());
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    BulkWindow* dialog = openTransmit([](BulkDialog* d) {
        d->btnCurrentMix->setChecked(true);
        d->btnMaster->setChecked(true);
    });
    ASSERT_NE(dialog, nullptr);
    press(dialog, Qt::Key_Return);
    QMessageBox* first = shownQuestion(dialog);
    ASSERT_NE(first, nullptr) << "the transmission did not ask";
    EXPECT_TRUE(first->text().contains(QStringLiteral("the current voice")));
    ASSERT_TRUE(sync_test::restoredHostState(*api, *state));
    ASSERT_TRUE(answerQuestion(dialog, QStringLiteral("Send")));

    // Nothing went on the stale answer: no bulk dump, no request.
    EXPECT_EQ(dialog->state, BulkDialog::Ready);
    EXPECT_TRUE(api->isSyncReady());
    QCoreApplication::processEvents();
    EXPECT_FALSE(instrumentGot(0x00)) << "the instrument heard the stale Send";
    EXPECT_FALSE(instrumentGot(0x20));
    QMessageBox* again = shownQuestion(dialog);
    ASSERT_NE(again, nullptr) << "the Send ran on words that no longer hold";
    EXPECT_EQ(again->windowTitle(), QStringLiteral("Data Sync"));
    EXPECT_TRUE(again->text().startsWith(
        QStringLiteral("What the editor holds changed while you were asked.")));
    const QString lost = again->text().section(QStringLiteral("would lose its own: "), 1);
    EXPECT_FALSE(lost.contains(QStringLiteral("the current voice")));
    EXPECT_TRUE(lost.contains(QStringLiteral("global settings")));
    EXPECT_TRUE(dialog->btnTransmit->isChecked());

    ASSERT_TRUE(answerQuestion(dialog, QStringLiteral("Send")));
    EXPECT_EQ(shownQuestion(dialog), nullptr);
    ASSERT_EQ(dialog->state, BulkDialog::Transmitting);
    EXPECT_TRUE(runEventsUntil([&] { return dialog->state == BulkDialog::Completed; }, 60000))
        << dialog->state;
    EXPECT_EQ(InstrumentImage::voiceRun(instrument.messages()), projectsVoice);
    api->MAPI_setVSTConnectInterface(nullptr);
}

} // namespace
