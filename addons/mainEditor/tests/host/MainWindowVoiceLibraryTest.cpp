// The voice panel opened by the real window, over the MIDI transport to the simulated
// instrument: picks reach the instrument as the part's bank select and program number, Cancel
// gives the part back as one bulk, and voices dropped on strips go through the panel.
#include "addons/mainEditor/keyboard/Keyboard.h"
#include "addons/mainEditor/libraries/LibraryVoice.h"
#include "addons/mainEditor/mixers/part/MixerPartL.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "addons/mainEditor/tests/support/RightClick.h"
#include "addons/sync/tests/support/InstrumentHeard.h"
#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/vocabulary/DeviceAddresses.h"
#include "testsupport/ModalDialogDriver.h"
#include "widgets/text/CNameEditor.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace main_editor_test;

namespace {

using Window = MainEditorIEditorExtensions_vst_rack_qx;
using console_test::Bytes;
using Voice = LibraryVoice::VoiceProgram;

constexpr short kPart = 3;

class MainWindowVoiceLibrary : public PlainHost {
protected:
    void SetUp() override {
        window = openWindow();
        ASSERT_NE(window, nullptr);
        window->setSlideClock([this] { return clockMs; });
        window->selectMultiPart(kPart);
    }
    int get(short element, short param, short part = kPart) const {
        return api->MAPI_getIndParam(element, param, part, false, nullptr);
    }
    // The part plays a voice of that bank, as a voice change gives it.
    void playVoice(quint32 bank, quint32 number) {
        unsigned msb = 0;
        unsigned lsb = 0;
        ASSERT_EQ(api->MAPI_getVoiceMSBLSBFromBank(bank, &msb, &lsb), S_OK);
        api->MAPI_voiceChange(kPart, msb, lsb, number, true, false);
        ASSERT_EQ(get(DeviceAddresses::kMultiPartVoice, 3), static_cast<int>(number));
    }
    void slideToEnd() {
        ASSERT_TRUE(window->isSliding());
        clockMs += 1000;
        QTimerEvent tick(window->slideTimerId());
        QCoreApplication::sendEvent(window, &tick);
        ASSERT_FALSE(window->isSliding());
    }
    LibraryVoice* open() {
        window->voiceLibrary();
        LibraryVoice* panel = window->voiceLibraryPanel();
        EXPECT_NE(panel, nullptr);
        if (panel)
            slideToEnd();
        return panel;
    }
    static void pick(LibraryVoice* panel, quint32 bank, quint32 number) {
        const auto& records = panel->currentView() == LibraryProgram::BankView
                                  ? panel->bankProgramList()
                                  : panel->categoryProgramList();
        const int index = static_cast<int>(records.indexOf(Voice{bank, number}));
        ASSERT_GE(index, 0);
        panel->currentList()->moveCursor(index);
        panel->currentList()->cursorCommit();
    }
    // The parameter changes the instrument got for the part's bank select and program.
    std::vector<Bytes> voiceChanges() {
        std::vector<Bytes> found;
        for (const Bytes& m : instrument.messages())
            if (m.size() > 8 && m[5] == 0x37 && m[6] == kPart && m[7] >= 1 && m[7] <= 3)
                found.push_back(m);
        return found;
    }

    // The item of a voice in the panel's bank view.
    static int bankIndex(const LibraryVoice* panel, quint32 bank, quint32 number) {
        return static_cast<int>(panel->bankProgramList().indexOf(Voice{bank, number}));
    }
    // The name of a voice of bank 8 (the first user bank), without its number.
    QString name(quint32 number) const {
        QString raw;
        api->MAPI_getVoiceName(8, number, &raw);
        return raw.section(QLatin1Char(':'), -1);
    }

