#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "console/tests/support/RecordingPrefs.h"

#include "console/timers/CTimerThread_vst_rack_qx.h"
#include "testsupport/ModalDialogDriver.h"
#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QMessageBox>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <thread>
#include <vector>

namespace {

using namespace console_test;

// What the Qt side signals, each with whether it came on the Qt thread.
struct Signalled {
    std::vector<int> progress;
    std::vector<int> errors;
    std::vector<bool> ends;
    std::vector<bool> selfJobs;
    bool allOnQtThread = true;
};

class QtSideTest : public ConsoleFixture {
protected:
    QtSideTest() {
        track(&J5VQObject::bulkProgress, seen.progress);
        track(&J5VQObject::bulkError, seen.errors);
        track(&J5VQObject::bulkEnd, seen.ends);
        track(&J5VQObject::selfJob, seen.selfJobs);
    }

    // Records each value the signal carries, and whether it came on the Qt thread.
    template <typename Value, typename Into>
    void track(void (J5VQObject::*signal)(Value), std::vector<Into>& into) {
        J5VQObject* side = api->qself();
        QObject::connect(
            side, signal, side,
            [this, &into](Value value) {
                seen.allOnQtThread &= QThread::currentThread() == application.thread();
                into.push_back(value);
            },
            Qt::DirectConnection);
    }

    // Runs on a thread of its own, as the device communication's threads call.
    template <typename Work> static void onWorkerThread(Work work) {
        std::thread worker(work);
        worker.join();
    }

