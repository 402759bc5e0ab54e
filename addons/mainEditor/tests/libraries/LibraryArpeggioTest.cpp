// The arpeggio library over the device memory API: its two views with "Off", picks offline and
// online, OK and Cancel, and the common arpeggio index closing it.
#include "addons/mainEditor/libraries/LibraryArpeggio.h"
#include "addons/mainEditor/tests/support/LibraryPanelFixture.h"
#include "console/vocabulary/DeviceAddresses.h"
#include "memapi/TParamInfo.h"

#include <QBuffer>
#include <QDataStream>

namespace {

using namespace DeviceAddresses;

constexpr short kPart = 2;
constexpr int kSf3 = 2;
// The slots' type parameters follow one another, so the zero-based slot number is added to the
// first one: slot 2 is the third slot, SF3.
constexpr short kSlotParam = kAssignTypeSf1 + kSf3;

// One list entry as the user sees it. The order of texts depends on the view: sub category, bank
// and number in the category view; number, category and sub category in the bank view.
struct Shown {
    QString folder;
    QString name;
    QStringList texts;
};

// An item holds only the index of its folder, so the folder's name is looked up in the list that
// the item came from.
Shown shownItem(const CLibraryList& list, int index) {
    const CLibraryList::Item& item = list.itemAt(index);
    return {list.folderAt(item.folder).name, item.name, item.texts};
}

class LibraryArpeggioTest : public LibraryPanelFixture {
protected:
    LibraryArpeggioTest() {
        // The number before the colon packs both categories as main * 16 + sub: 17 is main 1, sub
        // 1, and 33 is main 2, sub 1. 999 gives main 62, sub 7. "Plain" and the empty name carry
        // no number and so have no category.
        api->arpeggios = {{1, "16:Up"}, {2, "17:Down"},     {300, "16:Wide"}, {5, "Plain"},
                          {6, ""},      {7, "999:Strange"}, {8193, "33:Mine"}};
        // The arpeggio list is filled before initialize() hands the API to the panel. The window
        // is the panel's parent and deletes it.
        panel = new LibraryArpeggio(&window, &host);
        host.panel = panel;
        panel->initialize(api);
        setValue(kArpeggioPartParam16, kSlotParam, kPart, 300);
    }
    // Expected names are asked from the API and not written out, so the table checks the split of
    // the code and not the wording of the categories.
    QString category(unsigned code) const {
        QString name;
        api->MAPI_getArpeggioCategoryName(code / 16, &name);
        return name;
    }
    QString subCategory(unsigned code) const {
        QString name;
        api->MAPI_getArpeggioSubCategoryName(code % 16, &name);
        return name;
    }
    // The key lists run parallel to the items of their views, so the cursor's item index is also
    // the index of its key. A cursor that stands on no item gives -1.
    int keyAtCursor() const {
        const CLibraryList* list = panel->currentList();
        const int item = list->getCursorItem();
        if (item < 0)
            return -1;
        const QList<unsigned>& keys = panel->currentView() == LibraryProgram::BankView
                                          ? panel->bankKeys()
                                          : panel->categoryKeys();
        return static_cast<int>(keys.at(item));
    }
    // Picks the entry of key in the shown view as a click does.
    void pick(unsigned key) {
        // The index must come from the key list of the view on show, since the same key stands at
        // different places: "Off" is last by category and first by bank.
        const QList<unsigned>& keys = panel->currentView() == LibraryProgram::BankView
                                          ? panel->bankKeys()
                                          : panel->categoryKeys();
        CLibraryList* list = panel->currentList();
        list->moveCursor(static_cast<int>(keys.indexOf(key)));
        // Moving the cursor alone is not a pick; the commit is what makes the panel write the type
        // to the slot.
        list->cursorCommit();
    }
    // Puts one step into the undo history. What the step holds does not matter to the test, which
    // only asks whether MAPI_canUndoRedo(true) still answers S_OK.
    void pushSomeUndo() {
        auto* buffer = new QBuffer;
        buffer->open(QIODevice::WriteOnly);
        QDataStream stream(buffer);
        TParamInfo info;
        info.element = kArpeggioPartParam16;
        info.channel = 9;
        info.param = kAssignTypeSf1;
        TParamInfoWriter(info, &stream);
        buffer->close();
        api->MAPI_pushUndoObject(buffer);
    }

