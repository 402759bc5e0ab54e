// The file commands from the host's File menu, on the editor's real document, with Qt's own
// file dialogs answered as a person would, in a home folder of the test's own whose
// user-dirs.dirs names its Documents folder.
#include "addons/saveload/SaveLoadAddOn.h"
#include "addons/saveload/SaveLoadCommands.h"
#include "addons/saveload/SaveLoadHelper.h"
#include "addons/saveload/tests/support/SaveLoadHost.h"
#include "cma/assistant/Assistant.h"
#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/MemAPIConstants.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/tests/support/DamagedDocuments.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "testsupport/ModalDialogDriver.h"

#include <QFileDialog>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>

#include <sys/resource.h>

#include <csignal>

#include <gtest/gtest.h>

using namespace addon_test;
using namespace saveload_test;

namespace {

constexpr short kMultiPartVoice = 45, kProgramNumber = 3;
constexpr short kSystemParam8 = 1, kMasterNoteShift = 2;
const QUuid kSaveLoadId(QStringLiteral("{8b1e2d9d-f8fb-344b-8e98-db7f619dfaef}"));

// Whether another thread could take the memory API's lock now.
bool lockFreeForOtherThreads(IMemAPI* api) {
    bool taken = false;
    QThread* other = QThread::create([&] {
        taken = api->MAPI_tryLock() == S_OK;
        if (taken)
            api->MAPI_lock(false);
    });
    other->start();
    other->wait();
    delete other;
    return taken;
}

using SaveLoadInHost = SaveLoadHost;

TEST(SaveLoadAddOnRecords, FourFileEntriesWithSaveShortcutOnlyInTheStandaloneHost) {
    struct Case {
        int index;
        const char* path;
        const char* plugInShortcut;
        const char* standaloneShortcut;
        int position;
    };
    console_test::HostPreferences hostPrefs;
    console_test::EditorInstance editor(&hostPrefs);
    for (const VSTHostType::HostType host :
         {VSTHostType::kHostTypeDAW, VSTHostType::kHostTypeStandalone}) {
        console_test::RecordingPluginSide side(host);
        editor.api->MAPI_setVSTConnectInterface(&side);
        IGenericEditorPluginInterface* addOn = new SaveLoadAddOn;
        addOn->GP_initialize(editor.api, nullptr);
        int result = -1;
        EXPECT_EQ(addOn->GP_editorCount(&result), 4);
        for (const Case c : {Case{1, "&File[/]&New", "Ctrl+N", "Ctrl+N", 100},
                             Case{2, "&File[/]&Open...", "Ctrl+O", "Ctrl+O", 200},
                             Case{3, "&File[/]&Save", "", "Ctrl+S", 300},
                             Case{4, "&File[/]Save &As...", "", "", 400}}) {
            SCOPED_TRACE(c.path);
            TGP_Information* record = addOn->GP_inforamtion(c.index, &result);
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(result, S_OK);
            EXPECT_EQ(record->guid, kSaveLoadId);
            EXPECT_EQ(*record->title, QStringLiteral("SaveLoad Actions"));
            EXPECT_EQ(*record->menuPath, QLatin1String(c.path));
            const char* shortcut =
                host == VSTHostType::kHostTypeStandalone ? c.standaloneShortcut : c.plugInShortcut;
            EXPECT_EQ(record->shortcut ? record->shortcut->toString() : QString(),
                      QLatin1String(shortcut));
            EXPECT_EQ(record->menuOrder, 100);
            EXPECT_EQ(record->menuSubOrder, c.position);
            EXPECT_EQ(record->flags, 0x0011);
            addOn->GP_releaseInformation(record);
        }
        for (int index : {0, 5}) {
            EXPECT_EQ(addOn->GP_inforamtion(index, &result), nullptr);
            EXPECT_EQ(result, E_FAIL);
        }
        // Without client services no command runs.
        EXPECT_EQ(addOn->GP_create(1, &result), nullptr);
        EXPECT_EQ(result, E_FAIL);
        EXPECT_EQ(addOn->Release(), 0u);
    }
    editor.api->MAPI_setVSTConnectInterface(&editor.standalone);
}

TEST_F(SaveLoadInHost, TheFileMenuCarriesTheCommandsAndOnlyRealIndexesRun) {
    for (const char* item : {"&New", "&Open...", "&Save", "Save &As..."})
        EXPECT_NE(menuAction(QStringLiteral("&File"), QLatin1String(item)), nullptr) << item;
    // No plug-in host here: Save leaves Ctrl+S to the host.
    EXPECT_TRUE(menuAction(QStringLiteral("&File"), QStringLiteral("&Save"))->shortcut().isEmpty());
    EXPECT_EQ(menuAction(QStringLiteral("&File"), QStringLiteral("&Open..."))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+O")));
    IGenericEditorPluginInterface* addOn = new SaveLoadAddOn;
    addOn->GP_initialize(api, ui);
    int result = -1;
    for (int index : {0, 5}) {
        EXPECT_EQ(addOn->GP_create(index, &result), nullptr);
        EXPECT_EQ(result, E_FAIL);
    }
    addOn->Release();
    EXPECT_TRUE(lockFreeForOtherThreads(api));
}

TEST_F(SaveLoadInHost, TheLockIsHeldUntilTheCommandRunsAndGivenBackWhenItNeverDoes) {
    auto* helper = new SaveLoadHelper(api, main, SaveLoadCommands::Save);
    EXPECT_TRUE(helper->holdsLock());
    EXPECT_TRUE(helper->delay().isActive());
    EXPECT_TRUE(helper->delay().isSingleShot());
    EXPECT_EQ(helper->delay().interval(), 50);
    EXPECT_FALSE(lockFreeForOtherThreads(api));
    // The editor closes before the command ran: the lock goes with the helper.
    delete helper;
    EXPECT_TRUE(lockFreeForOtherThreads(api));

    // A helper made off the Qt thread does nothing and leaves nothing locked.
    SaveLoadHelper* offThread = nullptr;
    QThread* other = QThread::create([&] {
        offThread = new SaveLoadHelper(api, nullptr, SaveLoadCommands::Save);
        offThread->moveToThread(QCoreApplication::instance()->thread());
    });
    other->start();
    other->wait();
    delete other;
    ASSERT_NE(offThread, nullptr);
    EXPECT_FALSE(offThread->holdsLock());
    EXPECT_TRUE(lockFreeForOtherThreads(api));
    delete offThread;
}

TEST_F(SaveLoadInHost, SaveAsWritesADocumentThatOpenReadsBackAndThePreferencesKeepItsFolder) {
    setEditorValue(kMultiPartVoice, kProgramNumber, 77, 2);
    const QByteArray saved = image();
    // The dialog opens with the memory API free: nothing of the editor waits behind it.
    bool freeWhileAsked = false;
    driver.then(startsIn(documents, [&](QWidget* window) {
        freeWhileAsked = lockFreeForOtherThreads(api);
        ModalDialogDriver::choose(inDocuments("song.H5E"))(window);
    }));
    ASSERT_TRUE(run("Save &As..."));
    EXPECT_TRUE(freeWhileAsked);
    EXPECT_EQ(contents(inDocuments("song.H5E")), saved);
    const QByteArray afterSave = image();
    EXPECT_FALSE(document()->DSL_documentDirty());
    EXPECT_EQ(prefs()->getProperty(kPrefWorkingDirectory).toString(), documents + QLatin1Char('/'));
    EXPECT_EQ(userSettings().value(kWorkingKey).toString(), documents + QLatin1Char('/'));

    setEditorValue(kMultiPartVoice, kProgramNumber, 12, 2);
    ASSERT_NE(image(), afterSave);
    // The document changed since its save: the question to save it first is answered No.
    driver.then(ModalDialogDriver::press(QMessageBox::No));
    driver.then(startsIn(documents, ModalDialogDriver::choose(inDocuments("song.H5E"))));
    ASSERT_TRUE(run("&Open..."));
    // Another editor that reads the file holds the same models.
    console_test::HostPreferences otherPrefs;
    console_test::EditorInstance other(&otherPrefs);
    QByteArray file = contents(inDocuments("song.H5E"));
    ASSERT_TRUE(other.api->setJ5VEditorFileData(file));
    QByteArray otherImage;
    ASSERT_TRUE(other.api->getJ5VEditorFileData(otherImage));
    EXPECT_EQ(image(), otherImage);
    EXPECT_EQ(editorValue(kMultiPartVoice, kProgramNumber, 2), 77);
    EXPECT_TRUE(lockFreeForOtherThreads(api));
}

TEST_F(SaveLoadInHost, InTheStandaloneHostSaveAsAndOpenNameTheWindowAfterTheFile) {
    console_test::RecordingPluginSide side(VSTHostType::kHostTypeStandalone);
    api->MAPI_setVSTConnectInterface(&side);
    QSignalSpy titles(document(), &J5VQObject::setWindowTitleWithFileName);
    saveAs("song.H5E");
    ASSERT_EQ(titles.count(), 1);
    EXPECT_EQ(titles.at(0).at(0).toString(), inDocuments("song.H5E"));
    driver.then(ModalDialogDriver::choose(inDocuments("song.H5E")));
    ASSERT_TRUE(run("&Open..."));
    ASSERT_EQ(titles.count(), 2);
    EXPECT_EQ(titles.at(1).at(0).toString(), inDocuments("song.H5E"));
    api->MAPI_setVSTConnectInterface(nullptr);
}

TEST_F(SaveLoadInHost, NewAsksAboutTheChangesThenStartsAnEmptyDocumentOffline) {
    const int initial = editorValue(kMultiPartVoice, kProgramNumber, 2);
    goOnline();
    setEditorValue(kMultiPartVoice, kProgramNumber, initial == 77 ? 78 : 77, 2);
    document()->DSL_setDocumentDirty(true);
    driver.then(ModalDialogDriver::press(QMessageBox::No));
    ASSERT_TRUE(run("&New"));
    ASSERT_EQ(driver.shown.size(), 1);
    EXPECT_TRUE(driver.shown.at(0).startsWith(QStringLiteral("Save changes to")));
    EXPECT_EQ(editorValue(kMultiPartVoice, kProgramNumber, 2), initial);
    EXPECT_NE(editorValue(EditorValues::kEditorState, EditorValues::kOnline),
              EditorValues::kOnlineInStep);
    EXPECT_TRUE(lockFreeForOtherThreads(api));
}

TEST_F(SaveLoadInHost, ACancelledOpenShowsNothingAndStillWritesThePreferences) {
    driver.then(startsIn(documents, ModalDialogDriver::cancel()));
    ASSERT_TRUE(run("&Open..."));
    EXPECT_EQ(driver.shown.size(), 1) << driver.shown.join(", ").toStdString();
    EXPECT_EQ(userSettings().value(kWorkingKey).toString(), documents + QLatin1Char('/'));
}

// Everything that makes up the open document, compared whole: what Save would write, its
// name, whether Save writes there without asking, and its change marks.
struct WholeDocument {
    QByteArray image;
    QString name;
    bool saved = false;
    bool dirty = false;
    std::vector<int> marks;
    bool operator==(const WholeDocument&) const = default;
};

TEST_F(SaveLoadInHost, ADamagedProjectFileIsRefusedAndTheOpenDocumentStaysWhole) {
    // The damaged file is a real saved document whose data differ from the defaults and from
    // the open document's.
    setEditorValue(kMultiPartVoice, kProgramNumber, 77, 2);
    setEditorValue(kMultiPartVoice, kProgramNumber, 33, 9);
    setEditorValue(kSystemParam8, kMasterNoteShift, 69);
    saveAs("song.H5E");
    const QByteArray good = contents(inDocuments("song.H5E"));

    // The open document: saved under its own name, then edited.
    setEditorValue(kMultiPartVoice, kProgramNumber, 12, 2);
    setEditorValue(kMultiPartVoice, kProgramNumber, 21, 9);
    setEditorValue(kSystemParam8, kMasterNoteShift, 60);
    saveAs("open.H5E");
    setEditorValue(kMultiPartVoice, kProgramNumber, 44, 9);
    ASSERT_TRUE(runEventsUntil([&] { return document()->DSL_documentDirty(); }));
    const auto whole = [&] {
        WholeDocument now{image(),
                          document()->DSL_documentName(),
                          document()->DSL_documentSaved(),
                          document()->DSL_documentDirty(),
                          {}};
        using namespace EditorValues;
        for (short mark : {kEditFlagAll, kEditFlagGlobal, kEditFlagMulti, kEditFlagVst})
            now.marks.push_back(editorValue(kEditFlag, mark));
        for (short part = 0; part < 16; ++part)
            now.marks.push_back(editorValue(kEditFlag, kEditFlagVoice, part));
        return now;
    };
    const WholeDocument before = whole();
    ASSERT_EQ(before.name, inDocuments("open.H5E"));
    ASSERT_NE(before.image, good);

    const QString kRefusal =
        QStringLiteral("Different Kinds of Data!\n\n\"damaged.H5E\" is damaged, "
                       "or is not a file this editor can read.");
    const std::vector<console_test::DamagedDocument> cases = console_test::damagedDocuments(
        good, *api->MAPI_getJ5VAssistant()->modelAssistant()->getCoreModel());
    ASSERT_FALSE(cases.empty());
    console_test::RecordingPluginSide standalone(VSTHostType::kHostTypeStandalone);
    api->MAPI_setVSTConnectInterface(&standalone);
    for (const console_test::DamagedDocument& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(inDocuments("damaged.H5E"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();

        // File > Open: the changes are not saved first, the file is refused with one message
        // that names it.
        qsizetype earlier = driver.shown.size();
        driver.then(ModalDialogDriver::press(QMessageBox::No))
            .then(ModalDialogDriver::choose(inDocuments("damaged.H5E")))
            .then(ModalDialogDriver::press(QMessageBox::Ok));
        ASSERT_TRUE(run("&Open..."));
        ASSERT_EQ(driver.shown.size(), earlier + 3) << driver.shown.join(", ").toStdString();
        EXPECT_EQ(driver.shown.last(), kRefusal);
        EXPECT_TRUE(whole() == before) << "File > Open changed the open document";

        // The same file named on the command line.
        earlier = driver.shown.size();
        driver.then(ModalDialogDriver::press(QMessageBox::No))
            .then(ModalDialogDriver::press(QMessageBox::Ok));
        QString path = inDocuments("damaged.H5E");
        ASSERT_EQ(document()->postLoadEditorFileFromPath(path), S_OK);
        ASSERT_TRUE(runEventsUntil([&] { return driver.allStepsTaken(); }));
        QCoreApplication::processEvents();
        ASSERT_EQ(driver.shown.size(), earlier + 2) << driver.shown.join(", ").toStdString();
        EXPECT_EQ(driver.shown.last(), kRefusal);
        EXPECT_TRUE(whole() == before) << "the command line changed the open document";
    }
    api->MAPI_setVSTConnectInterface(nullptr);
}

TEST_F(SaveLoadInHost, ASaveThatFailsPartWayKeepsTheOldFileByteForByte) {
    setEditorValue(kMultiPartVoice, kProgramNumber, 77, 2);
    saveAs("song.H5E");
    const QByteArray old = contents(inDocuments("song.H5E"));
    ASSERT_FALSE(old.isEmpty());
    setEditorValue(kMultiPartVoice, kProgramNumber, 12, 2);
    document()->DSL_setDocumentDirty(true);

    // The write stops at a size limit the process cannot pass (with the signal that would
    // end it ignored, the write reports the failure).
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved;
    lowered.rlim_cur = static_cast<rlim_t>(old.size() / 2);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
    const qsizetype earlier = driver.shown.size();
    driver.then(ModalDialogDriver::choose(inDocuments("song.H5E")))
        .then(ModalDialogDriver::press(QMessageBox::Yes))
        .then(ModalDialogDriver::press(QMessageBox::Ok));
    const bool ran = run("Save &As...");
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    ASSERT_TRUE(ran);
    ASSERT_EQ(driver.shown.size(), earlier + 3) << driver.shown.join(", ").toStdString();
    EXPECT_TRUE(driver.shown.last().contains(QStringLiteral("save operation failed")));
    EXPECT_EQ(contents(inDocuments("song.H5E")), old);
    EXPECT_TRUE(document()->DSL_documentDirty());
    EXPECT_EQ(QDir(documents).entryList(QDir::Files), QStringList{QStringLiteral("song.H5E")})
        << "a partial file was left beside the document";
}

TEST_F(SaveLoadInHost, ASaveIntoAFolderRemovedAfterTheDialogLeavesNoFile) {
    const QString folder = inDocuments("gone");
    ASSERT_TRUE(QDir().mkpath(folder));
    document()->DSL_setDocumentDirty(true);
    driver
        .then([&](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            ASSERT_NE(dialog, nullptr);
            dialog->setDirectory(folder);
            dialog->selectFile(folder + QStringLiteral("/song.H5E"));
            QDir(folder).removeRecursively();
            static_cast<QDialog*>(dialog)->accept();
        })
        .then(ModalDialogDriver::press(QMessageBox::Ok));
    ASSERT_TRUE(run("Save &As..."));
    ASSERT_EQ(driver.shown.size(), 2) << driver.shown.join(", ").toStdString();
    EXPECT_TRUE(driver.shown.at(1).startsWith(QStringLiteral("Could not open")));
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(document()->DSL_documentDirty());
}

} // namespace