    Signalled seen;
};

TEST_F(QtSideTest, ItIsTheEditorsDocumentWithItsFourKinds) {
    J5VQObject& side = qself();
    EXPECT_STREQ(side.metaObject()->className(), "J5VQObject");
    EXPECT_EQ(side.thread(), application.thread());
    EXPECT_EQ(api->MAPI_qself(), &side);
    EXPECT_EQ(side.DSL_defaultExt(), QStringLiteral(".H5E"));
    EXPECT_EQ(side.DSL_prompt(),
              QStringLiteral("KORAL-RACK QX Editor Files (*.H5E);;"
                             "KORAL QX Editor Files (*.H4E);;"
                             "KORAL VT6/7/8 & LX6/LX8 Multi Part Editor Files (*.B4E);;"
                             "KORAL-RACK VT Multi Part Editor Files (*.B3E)"));
    EXPECT_TRUE(side.isNewDocument());
    EXPECT_NE(qobject_cast<NS_Utilities_vst_rack_qx::TDocuSaveLoad*>(&side), nullptr);
}

TEST_F(QtSideTest, TheEditFlagMakesTheDocumentDirty) {
    J5VQObject& side = qself();
    setEditorValue(kEditFlag, kEditFlagAll, 1);
    EXPECT_TRUE(side.DSL_documentDirty());
    setEditorValue(kEditFlag, kEditFlagAll, 0);
    EXPECT_FALSE(side.DSL_documentDirty());

    // A document named by a save clears every edit flag.
    setEditorValue(kEditFlag, kEditFlagVst, 1);
    setEditorValue(kEditFlag, 4, 1, 9);
    QString path = QStringLiteral("/tmp/song.H5E");
    side.DSL_updateDocumentStatus(path);
    EXPECT_TRUE(side.DSL_documentSaved());
    EXPECT_FALSE(side.DSL_documentDirty());
    EXPECT_EQ(editorValue(kEditFlag, kEditFlagVst), 0);
    EXPECT_EQ(editorValue(kEditFlag, 4, 9), 0);
    side.DSL_eraseCurrentDocument(0);
    EXPECT_FALSE(side.DSL_documentSaved());
}

TEST_F(QtSideTest, TwoSilentHeartBeatPeriodsTakeTheInstrumentOffline) {
    J5VQObject& side = qself();
    setEditorValue(kEditorState, kOnline, 2);
    // The watchdog's time-out comes on its own thread and is handled on the Qt thread.
    CTimerThread* watchdog = side.heartBeatTimer();
    onWorkerThread([watchdog] { emit watchdog->timeOut(); });
    ASSERT_TRUE(runEventsUntil([&] { return side.isHeartBeatMissed(); }));
    // One silent period is tolerated.
    EXPECT_EQ(editorValue(kEditorState, kOnline), 2);
    EXPECT_TRUE(seen.selfJobs.empty());

    onWorkerThread([watchdog] { emit watchdog->timeOut(); });
    ASSERT_TRUE(runEventsUntil([&] { return !seen.selfJobs.empty(); }));
    EXPECT_EQ(editorValue(kEditorState, kOnline), 0);
    EXPECT_EQ(seen.selfJobs, std::vector<bool>{false});
    EXPECT_TRUE(seen.allOnQtThread);

    // Offline already, a further silent period tells nobody.
    onWorkerThread([watchdog] { emit watchdog->timeOut(); });
    QCoreApplication::processEvents();
    EXPECT_EQ(seen.selfJobs.size(), 1u);
}

TEST_F(QtSideTest, AHeartBeatStartsANewPeriod) {
    J5VQObject& side = qself();
    setEditorValue(kEditorState, kOnline, 1);
    QMetaObject::invokeMethod(&side, "heartBeatTimeOut");
    EXPECT_TRUE(side.isHeartBeatMissed());
    side.startHeartBeatTimer();
    EXPECT_FALSE(side.isHeartBeatMissed());
    // After the heart beat, one more silent period is tolerated again.
    QMetaObject::invokeMethod(&side, "heartBeatTimeOut");
    EXPECT_EQ(editorValue(kEditorState, kOnline), 1);
    EXPECT_TRUE(seen.selfJobs.empty());
}

TEST_F(QtSideTest, TheBulkWatchdogReportsATimeOutOnTheQtThread) {
    CTimerThread* watchdog = qself().bulkTimer();
    // Connected directly: the time-out is handled on the watchdog's thread, reported on the Qt
    // thread.
    onWorkerThread([watchdog] { emit watchdog->timeOut(); });
    EXPECT_EQ(qself().pendingBulkError(), Bulk::TimeOut);
    ASSERT_TRUE(runEventsUntil([&] { return !seen.ends.empty(); }));
    EXPECT_EQ(seen.errors, std::vector<int>{Bulk::TimeOut});
    EXPECT_EQ(seen.ends, std::vector<bool>{false});
    EXPECT_TRUE(seen.allOnQtThread);
    EXPECT_EQ(qself().pendingBulkError(), Bulk::NoError);
}

TEST_F(QtSideTest, ProgressIsToldOnceAndACompleteOneEndsTheTransfer) {
    J5VQObject& side = qself();
    side.emitBulkProgress(40);
    side.emitBulkProgress(40);
    EXPECT_EQ(seen.progress, std::vector<int>{40});
    EXPECT_TRUE(seen.ends.empty());
    side.emitBulkProgress(100);
    EXPECT_EQ(seen.progress, (std::vector<int>{40, 100}));
    EXPECT_EQ(seen.ends, std::vector<bool>{true});
}

TEST_F(QtSideTest, AnErrorMetOffTheQtThreadIsReportedInPlaceOfTheEnd) {
    J5VQObject* side = api->qself();
    onWorkerThread([side] {
        side->emitBulkError(Bulk::MalformedDump);
        side->emitBulkEnd(true);
    });
    EXPECT_TRUE(seen.errors.empty());
    ASSERT_TRUE(runEventsUntil([&] { return !seen.ends.empty(); }));
    // Whatever else is still queued is delivered too before the count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(seen.errors, std::vector<int>{Bulk::MalformedDump});
    EXPECT_EQ(seen.ends, std::vector<bool>{false});
    EXPECT_TRUE(seen.allOnQtThread);
}

TEST_F(QtSideTest, TheEndOfABulkTransferGivesTheTokenBackWhenAskedTo) {
    J5VQObject& side = qself();
    ASSERT_TRUE(api->MAPI_trySetSyncReadyFlag());
    EXPECT_TRUE(side.isBulkTransmitting());
    EXPECT_FALSE(api->MAPI_trySetSyncReadyFlag());
    side.emitBulkEnd(true);
    EXPECT_TRUE(side.isBulkTransmitting());

    api->MAPI_resetSyncReadyFlagByBulkEnd();
    side.emitBulkEnd(true);
    EXPECT_FALSE(side.isBulkTransmitting());
    EXPECT_FALSE(side.isResetSyncReadyAtBulkEnd());
    EXPECT_EQ(seen.ends, (std::vector<bool>{true, true}));
}

TEST_F(QtSideTest, BulkEventsStopWhenTheMemoryApiClosesDown) {
    api->MAPI_closingDown(true);
    qself().emitBulkProgress(50);
    qself().emitBulkEnd(true);
    onWorkerThread([side = api->qself()] { side->emitBulkError(Bulk::TimeOut); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(seen.progress.empty());
    EXPECT_TRUE(seen.ends.empty());
    EXPECT_TRUE(seen.errors.empty());
}

TEST_F(QtSideTest, TheUndoTimerRunsForHalfTheCursorFlashTime) {
    J5VQObject& side = qself();
    ASSERT_NE(side.undoTimer(), nullptr);
    EXPECT_FALSE(side.undoTimer()->isActive());
    side.startUndoTimer();
    EXPECT_TRUE(side.undoTimer()->isActive());
    EXPECT_EQ(side.undoTimer()->interval(),
              QGuiApplication::styleHints()->cursorFlashTime() / 2 + 1);
}

TEST_F(QtSideTest, EditorFilesAreLoadedFromAPathOnlyInTheStandaloneHost) {
    J5VQObject& side = qself();
    QString own = QStringLiteral("/tmp/song.H5E");
    QString lower = QStringLiteral("/tmp/song.h5e");
    // Not the standalone host: refused.
    EXPECT_EQ(side.loadEditorFileFromPath(own), E_FAIL);
    EXPECT_EQ(side.postLoadEditorFileFromPath(own), E_FAIL);
    RecordingPluginSide standalone(VSTHostType::kHostTypeStandalone);
    api->MAPI_setVSTConnectInterface(&standalone);
    EXPECT_EQ(api->MAPI_getVSTHostType(), VSTHostType::kHostTypeStandalone);
    // The extension is matched case-sensitively.
    EXPECT_EQ(side.loadEditorFileFromPath(lower), E_FAIL);
    api->MAPI_setVSTConnectInterface(nullptr);
    EXPECT_EQ(api->MAPI_getVSTHostType(), VSTHostType::kHostTypeNone);
}

// As File > Open does, a document given on the command line is checked before anything of the
// current one goes: a damaged file is refused and the mixing stays as it was.
TEST_F(QtSideTest, ADamagedDocumentFromTheCommandLineLeavesEverythingAsItWas) {
    J5VQObject& side = qself();
    RecordingPluginSide standalone(VSTHostType::kHostTypeStandalone);
    api->MAPI_setVSTConnectInterface(&standalone);
    setEditorValue(kMultiPartParam8, kInsertionSwitch, 1, 4);
    ASSERT_FALSE(side.DSL_documentDirty());
    const QString name = side.DSL_documentName();
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("damaged.H5E"));
    {
        QFile damaged(path);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("ORVANE-PKDM but cut short");
    }
    QString title;
    ModalDialogDriver driver;
    driver.then([&title](QWidget* box) {
        title = box->windowTitle();
        ModalDialogDriver::press(QMessageBox::Ok)(box);
    });
    EXPECT_LT(side.loadEditorFileFromPath(path), 0);
    EXPECT_TRUE(driver.allStepsTaken());
    EXPECT_TRUE(driver.unexpected.isEmpty())
        << driver.unexpected.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(title, QStringLiteral("KORAL-RACK QX Editor"));
    EXPECT_EQ(editorValue(kMultiPartParam8, kInsertionSwitch, 4), 1);
    EXPECT_FALSE(side.DSL_documentDirty());
    EXPECT_EQ(side.DSL_documentName(), name);
    api->MAPI_setVSTConnectInterface(nullptr);
}

TEST_F(QtSideTest, TheCurrentPartGoesToTheHost) {
    RecordingPluginSide daw(VSTHostType::kHostTypeDAW);
    api->MAPI_setVSTConnectInterface(&daw);
    QMetaObject::invokeMethod(&qself(), "partChanged", Q_ARG(int, 7));
    EXPECT_EQ(daw.channels, std::vector<unsigned int>{7});
    api->MAPI_setVSTConnectInterface(nullptr);
    // Without the plug-in side, nothing is asked of anyone.
    QMetaObject::invokeMethod(&qself(), "partChanged", Q_ARG(int, 8));
    EXPECT_EQ(daw.channels, std::vector<unsigned int>{7});
}

TEST_F(QtSideTest, ClosingAsksNothingWhileTheHostsValuesAreUnedited) {
    RecordingPrefs prefs;
    prefs.values[537] = QStringLiteral("/tmp/");
    api->MAPI_associate(nullptr, &prefs, 0, nullptr);
    prefs.forget();
    EXPECT_EQ(qself().closeConfirm(), S_OK);
    EXPECT_TRUE(prefs.reads.isEmpty());
    EXPECT_TRUE(prefs.writes.isEmpty());

    // Edited but not dirty: no question; the working folder goes back into the preferences,
    // which are written into the editor's settings.
    setEditorValue(kEditFlag, kEditFlagVst, 1);
    EXPECT_EQ(qself().closeConfirm(), S_OK);
    EXPECT_EQ(prefs.writes, QList<int>{537});
    EXPECT_EQ(prefs.values[537].toString(), QStringLiteral("/tmp/"));
    EXPECT_EQ(prefs.savedTo, QStringList{QStringLiteral("Orvane/KoralRackQxEditor")});
    api->MAPI_associate(nullptr, nullptr, 0, nullptr);
}

TEST_F(QtSideTest, OnlyTheEditorsOwnKindIsSavedAndNothingEmptyIsLoaded) {
    J5VQObject& side = qself();
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QDataStream stream(&buffer);
    EXPECT_EQ(side.DSL_saveViaStream(stream, J5VQObject::kKindQxEditorFile), E_FAIL);
    EXPECT_EQ(buffer.size(), 0);
    EXPECT_EQ(side.DSL_loadViaStream(stream, J5VQObject::kKindEditorFile), E_FAIL);
    EXPECT_TRUE(side.isNewDocument());
}

TEST_F(QtSideTest, AnOlderMultiPartFileThatCannotBeReadLeavesTheModeAsItWas) {
    setEditorValue(kEditorState, kMode, Mode::Voice);
    QBuffer file;
    file.setData(QByteArray(64, '\x01'));
    file.open(QIODevice::ReadOnly);
    QDataStream stream(&file);
    EXPECT_EQ(qself().DSL_loadViaStream(stream, J5VQObject::kKindRackVtMulti), E_FAIL);
    EXPECT_EQ(editorValue(kEditorState, kMode), Mode::Voice);
}

} // namespace
