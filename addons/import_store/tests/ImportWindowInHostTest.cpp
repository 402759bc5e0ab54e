// The Import window from the host's File menu: files listed by bank and by category, voices
// dragged or imported into the user banks, and drops and files that are refused.
#include "addons/import_store/ImportIEditorExtensions.h"
#include "addons/import_store/ImportList.h"
#include "addons/import_store/ImportStoreAddOn.h"
#include "addons/import_store/ImportUserBankList.h"
#include "addons/import_store/tests/support/ImportWindowFixture.h"
#include "cma/assistant/Assistant.h"
#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/maps/EditorValues.h"
#include "console/midi/CSynchronousBulkSender.h"
#include "console/tests/support/DamagedDocuments.h"
#include "console/tests/support/OlderVoiceFilesMulti.h"
#include "genericeditor/IPrefsQuery.h"
#include "testsupport/ModalDialogDriver.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CNameEditor.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>

#include <gtest/gtest.h>

using namespace addon_test;

namespace {

// Adds nothing to the fixture but a list of other add-ons to load beside this one; it is empty by
// default, so the plain tests run without the main editor.
class ImportWindowInHost : public ImportWindowFixture {
protected:
    explicit ImportWindowInHost(std::vector<AddOnFile> others = {})
        : ImportWindowFixture(std::move(others)) {}
};

// The same host with the main editor's window open beside the Import window.
class ImportBesideTheMainEditor : public ImportWindowInHost {
protected:
    ImportBesideTheMainEditor() : ImportWindowInHost({mainEditorAddOn()}) {}

    // The overlay the main editor's window lays over the host's main widget: a shown label
    // covering the whole of it; null while none shows.
    QLabel* shownOverlay() const {
        // Only direct children count, and a child's geometry is given in its parent's coordinates,
        // so a label covering the whole widget compares equal to main->rect(). A hidden label of
        // that size does not match.
        for (QLabel* label : main->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->isVisible() && label->geometry() == main->rect())
                return label;
        return nullptr;
    }
};

// Counts the paint events a widget gets while the memory API's bulk batch runs.
struct PaintsDuringBatch : QObject {
    explicit PaintsDuringBatch(J5VIMemAPI_vst_rack_qx* memapi) : api(memapi) {}
    bool eventFilter(QObject*, QEvent* event) override {
        // A paint that comes before or after the batch is not counted, so a count above zero shows
        // that the window was painted while the bulk was still moving.
        if (event->type() == QEvent::Paint && api->synchronousBulkSender()->isBatchRunning())
            ++paints;
        // False passes the event on to the widget; true would swallow the paint that is being
        // counted.
        return false;
    }
    J5VIMemAPI_vst_rack_qx* api;
    int paints = 0;
};

} // namespace

TEST_F(ImportWindowInHost, AFileIsListedByBankAndByCategoryAndSearchable) {
    QAction* entry = menuAction(QStringLiteral("&File"), QStringLiteral("&Import..."));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
    ImportIEditorExtensions* import = openImport();
    ASSERT_NE(import, nullptr);
    EXPECT_TRUE(import->btnImport->isHidden());
    ImportList* voices = import->importList();
    EXPECT_EQ(voices->currentView(), ImportList::CategoryView);
    ASSERT_TRUE(import->openFile(rackFile()));
    EXPECT_EQ(import->lblFileName->text(), QStringLiteral("rack.d6e"));

    import->bankClick();
    EXPECT_EQ(voices->currentView(), ImportList::BankView);
    QString drumBank;
    api->MAPI_getVoiceBankName(VoiceBank::kUD, &drumBank);
    EXPECT_EQ(folders(voices->currentList()),
              (QStringList{QStringLiteral("Normal User 1"), QStringLiteral("Normal User 2"),
                           QStringLiteral("Normal User 3"), drumBank}));
    // Three normal banks of 128 voices and 32 drum voices, 416 items in all.
    EXPECT_EQ(voices->currentList()->itemCount(), 3 * kBankSize + 32);
    // The names carry a running number over the whole file: 261 = 2 * 128 + 5, so this voice lies
    // in the third bank at number 5, counted from 0. Its first column counts from 1 and shows 6.
    const int voice261 = voiceIndex(voices, QStringLiteral("Voice 261"));
    ASSERT_GE(voice261, 0);
    const ImportList::VoiceProgram& record = voices->getCurrentVoiceProgramList().at(voice261);
    EXPECT_EQ(record.bank, VoiceBank::kUS3);
    EXPECT_EQ(record.number, 5);
    EXPECT_EQ(voices->currentList()->itemAt(voice261).texts.value(0), QStringLiteral("6"));

    // The search narrows the shown view, and survives a view switch.
    import->searchWord->setText(QStringLiteral("voice 26"));
    import->categoryClick();
    EXPECT_EQ(voices->currentView(), ImportList::CategoryView);
    int passing = 0;
    // The search text is lower case and still has to match, and it is typed in the bank view
    // before the switch. Names are padded to three digits, so "Voice 026" does not contain "voice
    // 26". Counting by the visible flag allows for items that the search hides but leaves in the
    // list.
    for (int i = 0; i < voices->currentList()->itemCount(); ++i)
        passing += voices->currentList()->itemAt(i).visible ? 1 : 0;
    EXPECT_EQ(passing, 10); // "Voice 260" to "Voice 269"
    closeAndDelete(import);
    EXPECT_FALSE(api->MAPI_isLockMenuBar());
}

