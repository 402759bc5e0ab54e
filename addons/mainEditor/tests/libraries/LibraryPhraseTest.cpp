// The phrase library over the device memory API's phrase list: listed by category in number
// order, picks writing the part's phrase, one undo step per binding, Cancel giving the number
// back and forgetting the picks, a held keyboard pick delivered before OK's undo step.
#include "addons/mainEditor/libraries/LibraryPhrase.h"
#include "addons/mainEditor/tests/support/LibraryPanelFixture.h"

#include <QKeyEvent>

namespace {

// Element and number address the phrase parameter, and the part is the third index. The tests seed
// and read it under this address, past the panel.
constexpr short kPhraseElement = 210;
constexpr short kPhraseNumber = 1;

// The panel is filled in the constructor from the api's own phrase list. Tests seed a part's
// phrase, bind the part with setPart, pick and close, then read the number and the undo state from
// the api.
class LibraryPhraseTest : public LibraryPanelFixture {
protected:
    LibraryPhraseTest() {
        panel = new LibraryPhrase(&window, &host);
        host.panel = panel;
        panel->initialize(api);
    }
    // Reads the api and not the panel, so a check shows what was really written.
    int phrase(short part) const { return value(kPhraseElement, kPhraseNumber, part); }
    // Takes a phrase number, not an item index: phrase 12 is item 11. This holds only while the
    // list runs from 1 without gaps, as the api's own list does.
    void pick(int number) {
        panel->currentList()->moveCursor(number - 1);
        panel->currentList()->cursorCommit();
    }