    LibraryArpeggio* panel = nullptr;
};

TEST_F(LibraryArpeggioTest, BothViewsListEveryTypeAndOffWithTheCursorOnTheSlotsType) {
    panel->setPartSF(kPart, kSf3);
    const CLibraryList& categories = *panel->categoryView();
    // An ASSERT, because the loop below turns keys into indexes: a key not in the list would give
    // -1 and itemAt() would be asked for an entry that does not exist.
    ASSERT_EQ(panel->categoryKeys(), QList<unsigned>({1, 2, 5, 6, 7, 300, 8193, 0}));
    EXPECT_EQ(keyAtCursor(), 300);
    struct Case {
        unsigned key;
        Shown category;
        Shown bank;
    };
    // User types are numbered from key 8192 on, so 8193 shows as User 2, while preset keys show as
    // they are. An empty name shows as "---", and "Off" has "-" in place of a number.
    const Case cases[] = {
        {1,
         {category(16), "Up", {subCategory(16), "Preset", "1"}},
         {"Preset", "Up", {"1", category(16), subCategory(16)}}},
        {8193,
         {category(33), "Mine", {subCategory(33), "User", "2"}},
         {"User", "Mine", {"2", category(33), subCategory(33)}}},
        {5, {"---", "Plain", {"---", "Preset", "5"}}, {"Preset", "Plain", {"5", "---", "---"}}},
        {6, {"---", "---", {"---", "Preset", "6"}}, {"Preset", "---", {"6", "---", "---"}}},
        // A main category beyond the named ones shows as none.
        {7,
         {"---", "Strange", {subCategory(999), "Preset", "7"}},
         {"Preset", "Strange", {"7", "---", subCategory(999)}}},
        {0, {"---", "Off", {"---", "Preset", "-"}}, {"Preset", "Off", {"-", "---", "---"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const Shown got =
            shownItem(categories, static_cast<int>(panel->categoryKeys().indexOf(c.key)));
        EXPECT_EQ(got.folder, c.category.folder);
        EXPECT_EQ(got.name, c.category.name);
        EXPECT_EQ(got.texts, c.category.texts);
    }
    EXPECT_EQ(categories.itemCount() - 1, panel->categoryKeys().indexOf(0)); // "Off" last

    panel->doBank();
    const CLibraryList& banks = *panel->bankView();
    // The bank view is in plain key order, which puts "Off" with its key 0 first. The cursor has
    // to find type 300 again at its new place.
    ASSERT_EQ(panel->bankKeys(), QList<unsigned>({0, 1, 2, 5, 6, 7, 300, 8193}));
    EXPECT_EQ(keyAtCursor(), 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const Shown got = shownItem(banks, static_cast<int>(panel->bankKeys().indexOf(c.key)));
        EXPECT_EQ(got.folder, c.bank.folder);
        EXPECT_EQ(got.name, c.bank.name);
        EXPECT_EQ(got.texts, c.bank.texts);
    }
}

// Type 0 is a real entry, "Off", and must not be mistaken for an unknown type. 4000 is not in the
// list, so no line gets the cursor.
TEST_F(LibraryArpeggioTest, TheCursorStandsOnOffForNoTypeAndNowhereForAnUnknownOne) {
    setValue(kArpeggioPartParam16, kSlotParam, kPart, 0);
    panel->setPartSF(kPart, kSf3);
    EXPECT_EQ(keyAtCursor(), 0);
    EXPECT_EQ(panel->categoryView()->getCursorItem(), panel->categoryView()->itemCount() - 1);
    panel->doBank();
    EXPECT_EQ(panel->bankView()->getCursorItem(), 0);

    setValue(kArpeggioPartParam16, kSlotParam, kPart, 4000);
    // The panel is bound again after the value was set behind it, so that the cursor is placed for
    // the new type.
    panel->setPartSF(kPart, kSf3);
    EXPECT_EQ(panel->currentList()->getCursorLine(), -1);
}

TEST_F(LibraryArpeggioTest, APickChangesTheSlotOfThePart) {
    panel->setPartSF(kPart, kSf3);
    pick(2);
    EXPECT_EQ(value(kArpeggioPartParam16, kSlotParam, kPart), 2);
    EXPECT_EQ(value(kArpeggioPartParam16, kSlotParam, 3), 0); // another part keeps its type
    pick(0);
    EXPECT_EQ(value(kArpeggioPartParam16, kSlotParam, kPart), 0);

    // Online the instrument gets the change, the number as two 7-bit bytes.
    setOnline(EditorValues::kOnlineInStep);
    // Messages sent earlier are dropped, so the last one recorded belongs to the pick below.
    api->written.clear();
    pick(300);
    ASSERT_FALSE(api->written.empty());
    const ListedMemAPI::Bytes& sent = api->written.back();
    ASSERT_GE(sent.size(), 3u);
    // 300 = 2 * 128 + 44, so the high byte is 0x02 and the low byte 0x2C. 0xF7 ends the system
    // exclusive message. Only the tail is compared; the size check above keeps end() - 3 inside
    // the message.
    EXPECT_EQ(std::vector<unsigned char>(sent.end() - 3, sent.end()),
              (std::vector<unsigned char>{0x02, 0x2C, 0xF7}));
}

// OK closes the panel either way, but only a pick made since the panel was bound costs the undo
// history. The picked type itself stays in the slot.
TEST_F(LibraryArpeggioTest, OkAfterAPickEmptiesTheUndoHistory) {
    pushSomeUndo();
    panel->setPartSF(kPart, kSf3);
    panel->decideClose();
    EXPECT_EQ(api->MAPI_canUndoRedo(true), S_OK); // no pick: kept
    EXPECT_EQ(host.slidesOut, 1);

    panel->setPartSF(kPart, kSf3);
    pick(1);
    panel->decideClose();
    EXPECT_NE(api->MAPI_canUndoRedo(true), S_OK);
    EXPECT_EQ(value(kArpeggioPartParam16, kSlotParam, kPart), 1);
}

// A pick marks the document as edited at once. Cancel may take the marks back only if nothing else
// changed in the meantime, otherwise a real edit would look as if it had never happened.
TEST_F(LibraryArpeggioTest, ACancelledPickLeavesTheDocumentUnchangedAndAnEditBesideItMarked) {
    clearDocumentMarks();
    panel->setPartSF(kPart, kSf3);
    pick(1);
    EXPECT_EQ(value(EditorValues::kEditFlag, EditorValues::kEditFlagAll, 0), 1);
    panel->cancelClose();
    // All four marks must be back at 0, not just the one checked after the pick.
    EXPECT_EQ(documentMarks(), std::vector<int>(4, 0));

    // Another part's arpeggio changed while the panel was open: the document did change.
    panel->setPartSF(kPart, kSf3);
    pick(1);
    setValue(kArpeggioPartParam16, kAssignTypeSf1, 5, 77);
    panel->cancelClose();
    EXPECT_EQ(value(EditorValues::kEditFlag, EditorValues::kEditFlagAll, 0), 1);
    EXPECT_EQ(value(EditorValues::kEditFlag, EditorValues::kEditFlagVst, 0), 1);
}

TEST_F(LibraryArpeggioTest, CancelGivesBackTheBoundStateInOneBatch) {
    ASSERT_FALSE(api->MAPI_isVoiceMode());
    // These values are set before setPartSF(), as the state at that call is what Cancel gives
    // back: voice flag 0 and voice value 17.
    setValue(kEditFlag, kEditFlagVoice, kPart, 0);
    setValue(kMultiPartVoice, 3, kPart, 17);
    panel->setPartSF(kPart, kSf3);
    panel->cancelClose(); // no pick: nothing to give back
    EXPECT_EQ(host.endedBatches, 0);

    panel->setPartSF(kPart, kSf3);
    pick(1);
    // The voice flag and the voice number change after the pick as a side effect might change
    // them. Cancel has to restore them together with the arpeggio type.
    setValue(kEditFlag, kEditFlagVoice, kPart, 1);
    setValue(kMultiPartVoice, 3, kPart, 40);
    // Meanwhile another part's arpeggio changes: Cancel is not to undo that.
    setValue(kArpeggioPartParam16, kAssignTypeSf1, 5, 77);
    panel->cancelClose();
    // Everything is given back inside a single batch, and openBatches at 0 shows that it was also
    // ended. The earlier Cancel without a pick opened none, yet it counts as one of the two slides
    // out below.
    EXPECT_EQ(host.endedBatches, 1);
    EXPECT_EQ(host.openBatches, 0);
    EXPECT_EQ(value(kArpeggioPartParam16, kSlotParam, kPart), 300);
    EXPECT_EQ(value(kEditFlag, kEditFlagVoice, kPart), 0);
    EXPECT_EQ(value(kMultiPartVoice, 3, kPart), 17);
    EXPECT_EQ(value(kArpeggioPartParam16, kAssignTypeSf1, 5), 77);
    EXPECT_EQ(host.slidesOut, 2);
}

TEST_F(LibraryArpeggioTest, InVoiceModeCancelGivesBackTheWholeImagesOfTheOnePart) {
    setValue(EditorValues::kEditorState, EditorValues::kMode, 0, 0);
    // Lets queued reactions to the change of mode run before the panel is bound.
    QCoreApplication::processEvents();
    ASSERT_TRUE(api->MAPI_isVoiceMode());
    // The fixture set type 300 only for kPart, which is part 2. Voice mode works on part 0, so
    // that part needs its own starting type.
    setValue(kArpeggioPartParam16, kSlotParam, 0, 300);
    panel->setPartSF(0, kSf3);
    EXPECT_EQ(keyAtCursor(), 300);
    pick(2);
    EXPECT_EQ(value(kArpeggioPartParam16, kSlotParam, 0), 2);
    panel->cancelClose();
    EXPECT_EQ(host.endedBatches, 1);
    EXPECT_EQ(value(kArpeggioPartParam16, kSlotParam, 0), 300);
}

TEST_F(LibraryArpeggioTest, TheCommonIndexChangingAcceptsAShownPanel) {
    panel->setPartSF(kPart, kSf3);
    // A changed index must not close a panel that is not shown. The next write uses 4 and not 3
    // again, so that it is a change of its own.
    setValue(kArpeggioCommonParam8, kArpIndex, 0, 3); // hidden: nothing
    EXPECT_EQ(host.slidesOut, 0);
    // A child widget counts as visible only when its parent is shown too, so both show() calls are
    // needed.
    window.show();
    panel->show();
    setValue(kArpeggioCommonParam8, kArpIndex, 0, 4);
    EXPECT_EQ(host.slidesOut, 1);
}

} // namespace