TEST_F(ImportWindowInHost, TheFileButtonOffersTheEightKindsFromTheWorkingFolder) {
    // The preferences are written into the user settings: those of a test HOME.
    struct TestHome {
        // Saves both variables before changing them, since the destructor has to put back what the
        // rest of the process was using. The object is declared in the test body, so they are
        // restored on an early return from an ASSERT too.
        explicit TestHome(const QString& home)
            : savedHome(qgetenv("HOME")), savedConfig(qgetenv("XDG_CONFIG_HOME")) {
            qputenv("HOME", QFile::encodeName(home));
            // A set XDG_CONFIG_HOME takes precedence over the .config folder under HOME, so with
            // it left in place the settings could still land in the real user's folder.
            qunsetenv("XDG_CONFIG_HOME");
        }
        ~TestHome() {
            qputenv("HOME", savedHome);
            // qgetenv() returns a null array for a variable that was not set. Writing that back
            // would leave the variable set to an empty value, so it is unset instead.
            if (savedConfig.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", savedConfig);
        }
        QByteArray savedHome, savedConfig;
    } home(files.path());
    const QString path = rackFile();
    // The working folder is kept with its final "/", as the file commands store it.
    prefs()->setProperty(537, files.path() + QLatin1Char('/'));
    ImportIEditorExtensions* import = openImport();
    ASSERT_NE(import, nullptr);
    // The order matters: the list is compared with the dialog's filters as a whole, and entry 4,
    // the *.d6e kind, is the one chosen further down.
    const QStringList kinds{
        QStringLiteral("KORAL-RACK QX Editor Files (*.h5e)"),
        QStringLiteral("KORAL QX Editor Files (*.h4e)"),
        QStringLiteral("KORAL VT6/7/8 & LX6/LX8 Voice Editor files (*.d2e)"),
        QStringLiteral("KORAL VT6/7/8 & LX6/LX8 Multi Part Editor files (*.b2e *.b4e)"),
        QStringLiteral("KORAL-RACK VT Voice Editor files (*.d6e)"),
        QStringLiteral("KORAL-RACK VT Multi Part Editor files (*.b3e)"),
        QStringLiteral("KORAL QX All (*.h4a)"),
        QStringLiteral("KORAL QX All Voice (*.h4v)")};
    // Wraps a dialog step so that the filters and the folder are checked before next closes the
    // dialog. next is captured by value, because the returned step runs after this call has ended
    // and its parameter is gone. A window that is not a file dialog skips the checks but still
    // gets next.
    const auto offered = [&](ModalDialogDriver::Step next) {
        return [&, next](QWidget* window) {
            if (auto* dialog = qobject_cast<QFileDialog*>(window)) {
                EXPECT_EQ(dialog->nameFilters(), kinds);
                EXPECT_EQ(dialog->directory().absolutePath(), QDir(files.path()).absolutePath());
            }
            next(window);
        };
    };
    {
        ModalDialogDriver driver;
        // The step is queued before the click, because the click does not return until the modal
        // dialog has closed.
        driver.then(offered(ModalDialogDriver::cancel()));
        import->btnFileOpen->click();
        EXPECT_TRUE(driver.allStepsTaken());
        EXPECT_TRUE(driver.unexpected.isEmpty());
    }
    EXPECT_TRUE(import->lblFileName->text().isEmpty());
    EXPECT_TRUE(import->filePath().isEmpty());
    {
        ModalDialogDriver driver;
        driver.then(offered(ModalDialogDriver::choose(path, kinds.at(4))));
        import->btnFileOpen->click();
        EXPECT_TRUE(driver.allStepsTaken());
    }
    EXPECT_EQ(import->lblFileName->text(), QStringLiteral("rack.d6e"));
    EXPECT_EQ(import->importList()->getLibraryList(ImportList::BankView)->itemCount(),
              3 * kBankSize + 32);
    // The stored folder may end in "/", which a plain text comparison would count as a difference;
    // absolutePath() drops it on both sides.
    EXPECT_EQ(QDir(prefs()->getProperty(537).toString()).absolutePath(),
              QDir(files.path()).absolutePath());
    closeAndDelete(import);
}

TEST_F(ImportWindowInHost, CategoryCodesPlaceAVoiceOnceOrTwice) {
    const auto mainName = [&](unsigned int main) {
        QString text;
        api->MAPI_getVoiceCategoryName(main, &text);
        return text;
    };
    // One entry name with the folders and columns it must give. A name reads code:code:name,
    // code:name or just a name, where a code is main * 16 + sub: 18 = 1 * 16 + 2, 53 = 3 * 16 + 5.
    // Equal codes list the voice once, an unassigned first code lets the second take its place,
    // and a lone code lists the voice under "---" as well.
    struct Case {
        const char* entry;
        QStringList categoryFolders;
        QString bankCategory;
        QString bankSecond;
    };
    // 18 is main 1 sub 2, 53 main 3 sub 5, 256 the unassigned category.
    for (const Case& c : {Case{"18:53:Duo", {mainName(1), mainName(3)}, mainName(1), mainName(3)},
                          Case{"18:18:Same", {mainName(1)}, mainName(1), "---"},
                          Case{"256:53:Late", {mainName(3)}, mainName(3), "---"},
                          Case{"18:Lead", {mainName(1), "---"}, mainName(1), "---"},
                          Case{"Plain", {"---"}, "---", "---"}}) {
        SCOPED_TRACE(c.entry);
        const std::string container = console_test::containerWithEntry(
            ContSrv_vst_rack_qx::ContType_Voice, 0x3F0905, c.entry, std::string(64, '\x11'));
        // The size is passed because the container is binary: built from the pointer alone, the
        // array would end at the first zero byte.
        const QString path = writeFile(QStringLiteral("cats.h4v"),
                                       QByteArray(container.data(), qsizetype(container.size())));
        ImportIEditorExtensions* import = openImport();
        ASSERT_NE(import, nullptr);
        ASSERT_TRUE(import->openFile(path));
        ImportList* voices = import->importList();
        EXPECT_EQ(folders(voices->getLibraryList(ImportList::CategoryView)), c.categoryFolders);
        const CLibraryList* bank = voices->getLibraryList(ImportList::BankView);
        // The bank view lists the voice once, even where the category view shows it in two
        // folders; its columns 1 and 3 carry the two categories instead.
        ASSERT_EQ(bank->itemCount(), 1);
        EXPECT_EQ(bank->itemAt(0).texts.value(0), QStringLiteral("6"));
        EXPECT_EQ(bank->itemAt(0).texts.value(1), c.bankCategory);
        EXPECT_EQ(bank->itemAt(0).texts.value(3), c.bankSecond);
        closeAndDelete(import);
    }
}

TEST_F(ImportWindowInHost, ThreeVoicesDroppedOnTheSecondToLastSlotImportTwo) {
    ImportIEditorExtensions* import = openRackFileByBank();
    ASSERT_NE(import, nullptr);
    ImportUserBankList* banks = import->userBankList();
    banks->libraryList()->allOpen();
    // Slot 126 of 0 to 127. Of the three voices dropped here, two fit into 126 and 127 and the
    // third has no slot left; it must not run over into the next bank.
    const int target = slotIndex(banks, VoiceBank::kUS1, kBankSize - 2);
    ASSERT_GE(target, 0);
    const QString nextBankFirst = bankVoice(VoiceBank::kUS2, 0);
    ImportList* voices = import->importList();
    const QList<int> sources{voiceIndex(voices, QStringLiteral("Voice 010")),
                             voiceIndex(voices, QStringLiteral("Voice 011")),
                             voiceIndex(voices, QStringLiteral("Voice 012"))};
    const auto data = payload(import, false, sources);
    Qt::DropAction action = Qt::IgnoreAction;
    EXPECT_TRUE(accepts(banks, target, data.get(), false, &action));
    EXPECT_EQ(action, Qt::CopyAction);
    // Clears the edit flags first, so that the 1 read back below comes from the drop.
    api->MAPI_setIndParam(EditorValues::kEditFlag, EditorValues::kEditFlagAll, 0, 0, ~0u,
                          IMemAPI::kPostNotify);
    ASSERT_TRUE(drop(banks, target, data.get(), false));
    EXPECT_EQ(bankVoice(VoiceBank::kUS1, kBankSize - 2), QStringLiteral("Voice 010"));
    EXPECT_EQ(bankVoice(VoiceBank::kUS1, kBankSize - 1), QStringLiteral("Voice 011"));
    EXPECT_EQ(bankVoice(VoiceBank::kUS2, 0), nextBankFirst);
    EXPECT_EQ(banks->libraryList()->itemAt(target + 1).name.trimmed(), QStringLiteral("Voice 011"));
    EXPECT_EQ(banks->libraryList()->getFlashLines().size(), 2);
    EXPECT_EQ(api->MAPI_getIndParam(EditorValues::kEditFlag, EditorValues::kEditFlagAll, 0, false,
                                    nullptr),
              1);
    closeAndDelete(import);
}

TEST_F(ImportWindowInHost, OnlineTheImportedSlotsReachTheInstrumentBeforeTheDropEnds) {
    // Offline has to come first: nothing in the loop takes the instrument offline again once
    // goOnline() has run.
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        if (online)
            goOnline();
        ImportIEditorExtensions* import = openRackFileByBank();
        ASSERT_NE(import, nullptr);
        ImportList* voices = import->importList();
        ImportUserBankList* banks = import->userBankList();
        const QList<int> sources{voiceIndex(voices, QStringLiteral("Voice 020")),
                                 voiceIndex(voices, QStringLiteral("Voice 021"))};
        const auto data = payload(import, false, sources);
        ASSERT_TRUE(drop(banks, slotIndex(banks, VoiceBank::kUS2, 40), data.get(), false));
        EXPECT_EQ(bankVoice(VoiceBank::kUS2, 41), QStringLiteral("Voice 021"));
        // The run's bulk is sent and taken while the drop runs, not after it: the instrument
        // holds each slot's file dump, the file's voice byte for byte under its entry name.
        const auto stored = instrument.storedBlocks();
        for (int i = 0; i < sources.size(); ++i) {
            SCOPED_TRACE(i);
            // The last part of the key is the slot number, so voice i of the drop is looked up
            // under slot 40 + i.
            const auto block =
                stored.find(console_test::SimulatedInstrument::key(0x0C, 0x0B, 40 + i));
            // Checks both ways: a missing block fails online, and a stored block fails offline,
            // where nothing may be sent.
            ASSERT_EQ(block != stored.end(), online);
            if (!online)
                continue;
            QString entry, name;
            unsigned int content = 0;
            QByteArray voice;
            ASSERT_TRUE(voices->getVoiceName(sources[i], &entry, &name));
            ASSERT_TRUE(voices->getVoiceContentNumber(sources[i], &content));
            ASSERT_TRUE(voices->getVoiceData(&voice, content));
            const std::optional<FileDump> dump = unpackFileDump(block->second);
            ASSERT_TRUE(dump.has_value());
            EXPECT_EQ(dump->name, entry.toLatin1());
            EXPECT_EQ(dump->data, voice);
            // The other checks compare the dump with what the list itself returns, and would also
            // pass if the list gave the wrong voice. The name inside the data settles that: i = 1
            // must give "Voice 021".
            EXPECT_TRUE(dump->data.contains(QStringLiteral("Voice 02%1").arg(i).toLatin1()));
        }
        closeAndDelete(import);
    }
}