    LibraryPhrase* panel = nullptr;
};

TEST_F(LibraryPhraseTest, EveryPhraseIsListedByCategoryInNumberOrder) {
    QMap<unsigned, QString> phrases;
    api->MAPI_getPhraseList(phrases);
    CLibraryList* list = panel->currentList();
    ASSERT_EQ(list->itemCount(), 285);
    ASSERT_EQ(phrases.size(), 285);
    EXPECT_EQ(phrases.value(1), QStringLiteral("01:Balld1"));
    QString firstCategory;
    ASSERT_EQ(api->MAPI_getPhraseCategoryName(1, &firstCategory), S_OK);
    EXPECT_EQ(list->folderAt(0).name, firstCategory);
    EXPECT_EQ(list->itemAt(0).name, QStringLiteral("Balld1"));
    for (int i = 0; i < list->itemCount(); ++i) {
        ASSERT_EQ(list->itemAt(i).texts, QStringList{QString::number(i + 1)});
        // The part before the colon is the category, the rest is the name: "01:Balld1" is listed
        // as "Balld1".
        ASSERT_EQ(list->itemAt(i).name,
                  phrases.value(static_cast<unsigned>(i + 1)).section(QLatin1Char(':'), 1));
    }
}

TEST_F(LibraryPhraseTest, TextsWithoutACategoryAreListedWholeAndEachItemKeepsItsNumber) {
    // The list covers a known category, a text without a colon, a category that does not exist and
    // a gap at number 4. From the gap on, item index plus one is no longer the phrase number.
    api->phrases = {{1, "02:Two"}, {2, "Bare"}, {3, "99:Nowhere"}, {5, "02:Five"}};
    // The fixture's panel took its list before the texts were replaced, so a second one is needed.
    // As a local it is destroyed before the window, which then no longer has it as a child.
    LibraryPhrase own(&window, &host);
    own.initialize(api);
    QString second;
    ASSERT_EQ(api->MAPI_getPhraseCategoryName(2, &second), S_OK);
    struct Line {
        const char* name;
        QString folder;
        const char* number;
    };
    const Line lines[] = {{"Two", second, "1"},
                          {"Bare", LibraryPhrase::NoCategory, "2"},
                          {"Nowhere", LibraryPhrase::NoCategory, "3"},
                          {"Five", second, "5"}};
    CLibraryList* list = own.currentList();
    ASSERT_EQ(list->itemCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(lines[i].name);
        EXPECT_EQ(list->itemAt(i).name, QLatin1String(lines[i].name));
        EXPECT_EQ(list->folderAt(list->itemAt(i).folder).name, lines[i].folder);
        EXPECT_EQ(list->itemAt(i).texts, QStringList{QLatin1String(lines[i].number)});
    }
    // The fourth item is phrase 5, at the instrument and for the cursor.
    setValue(kPhraseElement, kPhraseNumber, 2, 5);
    own.setPart(2);
    EXPECT_EQ(list->getCursorItem(), 3);
    list->moveCursor(2);
    list->cursorCommit();
    // Item 2 writes its own number 3, read from the item and not worked out from the cursor of
    // phrase 5.
    EXPECT_EQ(phrase(2), 3);
}

TEST_F(LibraryPhraseTest, PicksThenOkLeaveOneUndoStepBackToTheNumberOfTheBinding) {
    // The number has to be there before setPart, because the binding takes it as the one that undo
    // and Cancel return to.
    setValue(kPhraseElement, kPhraseNumber, 3, 7);
    panel->setPart(3);
    EXPECT_EQ(panel->currentList()->getCursorItem(), 6);
    pick(12);
    EXPECT_EQ(phrase(3), 12);
    pick(40);
    panel->decideClose();
    EXPECT_EQ(phrase(3), 40);
    EXPECT_EQ(panel->boundPart(), -1); // closing unbinds
    ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
    // A single undo goes from 40 straight to 7. A step per pick would have stopped at 12.
    EXPECT_EQ(phrase(3), 7);
    EXPECT_NE(api->MAPI_canUndoRedo(true), S_OK);
}

TEST_F(LibraryPhraseTest, APartSwitchLeavesThePreviousPartsUndoStepFirst) {
    setValue(kPhraseElement, kPhraseNumber, 3, 7);
    setValue(kPhraseElement, kPhraseNumber, 5, 33);
    panel->setPart(3);
    pick(12);
    panel->setPart(5);
    ASSERT_EQ(api->MAPI_canUndoRedo(true), S_OK);
    EXPECT_EQ(panel->currentList()->getCursorItem(), 32);
    // The same part again changes nothing: no undo step, the cursor stays.
    panel->currentList()->moveCursor(20);
    panel->setPart(5);
    EXPECT_EQ(panel->currentList()->getCursorItem(), 20);
    // The step belongs to part 3 although the panel is bound to part 5, and it is the only one:
    // the repeated setPart added none.
    ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
    EXPECT_EQ(phrase(3), 7);
    EXPECT_NE(api->MAPI_canUndoRedo(true), S_OK);
}

TEST_F(LibraryPhraseTest, ACancelledPickLeavesTheDocumentUnchanged) {
    setValue(kPhraseElement, kPhraseNumber, 2, 9);
    // Cleared after the seeding, so that any mark found later comes from the pick or the cancel.
    clearDocumentMarks();
    panel->setPart(2);
    pick(30);
    // Proves that the pick did mark the document. Without this, the zeros after the cancel would
    // say nothing.
    EXPECT_EQ(value(EditorValues::kEditFlag, EditorValues::kEditFlagAll, 0), 1);
    panel->cancelClose();
    EXPECT_EQ(documentMarks(), std::vector<int>(4, 0));
}

TEST_F(LibraryPhraseTest, CancelWritesTheNumberBackAndLeavesNoUndoStepLater) {
    setValue(kPhraseElement, kPhraseNumber, 2, 9);
    panel->setPart(2);
    pick(30);
    panel->cancelClose();
    EXPECT_EQ(phrase(2), 9);
    // The next opening binds again: nothing of the cancelled picks becomes an undo step.
    panel->setPart(4);
    EXPECT_NE(api->MAPI_canUndoRedo(true), S_OK);
    EXPECT_FALSE(panel->isChanged());
}

TEST_F(LibraryPhraseTest, AHeldKeyboardPickIsWrittenBeforeOkTakesItsUndoStep) {
    setValue(kPhraseElement, kPhraseNumber, 1, 5);
    panel->setPart(1);
    // A keyboard move commits only after the list's delay; OK comes first.
    panel->currentList()->setFocus();
    // Item 4 is phrase 5, the bound number, so Down leads to phrase 6.
    panel->currentList()->moveCursor(4);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(panel->currentList(), &down);
    ASSERT_NE(panel->currentList()->timerId(CLibraryList::Timer::Commit), 0);
    panel->decideClose();
    EXPECT_EQ(phrase(1), 6);
    // The order matters: with the step taken before the held pick was written, undo would have no
    // change from 5 to 6 to take back.
    ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
    EXPECT_EQ(phrase(1), 5);
}

} // namespace