    Window* window = nullptr;
    qint64 clockMs = 0;
};

TEST_F(MainWindowVoiceLibrary, APickReachesTheInstrumentAndCancelGivesThePartBackInOneBulk) {
    LibraryVoice* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->currentPart(), kPart);
    const int msb = get(DeviceAddresses::kMultiPartVoice, 1);
    const int lsb = get(DeviceAddresses::kMultiPartVoice, 2);
    const int number = get(DeviceAddresses::kMultiPartVoice, 3);
    const int cursor = panel->currentList()->getCursorItem();
    ASSERT_GE(cursor, 0);
    EXPECT_EQ(static_cast<int>(panel->categoryProgramList().at(cursor).number), number);

    instrument.forget();
    pick(panel, 2, 7);
    ASSERT_TRUE(instrument.waitForMessages(3));
    const std::vector<Bytes> sent = voiceChanges();
    ASSERT_EQ(sent.size(), 3u);
    // Bank select MSB, LSB and the program number, each as the last data byte.
    EXPECT_EQ(sent[2][8], 7);
    EXPECT_EQ(get(DeviceAddresses::kMultiPartVoice, 3), 7);

    QSignalSpy ended(api->qself(), &J5VQObject::bulkEnd);
    instrument.forget();
    window->cancel();
    ASSERT_TRUE(ended.count() > 0 || ended.wait(20000));
    EXPECT_EQ(get(DeviceAddresses::kMultiPartVoice, 1), msb);
    EXPECT_EQ(get(DeviceAddresses::kMultiPartVoice, 2), lsb);
    EXPECT_EQ(get(DeviceAddresses::kMultiPartVoice, 3), number);
    EXPECT_FALSE(window->overlayOn(BlockingOverlay::PleaseWait));
    slideToEnd();
    EXPECT_EQ(window->openLibraryPanel(), nullptr);
    EXPECT_EQ(api->MAPI_canUndoRedo(true), E_FAIL);
}

// The editor closing (the program's Quit or close button) ends an open library as its Cancel
// does and lets what that gives back reach the instrument before it asks about the document.
TEST_F(MainWindowVoiceLibrary, TheEditorClosingEndsAnOpenLibraryAsItsCancelDoes) {
    LibraryVoice* panel = open();
    ASSERT_NE(panel, nullptr);
    const int msb = get(DeviceAddresses::kMultiPartVoice, 1);
    const int lsb = get(DeviceAddresses::kMultiPartVoice, 2);
    const int number = get(DeviceAddresses::kMultiPartVoice, 3);
    instrument.forget();
    pick(panel, 2, 7);
    ASSERT_TRUE(instrument.waitForMessages(3));
    ASSERT_EQ(get(DeviceAddresses::kMultiPartVoice, 3), 7);
    ASSERT_NE(number, 7);

    instrument.forget();
    bool backWhenAsked = true;
    ModalDialogDriver dialogs;
    dialogs.then([&](QWidget* question) {
        backWhenAsked = get(DeviceAddresses::kMultiPartVoice, 3) == number;
        ModalDialogDriver::press(QMessageBox::No)(question);
    });
    api->qself()->closeConfirm();
    EXPECT_TRUE(backWhenAsked);
    EXPECT_EQ(get(DeviceAddresses::kMultiPartVoice, 1), msb);
    EXPECT_EQ(get(DeviceAddresses::kMultiPartVoice, 2), lsb);
    EXPECT_EQ(get(DeviceAddresses::kMultiPartVoice, 3), number);
    // The part went back to the instrument whole before the close went on.
    EXPECT_TRUE(hostApi()->isSyncReady());
    EXPECT_FALSE(instrument.messages().empty());
    slideToEnd();
    EXPECT_EQ(window->openLibraryPanel(), nullptr);
}

TEST_F(MainWindowVoiceLibrary, OkKeepsThePickAndTheViewKindStaysForTheNextOpening) {
    LibraryVoice* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->doBank();
    pick(panel, 2, 9);
    panel->decideClose();
    slideToEnd();
    EXPECT_EQ(window->openLibraryPanel(), nullptr);
    EXPECT_EQ(get(DeviceAddresses::kMultiPartVoice, 3), 9);
    open();
    EXPECT_EQ(panel->currentView(), LibraryProgram::BankView);
}

