// The Store Voice window from the host's Edit menu: its target list, its keys and the store
// itself, over the real MIDI transport to the simulated instrument.
#include "addons/import_store/ImportStoreAddOn.h"
#include "addons/import_store/StoreVoiceIEditorExtensions.h"
#include "addons/import_store/StoreVoiceUserBankList.h"
#include "addons/import_store/tests/support/ImportStoreHostFixture.h"
#include "addons/sync/tests/support/InstrumentHeard.h"
#include "console/maps/EditorValues.h"
#include "console/types/Mode.h"
#include "console/vocabulary/DeviceAddresses.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/text/CNameEditor.h"

#include <QTest>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

using namespace addon_test;
using console_test::Bytes;

namespace {

// Opens the Store Voice window from the host's menu and checks which slots it offers, how it
// answers keys and clicks, and what reaches the instrument. A test usually sets the part's bank,
// program and voice type first, because the window places its cursor by them, and then opens the
// window and acts on it. Storing and closing finish in the event loop, so their effects are
// awaited with runEventsUntil, often on a QPointer that turns null when the window is destroyed.
// kPart is both the channel of the memory writes and the part byte of the expected store message.
constexpr int kPart = 3;

class StoreVoiceInHost : public ImportStoreHostFixture {
protected:
    StoreVoiceInHost() {
        // Selects the part before a window opens. As it is not 0, a channel left at zero would
        // show up in the tests; the Voice mode test selects 0 again.
        setEditorValue(EditorValues::kEditorState, EditorValues::kSelectPart, kPart);
    }