TEST_F(ImportWindowInHost, TheImportButtonTakesTheSelectionOrABankOfTheSameType) {
    ImportIEditorExtensions* import = openRackFileByBank();
    ASSERT_NE(import, nullptr);
    ImportList* voices = import->importList();
    ImportUserBankList* banks = import->userBankList();
    voices->currentList()->allOpen();
    banks->libraryList()->allOpen();

    // A drum voice onto a normal bank's slot is not offered.
    voices->currentList()->selectItems({voiceIndex(voices, QStringLiteral("Drum 03"))});
    // Whether the button shows depends on the chosen voice and the slot under the cursor together,
    // so both are set before selectChanged() is called.
    banks->libraryList()->moveCursor(slotIndex(banks, VoiceBank::kUS1, 0));
    import->selectChanged();
    EXPECT_TRUE(import->btnImport->isHidden());

    voices->currentList()->selectItems({voiceIndex(voices, QStringLiteral("Voice 130"))});
    banks->libraryList()->moveCursor(slotIndex(banks, VoiceBank::kUS1, 7));
    import->selectChanged();
    ASSERT_FALSE(import->btnImport->isHidden());
    import->btnImport->click();
    EXPECT_EQ(bankVoice(VoiceBank::kUS1, 7), QStringLiteral("Voice 130"));

    // A whole bank of the file onto the bank under the cursor, by a folder drop.
    const int firstOfUs2 = voiceIndex(voices, QStringLiteral("Voice 128"));
    // A folder payload carries a single index, that of a voice inside the folder, and stands for
    // the whole bank. Voice 128 is the first of the second bank, so slot 0 receives Voice 128 and
    // slot 127 receives 128 + 127 = 255.
    const auto bank = payload(import, true, {firstOfUs2});
    const int us3 = slotIndex(banks, VoiceBank::kUS3, 0);
    ASSERT_TRUE(drop(banks, us3, bank.get(), true));
    EXPECT_EQ(bankVoice(VoiceBank::kUS3, 0), QStringLiteral("Voice 128"));
    EXPECT_EQ(bankVoice(VoiceBank::kUS3, kBankSize - 1), QStringLiteral("Voice 255"));
    closeAndDelete(import);
}