TEST_F(MainWindowVoiceLibrary, AVoiceDroppedOnAStripIsChosenThroughTheOpenPanel) {
    // Closed: a drop changes nothing.
    const int number = get(DeviceAddresses::kMultiPartVoice, 3, 6);
    window->selectVoice(6, 2, 11);
    EXPECT_EQ(get(DeviceAddresses::kMultiPartVoice, 3, 6), number);

    LibraryVoice* panel = open();
    ASSERT_NE(panel, nullptr);
    window->selectVoice(6, 2, 11);
    EXPECT_EQ(panel->currentPart(), 6);
    EXPECT_TRUE(panel->hasChangedVoice());
    EXPECT_EQ(get(DeviceAddresses::kMultiPartVoice, 3, 6), 11);
    // The panel followed part 6: its Cancel gives part 6 its voice back.
    QSignalSpy ended(api->qself(), &J5VQObject::bulkEnd);
    window->cancel();
    ASSERT_TRUE(ended.count() > 0 || ended.wait(20000));
    EXPECT_EQ(get(DeviceAddresses::kMultiPartVoice, 3, 6), number);
}

TEST_F(MainWindowVoiceLibrary, AReorderAndARenameOnlineAndClearingFavouritesSendsTheirBulk) {
    LibraryVoice* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->doBank();
    const auto index = [&](quint32 bank, quint32 number) { return bankIndex(panel, bank, number); };
    const QString two = name(2);
    const QString five = name(5);
    CLibraryList* banks = panel->bankView();
    banks->allOpen();
    banks->selectItems({index(8, 2), index(8, 5)});
    QMimeData* data = nullptr;
    ASSERT_EQ(panel->createMimeData(&data), 2);
    std::unique_ptr<QMimeData> owned(data);
    instrument.forget();
    Qt::DropAction action = Qt::IgnoreAction;
    ASSERT_TRUE(banks->itemDropFunc(banks, index(8, 10), data, &action));
    EXPECT_EQ(name(8), two);
    EXPECT_EQ(name(9), five);
    EXPECT_EQ(get(DeviceAddresses::kMultiPartVoice, 3), 8);
    // The stores have gone out before the drop returns: the sender waits for the instrument.
    EXPECT_FALSE(instrument.messages().empty());

    // A rename online stores the voice under its new name in its own slot.
    panel->doRename(index(8, 4));
    ASSERT_NE(panel->renameEditor(), nullptr);
    panel->renameEditor()->QLineEdit::setText(QStringLiteral("Renamed Online"));
    QMetaObject::invokeMethod(panel, "nameEditorAccept");
    EXPECT_EQ(name(4), QStringLiteral("Renamed Online"));
    EXPECT_EQ(get(DeviceAddresses::kMultiPartVoice, 3), 4);

    api->MAPI_setVoiceFavoritesFlag(8, 1, true, false);
    QSignalSpy ended(api->qself(), &J5VQObject::bulkEnd);
    instrument.forget();
    panel->doClearAllFavorites();
    EXPECT_TRUE(window->overlayOn(BlockingOverlay::PleaseWait));
    ASSERT_TRUE(ended.count() > 0 || ended.wait(20000));
    EXPECT_FALSE(window->overlayOn(BlockingOverlay::PleaseWait));
    EXPECT_FALSE(instrument.messages().empty());
    bool first = true;
    bool second = true;
    api->MAPI_getVoiceFavoritesFlag(8, 1, &first, &second);
    EXPECT_FALSE(first);
}