    // The notifier only translates the name into element, parameter and channel for the write.
    // Events run before the return, so an open window has reacted by then. A failed ASSERT in here
    // ends this helper, not the calling test.
    void change(const QString& name, int value) {
        QObject owner;
        CSimpleNotifier* n = CSimpleNotifier::Create(*api, &owner, name, kPart, nullptr);
        ASSERT_NE(n, nullptr) << name.toStdString();
        api->MAPI_setIndParam(n->element(), n->param(), n->channel(), value, ~0u,
                              IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    }
    // The part's bank select and program, and the voice type that goes with the bank.
    void partPlays(VoiceBank::Bank bank, int program) {
        unsigned int msb = 0, lsb = 0;
        ASSERT_EQ(api->MAPI_getVoiceMSBLSBFromBank(bank, &msb, &lsb), S_OK);
        // Parameters 1, 2 and 3 of element 45 take MSB, LSB and program. No events run between
        // these writes; the change() after them processes events once for all.
        for (const auto& [param, value] :
             {std::pair{1, int(msb)}, std::pair{2, int(lsb)}, std::pair{3, program}})
            api->MAPI_setIndParam(45, static_cast<short>(param), kPart, value, ~0u,
                                  IMemAPI::kPostNotify);
        change(QStringLiteral("FEkVoiceCommon/kType"), api->MAPI_getVoiceBankType(bank));
    }
    int lsbOf(VoiceBank::Bank bank) {
        unsigned int msb = 0, lsb = 0;
        api->MAPI_getVoiceMSBLSBFromBank(bank, &msb, &lsb);
        return static_cast<int>(lsb);
    }
    StoreVoice* openStore() {
        return openWindow<StoreVoiceIEditorExtensions>(ImportStoreAddOn::VoiceStore, "&Edit",
                                                       "&Store Voice...");
    }
    // Names come in list order, so comparing the result checks the order of the folders as well as
    // their presence.
    static QStringList folders(const StoreVoice* store) {
        QStringList names;
        const CLibraryList* list = store->targetList()->libraryList();
        for (int f = 0; f < list->folderCount(); ++f)
            names << list->folderAt(f).name;
        return names;
    }
    // Store counts as offered only if both the button and the enter mark's frame are unhidden.
    // isHidden() reads the widget's own state, whereas isVisible() would also depend on its
    // parents being shown.
    static bool storeOffered(const StoreVoice* store) {
        return !store->btnStore->isHidden() && !store->frameEnter->isHidden();
    }
    // Sends the key where a keyboard would, to the focused widget, so a name field with focus sees
    // Return or Escape first. The window itself is the target only when nothing has focus.
    void press(StoreVoice* store, Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : store, key);
        QCoreApplication::processEvents();
    }
};

TEST_F(StoreVoiceInHost, TheFoldersFollowTheVoiceTypeWithTheCursorOnTheVoicesOwnSlot) {
    const QStringList normal{QStringLiteral("Normal User 1"), QStringLiteral("Normal User 2"),
                             QStringLiteral("Normal User 3"), QStringLiteral("Mixing")};
    struct Case {
        const char* what;
        VoiceBank::Bank bank;
        int program;
        QStringList folders;
        bool cursor;
    };
    // The type of the playing voice decides the folders, and only a user bank gives a cursor: a
    // preset voice gets the same folders as a user voice of its type, but has no slot of its own
    // there.
    for (const Case& c :
         {Case{"user bank", VoiceBank::kUS2, 4, normal, true},
          Case{"drum user", VoiceBank::kUD, 7, {QStringLiteral("Drum User")}, true},
          Case{"preset", VoiceBank::kPR3, 4, normal, false},
          Case{"preset drum", VoiceBank::kPD, 0, {QStringLiteral("Drum User")}, false}}) {
        SCOPED_TRACE(c.what);
        partPlays(c.bank, c.program);
        StoreVoice* store = openStore();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(folders(store), c.folders);
        // No case expects kPR1 or -1, so matching values afterwards must come from the call.
        VoiceBank::Bank bank = VoiceBank::kPR1;
        int number = -1;
        EXPECT_EQ(store->targetList()->getCurrentVoiceBankNumber(&bank, &number), c.cursor);
        if (c.cursor) {
            EXPECT_EQ(bank, c.bank);
            EXPECT_EQ(number, c.program);
            // Programs count from 0 and the first column from 1: program 4 is shown as 5, program
            // 7 as 8.
            const CLibraryList* list = store->targetList()->libraryList();
            EXPECT_EQ(list->itemAt(list->getCursorItem()).texts.value(0),
                      QString::number(c.program + 1));
        }
        // Without a cursor there is no target, so Store has to stay withheld until the user picks
        // a slot.
        EXPECT_EQ(storeOffered(store), c.cursor);
        closeAndDelete(store);
        EXPECT_FALSE(api->MAPI_isLockMenuBar());
    }
}

TEST_F(StoreVoiceInHost, ABankSelectThatNamesNoBankListsTheVoicesTypeWithoutACursor) {
    partPlays(VoiceBank::kUD, 3);
    // A bank select no bank answers to, over a drum voice.
    api->MAPI_setIndParam(45, 1, kPart, 5, ~0u, IMemAPI::kPostNotify);
    // Only the bank select is overwritten. The voice type written by partPlays remains, and the
    // list has nothing else to go by.
    api->MAPI_setIndParam(45, 2, kPart, 99, ~0u, IMemAPI::kPostNotify);
    unsigned int none = 0;
    // Guards the premise: if 5 and 99 ever named a bank, the rest would test an ordinary case.
    ASSERT_NE(api->MAPI_getVoiceBankFromMSBLSB(5, 99, &none), S_OK);
    StoreVoice* store = openStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(folders(store), QStringList{QStringLiteral("Drum User")});
    // With null for both outputs the call just answers whether the cursor is on a slot.
    EXPECT_FALSE(store->targetList()->getCurrentVoiceBankNumber(nullptr, nullptr));
    EXPECT_FALSE(storeOffered(store));
    // Return does nothing while Store is not offered.
    press(store, Qt::Key_Return);
    EXPECT_TRUE(store->isVisible());
    closeAndDelete(store);
}

TEST_F(StoreVoiceInHost, ReturnAndEscapeEndANameBeingTypedBeforeTheyStoreOrClose) {
    partPlays(VoiceBank::kUS1, 2);
    QString before;
    ASSERT_EQ(api->MAPI_getVoiceName(static_cast<unsigned>(kPart), &before), S_OK);
    StoreVoice* store = openStore();
    ASSERT_NE(store, nullptr);
    CNameEditor* name = store->storeNameEdit;
    EXPECT_EQ(name->text(), before.trimmed());

    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Tmp"));
    ASSERT_TRUE(name->isEditing());
    // During an edit Escape belongs to the field: the old text returns and the window stays. The
    // Escape at the end of this test finds no edit and closes the window.
    press(store, Qt::Key_Escape);
    EXPECT_TRUE(store->isVisible());
    EXPECT_FALSE(name->isEditing());
    EXPECT_EQ(name->text(), before.trimmed());

    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Stored Pad"));
    // Return has two stages as well. This one only gives the typed name to the part's voice; a
    // second Return would store.
    press(store, Qt::Key_Return);
    EXPECT_TRUE(store->isVisible());
    EXPECT_FALSE(name->isEditing());
    QString after;
    api->MAPI_getVoiceName(static_cast<unsigned>(kPart), &after);
    EXPECT_EQ(after.trimmed(), QStringLiteral("Stored Pad"));

    // Tracks the window's destruction; the plain store pointer must not be used once this is null.
    QPointer<StoreVoice> gone(store);
    press(store, Qt::Key_Escape);
    EXPECT_TRUE(runEventsUntil([&] { return gone.isNull(); }));
    EXPECT_FALSE(api->MAPI_isLockMenuBar());
}

TEST_F(StoreVoiceInHost, StoreSendsTheStoreOfTheChosenSlotAndLeavesNothingToUndo) {
    goOnline();
    partPlays(VoiceBank::kUS1, 2);
    StoreVoice* store = openStore();
    ASSERT_NE(store, nullptr);
    // The user picks slot 10 of Normal User 3.
    const auto& programs = store->targetList()->voicePrograms();
    const auto target = std::find_if(programs.begin(), programs.end(), [](const auto& s) {
        return s.bank == VoiceBank::kUS3 && s.number == 9;
    });
    ASSERT_NE(target, programs.end());
    // Entries of voicePrograms() and items of the list run in parallel, so the offset of the entry
    // found is also the item index to move to.
    store->targetList()->libraryList()->moveCursor(static_cast<int>(target - programs.begin()));
    QCoreApplication::processEvents();
    ASSERT_TRUE(storeOffered(store));
    store->storeNameEdit->setFocus();
    store->storeNameEdit->selectAll();
    QTest::keyClicks(store->storeNameEdit, QStringLiteral("New Name"));
    press(store, Qt::Key_Return);
    // The rename can be undone at this point, which gives the refusal after the store its meaning:
    // storing has emptied the history.
    ASSERT_EQ(api->MAPI_canUndoRedo(true), S_OK);

    QPointer<StoreVoice> gone(store);
    press(store, Qt::Key_Return);
    EXPECT_TRUE(runEventsUntil([&] { return gone.isNull(); }));
    unsigned int msb = 0, lsb = 0;
    api->MAPI_getVoiceMSBLSBFromBank(VoiceBank::kUS3, &msb, &lsb);
    // The last bytes before 0xF7 are the part, the bank's LSB and the slot counted from 0, so slot
    // 10 is sent as 9. The LSB needs its cast because a braced list allows no narrowing.
    const Bytes storeMessage{0xF0, 0x43, 0x10, 0x7F,  0x03,
                             0x70, 0x00, 0x00, kPart, static_cast<unsigned char>(lsb),
                             9,    0xF7};
    EXPECT_TRUE(runEventsUntil([&] {
        const std::vector<Bytes> got = instrument.messages();
        return std::find(got.begin(), got.end(), storeMessage) != got.end();
    }));
    // The part plays the slot it was stored into.
    EXPECT_TRUE(runEventsUntil([&] {
        return api->MAPI_getIndParam(45, 2, kPart, false, nullptr) == int(lsb) &&
               api->MAPI_getIndParam(45, 3, kPart, false, nullptr) == 9;
    }));
    // true asks for the direction that was possible after the rename, false for the opposite one;
    // neither may remain.
    EXPECT_NE(api->MAPI_canUndoRedo(true), S_OK);
    EXPECT_NE(api->MAPI_canUndoRedo(false), S_OK);
    // Storing clears the voice's own edit flag, while the overall flag stays set: the part now has
    // another bank and program than before.
    EXPECT_EQ(api->MAPI_getIndParam(EditorValues::kEditFlag, EditorValues::kEditFlagAll, 0, false,
                                    nullptr),
              1);
    EXPECT_EQ(api->MAPI_getIndParam(EditorValues::kEditFlag, EditorValues::kEditFlagVoice, kPart,
                                    false, nullptr),
              0);
}

TEST_F(StoreVoiceInHost, InVoiceModeTheEditedVoiceIsStoredAndNoMixingBankIsOffered) {
    goOnline();
    ASSERT_TRUE(api->changeMode(Mode::Voice));
    ASSERT_TRUE(api->MAPI_isVoiceMode());
    // Replaces the part chosen in the constructor. The expected message below therefore carries
    // 0x00 as its part.
    setEditorValue(EditorValues::kEditorState, EditorValues::kSelectPart, 0);
    StoreVoice* store = openStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(folders(store),
              (QStringList{QStringLiteral("Normal User 1"), QStringLiteral("Normal User 2"),
                           QStringLiteral("Normal User 3")}));
    const auto& programs = store->targetList()->voicePrograms();
    const auto target = std::find_if(programs.begin(), programs.end(), [](const auto& s) {
        return s.bank == VoiceBank::kUS1 && s.number == 3;
    });
    ASSERT_NE(target, programs.end());
    // Store is withheld at first, so the offer asserted further down results from picking the
    // slot.
    ASSERT_FALSE(storeOffered(store));
    // The user clicks the slot's line.
    CLibraryList* list = store->targetList()->libraryList();
    const int index = static_cast<int>(target - programs.begin());
    list->moveCursor(index);
    // Folders take lines of their own, so the item index goes through getItemLine before it can
    // give a rectangle. The click position is relative to the list.
    QTest::mouseClick(list, Qt::LeftButton, {},
                      list->getLineRect(list->getItemLine(index)).center());
    QCoreApplication::processEvents();
    ASSERT_TRUE(storeOffered(store));
    QPointer<StoreVoice> gone(store);
    press(store, Qt::Key_Return);
    EXPECT_TRUE(runEventsUntil([&] { return gone.isNull(); }));
    const Bytes storeMessage{
        0xF0, 0x43, 0x10, 0x7F, 0x03,
        0x70, 0x00, 0x00, 0x00, static_cast<unsigned char>(lsbOf(VoiceBank::kUS1)),
        0x03, 0xF7};
    EXPECT_TRUE(runEventsUntil([&] {
        const std::vector<Bytes> got = instrument.messages();
        return std::find(got.begin(), got.end(), storeMessage) != got.end();
    }));
}

TEST_F(StoreVoiceInHost, AVoiceTypeChangeWithdrawsStoreAndAModeChangeClosesWithoutStoring) {
    partPlays(VoiceBank::kUS2, 0);
    StoreVoice* store = openStore();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(storeOffered(store));
    // Type 1 does not fit the normal slot under the cursor. Going back to type 0 restores the
    // offer without another key or click, so the chosen slot survives the change.
    change(QStringLiteral("FEkVoiceCommon/kType"), 1);
    EXPECT_FALSE(storeOffered(store));
    change(QStringLiteral("FEkVoiceCommon/kType"), 0);
    EXPECT_TRUE(storeOffered(store));

    // The same mode again changes nothing.
    const int mode = api->MAPI_getIndParam(EditorValues::kEditorState,
                                           EditorValues::kModeOnHardwareSide, 0, false, nullptr);
    setEditorValue(EditorValues::kEditorState, EditorValues::kModeOnHardwareSide, mode);
    QCoreApplication::processEvents();
    ASSERT_TRUE(store->isVisible());
    QPointer<StoreVoice> gone(store);
    // Writes a value sure to differ from the current one: 0 becomes 1, and any other mode becomes
    // 0.
    setEditorValue(EditorValues::kEditorState, EditorValues::kModeOnHardwareSide,
                   mode == 0 ? 1 : 0);
    EXPECT_TRUE(runEventsUntil([&] { return gone.isNull(); }));
    EXPECT_FALSE(api->MAPI_isLockMenuBar());
    EXPECT_EQ(api->MAPI_getIndParam(45, 2, kPart, false, nullptr), lsbOf(VoiceBank::kUS2));
}

TEST_F(StoreVoiceInHost, EachSlotShowsItsNumberNameAndCategories) {
    StoreVoice* store = openStore();
    ASSERT_NE(store, nullptr);
    const auto mainName = [&](unsigned int main) {
        QString text;
        api->MAPI_getVoiceCategoryName(main, &text);
        return text;
    };
    const auto subName = [&](unsigned int main, unsigned int sub) {
        QString text;
        api->MAPI_getVoiceSubCategoryName(main, sub, &text);
        return text;
    };
    const QString none = StoreVoiceUserBankList::NoCategory;
    struct Case {
        const char* entry;
        const char* name;
        // The slot number, the first category's main and sub names, and the second category's main
        // name. The second sub name is not shown.
        QStringList columns;
    };
    // 0x12 is main 1 sub 2, 0x35 main 3 sub 5, 0x100 the unassigned main category.
    for (const Case& c : {
             // Up to two category numbers precede the name, parted by colons. A second category
             // equal to the first is dropped, and an unassigned first gives way to the second:
             // 256:53 fills the first pair with main 3 and sub 5. An empty name becomes "---", and
             // a prefix that is no number leaves the categories empty.
             Case{"Pad", "Pad", {"8", none, none, none}},
             Case{"18:Lead", "Lead", {"8", mainName(1), subName(1, 2), none}},
             Case{"18:53:Duo", "Duo", {"8", mainName(1), subName(1, 2), mainName(3)}},
             Case{"18:18:Same", "Same", {"8", mainName(1), subName(1, 2), none}},
             Case{"256:53:Late", "Late", {"8", mainName(3), subName(3, 5), none}},
             Case{"18:256:Half", "Half", {"8", mainName(1), subName(1, 2), none}},
             Case{"18:53:", "---", {"8", mainName(1), subName(1, 2), mainName(3)}},
             Case{"x:Odd", "Odd", {"8", none, none, none}},
         }) {
        SCOPED_TRACE(c.entry);
        QString name;
        QStringList columns;
        // The slot is passed counted from 0, so 7 gives the "8" expected in each case.
        store->targetList()->createBankItem(QLatin1String(c.entry), 7, name, columns);
        EXPECT_EQ(name, QLatin1String(c.name));
        EXPECT_EQ(columns, c.columns);
    }
    closeAndDelete(store);
}

TEST_F(StoreVoiceInHost, TheEnterMarkBlinksOnTheDialogsTimer) {
    partPlays(VoiceBank::kUS2, 0);
    StoreVoice* store = openStore();
    ASSERT_NE(store, nullptr);
    const EnterFrameAnimation& glow = store->enterAnimation();
    const int start = glow.step();
    for (int i = 1; i <= EnterFrameAnimation::kSteps; ++i) {
        // Sends the window its own timer's event directly, so no real time has to pass. The loop
        // runs no event processing, hence the running timer cannot add a step of its own. After
        // kSteps ticks the step is back at start, whatever start was.
        QTimerEvent tick(store->enterTimer());
        QCoreApplication::sendEvent(store, &tick);
        EXPECT_EQ(glow.step(), (start + i) % EnterFrameAnimation::kSteps);
    }
    closeAndDelete(store);
}

// What is being typed as the voice's name renames it only when Return or a click elsewhere in
// the window finishes it: the close button clicked with the mouse ("leaves without storing")
// drops it, although the button's press takes the focus from the field; so does Escape.
TEST_F(StoreVoiceInHost, OnlyReturnOrAClickElsewhereKeepsTheNameBeingTyped) {
    goOnline();
    partPlays(VoiceBank::kUS1, 2);
    QString before;
    ASSERT_EQ(api->MAPI_getVoiceName(static_cast<unsigned>(kPart), &before), S_OK);
    struct End {
        const char* what;
        std::function<void(StoreVoice*)> act;
        bool renames;
    };
    const End ends[] = {
        {"close button", [](StoreVoice* s) { QTest::mouseClick(s->btnClose, Qt::LeftButton); },
         false},
        {"Escape", [](StoreVoice* s) { QTest::keyClick(s->storeNameEdit, Qt::Key_Escape); }, false},
        {"Return", [](StoreVoice* s) { QTest::keyClick(s->storeNameEdit, Qt::Key_Return); }, true},
        {"a click on the list",
         [](StoreVoice* s) { QTest::mouseClick(s->targetList()->libraryList(), Qt::LeftButton); },
         true},
    };
    for (const End& end : ends) {
        SCOPED_TRACE(end.what);
        StoreVoice* store = openStore();
        ASSERT_NE(store, nullptr);
        QPointer<StoreVoice> alive(store);
        CNameEditor* name = store->storeNameEdit;
        store->activateWindow();
        // The cases turn on which widget has the keyboard focus, and that needs an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(store->window()));
        QTest::mouseClick(name, Qt::LeftButton);
        ASSERT_TRUE(name->isEditing());
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Typed Name"));
        // Drops earlier traffic, so that only what the ending itself causes is judged.
        instrument.forget();
        end.act(store);
        // That nothing was sent cannot be shown by waiting for a message, so the traffic up to a
        // marker is collected instead. The result is tested before it is dereferenced.
        const auto heard = sync_test::heardBeforeMarker(instrument, *editorPair);
        ASSERT_TRUE(heard);
        QString after;
        api->MAPI_getVoiceName(static_cast<unsigned>(kPart), &after);
        // Comparing with end.renames covers both outcomes: a kept name must be in memory and send
        // data, a dropped one must do neither.
        EXPECT_EQ(after.trimmed() == QStringLiteral("Typed Name"), end.renames);
        EXPECT_EQ(std::any_of(heard->begin(), heard->end(), sync_test::sendsData), end.renames);
        // A window that closed goes; one still open is closed as the user does.
        if (alive && !alive->isVisible())
            EXPECT_TRUE(runEventsUntil([&] { return alive.isNull(); }));
        else if (alive)
            closeAndDelete(store);
        EXPECT_FALSE(api->MAPI_isLockMenuBar());
        // Puts the old name back for the next case. Otherwise "Typed Name" would remain after the
        // Return case, and the click on the list would pass the name check without renaming
        // anything.
        api->MAPI_setStringParam(DeviceAddresses::kVoiceCommon, 1, kPart, before);
    }
}

} // namespace