TEST_F(ImportWindowInHost, DropsNotFromThisWindowOrOfAnotherShapeImportNothing) {
    ImportIEditorExtensions* import = openRackFileByBank();
    ASSERT_NE(import, nullptr);
    ImportList* voices = import->importList();
    ImportUserBankList* banks = import->userBankList();
    const int target = slotIndex(banks, VoiceBank::kUS1, 0);
    const int voice = voiceIndex(voices, QStringLiteral("Voice 001"));
    const int drum = voiceIndex(voices, QStringLiteral("Drum 03"));
    const QString before = bankVoice(VoiceBank::kUS1, 0);
    // A payload carries the id of the window it was dragged from; the drop is taken only when that
    // matches this window.
    const auto window = static_cast<std::uint64_t>(import->winId());
    const QByteArray good = ImportDragPayload::make(window, false, {voice});
    struct Case {
        const char* what;
        QByteArray bytes;
        bool folder;
    };
    // The bytes go wrong in one way per case: the id, the length against the counted indexes, the
    // index range, the voice type, or the folder mark against the place of the drop. 1 << 20 is
    // 1048576, far beyond the 416 items listed. Where two good indexes precede a bad one, the
    // whole drop is refused and the good ones are not imported.
    for (const Case& c : {
             Case{"another window", ImportDragPayload::make(window + 1, false, {voice}), false},
             Case{"one byte short", good.left(good.size() - 1), false},
             Case{"one index more than counted", good + QByteArray(4, '\0'), false},
             Case{"no index", ImportDragPayload::make(window, false, {}), false},
             Case{"header only", good.left(ImportDragPayload::kHeaderSize), false},
             Case{"empty", QByteArray(), false},
             Case{"index beyond the list", ImportDragPayload::make(window, false, {1 << 20}),
                  false},
             Case{"negative index", ImportDragPayload::make(window, false, {-1}), false},
             Case{"a later index beyond the list",
                  ImportDragPayload::make(window, false, {voice, voice + 1, 1 << 20}), false},
             Case{"a drum voice onto a normal bank", ImportDragPayload::make(window, false, {drum}),
                  false},
             Case{"voices onto a folder", good, true},
             Case{"a folder of two", ImportDragPayload::make(window, true, {voice, voice}), true},
             Case{"a folder onto an item", ImportDragPayload::make(window, true, {voice}), false},
         }) {
        SCOPED_TRACE(c.what);
        QMimeData data;
        data.setData(ImportDragPayload::ImportMimeSignature, c.bytes);
        Qt::DropAction action = Qt::IgnoreAction;
        EXPECT_FALSE(accepts(banks, target, &data, c.folder, &action));
        EXPECT_EQ(action, Qt::IgnoreAction);
        EXPECT_FALSE(drop(banks, target, &data, c.folder));
        EXPECT_EQ(bankVoice(VoiceBank::kUS1, 0), before);
    }
    closeAndDelete(import);
}