TEST_F(MainWindowVoiceLibrary, TheWindowsCopyAndPasteActOnTheOpenPanel) {
    LibraryVoice* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->doBank();
    const auto index = [&](quint32 bank, quint32 number) { return bankIndex(panel, bank, number); };
    CLibraryList* banks = panel->bankView();
    banks->allOpen();
    banks->selectItems({index(8, 2)});
    // The part mixer as last area would copy the whole part; the open panel takes the command.
    window->canCopy(window->largePartMixer()->mapToGlobal(QPoint(20, 100)));
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(window->canCopy());
    window->doCopy();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->hasFormat(QStringLiteral("application/x-orvane-vst_rack_qx-voice")));
    EXPECT_FALSE(copied->hasFormat(QStringLiteral("application/x-orvane-vst_rack_qx-part")));

    const QString two = name(2);
    banks->moveCursor(index(8, 12));
    ASSERT_TRUE(panel->canPaste());
    EXPECT_TRUE(window->canPaste());
    window->doPaste();
    EXPECT_EQ(name(12), two);

    // The context menu asks by place: over the panel the panel answers, nowhere else.
    const QPoint overPanel = panel->mapToGlobal(QPoint(100, 100));
    EXPECT_EQ(window->canPaste(overPanel), panel->canPaste());
    EXPECT_FALSE(window->canCopy(window->keyboardPanel()->mapToGlobal(QPoint(5, 5))));

    // The panel's own menu asks the panel what it can do.
    ASSERT_TRUE(panel->canCopy());
    ASSERT_TRUE(panel->canPaste());
    QStringList rows = rightClickRows(panel);
    EXPECT_TRUE(rows.contains(QStringLiteral("&Copy")));
    EXPECT_TRUE(rows.contains(QStringLiteral("&Paste")));
    QGuiApplication::clipboard()->clear();
    rows = rightClickRows(panel);
    EXPECT_TRUE(rows.contains(QStringLiteral("(&Paste)")));
}

// Auditions that Cancel gives back leave the document as it was: nothing to save, no edit mark
// on the part or the mixing; a voice kept with OK is a change.
TEST_F(MainWindowVoiceLibrary, ACancelledAuditionLeavesTheDocumentUnchanged) {
    using namespace EditorValues;
    const auto marks = [&] {
        std::vector<int> now;
        for (short mark : {kEditFlagAll, kEditFlagGlobal, kEditFlagMulti, kEditFlagVst})
            now.push_back(get(kEditFlag, mark, 0));
        for (short part = 0; part < 16; ++part)
            now.push_back(get(kEditFlag, kEditFlagVoice, part));
        return now;
    };
    const std::vector<int> unchanged(20, 0);
    const auto cancelledAudition = [&] {
        // Nothing to save, as after a save.
        api->qself()->clearAllEditFlags();
        ASSERT_TRUE(runEventsUntil([&] { return !api->qself()->DSL_documentDirty(); }));
        ASSERT_EQ(marks(), unchanged);
        QByteArray before;
        ASSERT_TRUE(api->getJ5VEditorFileData(before));
        LibraryVoice* panel = open();
        ASSERT_NE(panel, nullptr);
        pick(panel, 2, 7);
        pick(panel, 3, 40);
        EXPECT_EQ(get(DeviceAddresses::kMultiPartVoice, 3), 40);
        EXPECT_NE(marks(), unchanged) << "an audition is an edit while the panel is open";
        QSignalSpy ended(api->qself(), &J5VQObject::bulkEnd);
        window->cancel();
        ASSERT_TRUE(ended.count() > 0 || ended.wait(20000));
        slideToEnd();
        QByteArray after;
        ASSERT_TRUE(api->getJ5VEditorFileData(after));
        EXPECT_TRUE(after == before) << "Cancel left the document changed";
        EXPECT_EQ(marks(), unchanged);
        EXPECT_FALSE(api->qself()->DSL_documentDirty());
    };
    // A fresh start: the multi not edited yet in the model either.
    ASSERT_EQ(api->MAPI_getJ5VAssistant()->multiEditState(), 0);
    {
        SCOPED_TRACE("fresh");
        cancelledAudition();
    }
    // The part playing another voice than a fresh one, the multi edited in the model.
    ASSERT_NO_FATAL_FAILURE(playVoice(1, 21));
    ASSERT_EQ(api->MAPI_getJ5VAssistant()->multiEditState(), 1);
    {
        SCOPED_TRACE("edited before");
        cancelledAudition();
    }

    // OK keeps the voice: the mixing changed (the voice chosen is as stored, unedited).
    LibraryVoice* panel = open();
    ASSERT_NE(panel, nullptr);
    pick(panel, 2, 7);
    panel->decideClose();
    slideToEnd();
    EXPECT_EQ(get(kEditFlag, kEditFlagAll, 0), 1);
    EXPECT_EQ(get(kEditFlag, kEditFlagVst, 0), 1);
    EXPECT_TRUE(runEventsUntil([&] { return api->qself()->DSL_documentDirty(); }));
}