TEST_F(ImportWindowInHost, DamagedFilesAreRefusedListingNothingAndSayingSo) {
    const std::vector<char> rack = console_test::rackVoiceFile();
    const QByteArray whole(rack.data(), static_cast<qsizetype>(rack.size()));
    // A copy that detaches on the write below, so whole keeps its good first byte for the cases
    // cut from it.
    QByteArray wrongSignature = whole;
    wrongSignature[0] = 'X';
    struct Case {
        std::string name;
        QString file;
        QByteArray bytes;
    };
    std::vector<Case> cases{{"cut rack file", "cut.d6e", whole.left(whole.size() - 1)},
                            {"long rack file", "long.d6e", whole + QByteArray(1, '\0')},
                            {"rack file signature", "signature.d6e", wrongSignature},
                            {"empty rack file", "empty.d6e", QByteArray()},
                            {"a text file", "notes.h5e", QByteArray("Voices to try:\nPad 3\n")}};
    // A multi-part file whose voice list names a voice twice (voice 98 numbered as voice 66, as
    // a text tool's upper-casing leaves it), which File > Open refuses too.
    QByteArray twice = console_test::olderMultiPartFile(console_test::kB4EFormat);
    constexpr qsizetype kVoiceEntries = 608, kEntrySize = 32, kNumberLowByte = 19;
    // Entry 97 counted from 0 is voice 98, and its number byte lies at 608 + 32 * 97 + 19 = 3731.
    // It held 97, 0x61 or the letter a; upper-cased that becomes 0x41, which is 65 and so voice
    // 66.
    twice[kVoiceEntries + kEntrySize * 97 + kNumberLowByte] = 0x41;
    cases.push_back({"a multi-part file listing a voice twice", "twice.b4e", twice});
    // A document the editor wrote itself, of data that differ from the defaults, damaged in
    // each of the ways its File > Open refuses.
    constexpr short kMultiPartVoice = 45, kProgramNumber = 3;
    for (auto [part, program] : {std::pair{2, 77}, std::pair{9, 33}})
        api->MAPI_setIndParam(kMultiPartVoice, kProgramNumber, static_cast<short>(part), program,
                              ~0u, IMemAPI::kPostNotify);
    QByteArray document;
    ASSERT_TRUE(api->getJ5VEditorFileData(document));
    {
        // The undamaged document has to open first. Without that, the refusals below could come
        // from the document itself and would say nothing about the damage.
        ImportIEditorExtensions* import = openImport();
        ASSERT_NE(import, nullptr);
        ASSERT_TRUE(import->openFile(writeFile(QStringLiteral("good.h5e"), document)));
        EXPECT_EQ(import->importList()->getLibraryList(ImportList::BankView)->itemCount(),
                  3 * kBankSize + 32);
        closeAndDelete(import);
    }
    for (auto& damaged : console_test::damagedDocuments(
             document, *api->MAPI_getJ5VAssistant()->modelAssistant()->getCoreModel()))
        cases.push_back({damaged.name, QStringLiteral("damaged.h5e"), damaged.bytes});
    ASSERT_GT(cases.size(), 5u);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImportIEditorExtensions* import = openImport();
        ASSERT_NE(import, nullptr);
        // A good file is opened before the bad one, so the lists, the path and the label are
        // filled and the empty state checked below is shown to be the work of the refusal.
        ASSERT_TRUE(import->openFile(rackFile()));
        const QString kept = bankVoice(VoiceBank::kUS1, 0);
        const QString path = writeFile(c.file, c.bytes);
        ModalDialogDriver driver;
        driver.then(ModalDialogDriver::press(QMessageBox::Ok));
        EXPECT_FALSE(import->openFile(path));
        EXPECT_TRUE(driver.allStepsTaken());
        // The message File > Open and the command line give for a file they refuse.
        EXPECT_EQ(driver.shown, QStringList{QStringLiteral("Different Kinds of Data!\n\n\"%1\" is "
                                                           "damaged, or is not a file this "
                                                           "editor can read.")
                                                .arg(c.file)});
        EXPECT_TRUE(driver.unexpected.isEmpty()) << driver.unexpected.join(", ").toStdString();
        EXPECT_TRUE(import->filePath().isEmpty());
        EXPECT_TRUE(import->lblFileName->text().isEmpty());
        // Both views have to be emptied, not just the one on show, along with the programs behind
        // them; a leftover could otherwise come back with a view switch.
        for (int view : {ImportList::BankView, ImportList::CategoryView}) {
            const CLibraryList* list = import->importList()->getLibraryList(view);
            EXPECT_EQ(list->itemCount(), 0);
            EXPECT_TRUE(import->importList()->getVoiceProgramList(view).isEmpty());
        }
        EXPECT_EQ(bankVoice(VoiceBank::kUS1, 0), kept);
        closeAndDelete(import);
    }
}

TEST_F(ImportBesideTheMainEditor,
       OnlineThePleaseWaitOverlayShowsWhileTheBulkMovesAndTheWindowPaints) {
    ASSERT_NE(open(kMainEditorId, 1), nullptr);
    goOnline();
    ImportIEditorExtensions* import = openRackFileByBank();
    ASSERT_NE(import, nullptr);
    // No overlay may show before the drop, or one seen later would prove nothing about the bulk.
    ASSERT_EQ(shownOverlay(), nullptr);
    ImportList* voices = import->importList();
    ImportUserBankList* banks = import->userBankList();
    const auto data = payload(import, false,
                              {voiceIndex(voices, QStringLiteral("Voice 030")),
                               voiceIndex(voices, QStringLiteral("Voice 031"))});
    // A slow acknowledge keeps the batch running long enough to look at it.
    instrument.answerDelayMs = 200;
    // While the batch runs, the window is asked to paint again and again, and the overlay is
    // looked for: the drop's wait must let both happen.
    PaintsDuringBatch watcher(api);
    import->installEventFilter(&watcher);
    bool overlaySeen = false;
    QTimer tick;
    // An interval of 0 fires whenever the event loop has no other work, so the tick runs during
    // the drop only if the drop's wait keeps processing events.
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (!api->synchronousBulkSender()->isBatchRunning())
            return;
        // Stays true once the overlay has been seen, since it may be gone again by the last tick.
        // update() only schedules a paint; the watcher counts it if the event loop delivers it
        // before the batch ends.
        overlaySeen = overlaySeen || shownOverlay() != nullptr;
        import->update();
    });
    tick.start();
    const std::size_t before = instrument.storedBlocks().size();
    ASSERT_TRUE(drop(banks, slotIndex(banks, VoiceBank::kUS3, 7), data.get(), false));
    tick.stop();
    import->removeEventFilter(&watcher);
    EXPECT_GT(instrument.storedBlocks().size(), before);
    EXPECT_TRUE(overlaySeen);
    EXPECT_GT(watcher.paints, 0);
    // The overlay goes with the end of the bulk, and the editor can still be used.
    EXPECT_TRUE(runEventsUntil([&] { return shownOverlay() == nullptr; }));
    EXPECT_TRUE(api->isSyncReady());
    closeAndDelete(import);
}