// What is being typed as a user voice's new name renames it, on the instrument too, only when
// Return, OK or a click elsewhere in the panel finishes it: the panel's close button or Cancel
// clicked with the mouse drops it, although the press takes the focus from the field; so does
// Escape.
TEST_F(MainWindowVoiceLibrary, OnlyReturnOkOrAClickElsewhereRenamesTheVoiceBeingTyped) {
    struct End {
        const char* what;
        std::function<void(LibraryVoice*, CNameEditor*)> act;
        bool renames;
    };
    // A press where the control is, received by whatever lies on top there, as the window
    // system delivers it (the panel's cover lies over the panel while a name is typed).
    const auto clickAt = [](QWidget* control) {
        QWidget* top = control->window();
        const QPoint at = control->mapTo(top, control->rect().center());
        QWidget* under = top->childAt(at);
        QWidget* receiver = under != nullptr ? under : top;
        QTest::mouseClick(receiver, Qt::LeftButton, {}, receiver->mapFrom(top, at));
    };
    const End ends[] = {
        {"close button", [&](LibraryVoice* p, CNameEditor*) { clickAt(p->closeButton); }, false},
        {"Cancel", [&](LibraryVoice* p, CNameEditor*) { clickAt(p->closeCancel); }, false},
        {"Escape", [](LibraryVoice*, CNameEditor* e) { QTest::keyClick(e, Qt::Key_Escape); },
         false},
        {"Return", [](LibraryVoice*, CNameEditor* e) { QTest::keyClick(e, Qt::Key_Return); }, true},
        {"OK", [&](LibraryVoice* p, CNameEditor*) { clickAt(p->closeOK); }, true},
        {"a click on the list", [&](LibraryVoice* p, CNameEditor*) { clickAt(p->bankView()); },
         true},
    };
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->window()));
    int row = 0;
    for (const End& end : ends) {
        SCOPED_TRACE(end.what);
        LibraryVoice* panel = open();
        ASSERT_NE(panel, nullptr);
        panel->doBank();
        const QString before = name(4);
        panel->doRename(bankIndex(panel, 8, 4));
        CNameEditor* editor = panel->renameEditor();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->hasFocus());
        ASSERT_TRUE(editor->isEditing());
        // A name of the row's own, so that what the instrument hears can only come from it.
        const QString typed = QStringLiteral("Typed Name %1").arg(++row);
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        instrument.forget();
        end.act(panel, editor);
        const auto heard = sync_test::heardBeforeMarker(instrument, *editorPair);
        ASSERT_TRUE(heard);
        EXPECT_EQ(name(4), end.renames ? typed : before);
        // The edited voice's name goes out one character a parameter change, at its block's
        // name addresses (40 00 nn).
        QString sent;
        for (const Bytes& m : *heard)
            if (m.size() == 10 && m[5] == 0x40 && m[6] == 0x00 && m[7] < 20) {
                sent.resize(std::max<qsizetype>(sent.size(), m[7] + 1), QLatin1Char(' '));
                sent[m[7]] = QLatin1Char(char(m[8]));
            }
        sent.remove(QChar(0)); // the padding after the name
        EXPECT_EQ(sent.trimmed() == typed, end.renames) << sent.toStdString();
        // The panel closes, or is closed with OK.
        if (!window->isSliding() && window->openLibraryPanel() != nullptr)
            panel->decideClose();
        slideToEnd();
        ASSERT_EQ(window->openLibraryPanel(), nullptr);
    }
}

} // namespace
