// The multi library: banks by name with numbers from 1, a pick only remembered, OK loading the
// last pick in one batch and emptying the undo history, every close forgetting the pick.
#include "addons/mainEditor/libraries/LibraryMulti.h"
#include "addons/mainEditor/tests/support/LibraryPanelFixture.h"

#include <QBuffer>
#include <QKeyEvent>

namespace {

using Change = std::pair<unsigned, unsigned>;

// The three banks are set on the api before initialize hands it to the panel, so the panel builds
// its list from them. Each test picks items in that list, closes the panel and reads the loads
// from multiChanges as pairs of bank and number.
class LibraryMultiTest : public LibraryPanelFixture {
protected:
    LibraryMultiTest() {
        // Banks 0 and 1 give items 0 to 3: First, Second, Other, Last. Bank 3 gives none, so the
        // item index and the number within a bank part ways from item 2 on.
        api->multis = {{0, {{0, "First"}, {1, "Second"}}},
                       {1, {{0, "Other"}, {127, "Last"}}},
                       {3, {{0, "Nameless bank"}}}};
        panel = new LibraryMulti(&window, &host);
        host.panel = panel;
        panel->initialize(api);
    }
    // The index counts list items over all banks, so pick(2) means number 0 of bank 1.
    // cursorCommit delivers the pick at once instead of leaving it to the commit timer.
    void pick(int index) {
        panel->currentList()->moveCursor(index);
        panel->currentList()->cursorCommit();
    }
    // An undo step of some earlier edit.
    void pushSomeUndo() {
        auto* buffer = new QBuffer;
        buffer->open(QIODevice::WriteOnly);
        buffer->write("x");
        buffer->close();
        api->MAPI_pushUndoObject(buffer);
        // Without a step present here, the later checks that undo is empty would pass for nothing.
        ASSERT_EQ(api->MAPI_canUndoRedo(true), S_OK);
    }

    LibraryMulti* panel = nullptr;
};

TEST_F(LibraryMultiTest, BanksAreListedByNameWithNumbersFromOne) {
    CLibraryList* list = panel->currentList();
    ASSERT_EQ(list->itemCount(), 4); // the bank without a name is left out
    QString preset2;
    ASSERT_EQ(api->MAPI_getMultiBankName(1, &preset2), S_OK);
    EXPECT_EQ(preset2, QStringLiteral("Preset 2"));
    EXPECT_EQ(list->folderAt(list->itemAt(2).folder).name, preset2);
    EXPECT_EQ(list->itemAt(2).name, QStringLiteral("Other"));
    EXPECT_EQ(list->itemAt(2).texts, QStringList{QStringLiteral("1")});
    EXPECT_EQ(list->itemAt(3).texts, QStringList{QStringLiteral("128")});
}

TEST_F(LibraryMultiTest, OkLoadsTheLastPickInOneBatchAndEmptiesUndo) {
    pushSomeUndo();
    pick(0);
    pick(2);
    EXPECT_TRUE(api->multiChanges.empty()); // a pick only remembers
    panel->decideClose();
    // Item 2 is bank 1, number 0. A pair {0, 0} beside it would mean that the first pick had been
    // loaded too.
    EXPECT_EQ(api->multiChanges, (std::vector<Change>{{1, 0}}));
    EXPECT_EQ(host.endedBatches, 1);
    EXPECT_EQ(host.openBatches, 0);
    // Both directions must be empty, as a redo across a loaded multi would be as wrong as an undo.
    EXPECT_NE(api->MAPI_canUndoRedo(true), S_OK);
    EXPECT_NE(api->MAPI_canUndoRedo(false), S_OK);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(LibraryMultiTest, WithoutAPickSinceOpeningNothingIsLoaded) {
    struct Case {
        const char* what;
        void (LibraryMulti::*close)();
    };
    for (const Case c :
         {Case{"OK", &LibraryMulti::decideClose}, Case{"Cancel", &LibraryMulti::cancelClose},
          Case{"external", &LibraryMulti::externalClose}}) {
        SCOPED_TRACE(c.what);
        api->multiChanges.clear();
        pushSomeUndo();
        // A pick closed without loading, then OK at the next opening without a new pick.
        pick(1);
        (panel->*c.close)();
        // OK has loaded item 1 by now, the other two closes nothing. The second decideClose must
        // leave either count as it is, which shows that the pick was forgotten.
        const std::size_t loaded = api->multiChanges.size();
        EXPECT_EQ(loaded, c.close == &LibraryMulti::decideClose ? 1u : 0u);
        panel->decideClose();
        EXPECT_EQ(api->multiChanges.size(), loaded);
    }
    // With no pick at all, OK must also spare the undo step, since nothing was loaded.
    api->multiChanges.clear();
    pushSomeUndo();
    panel->decideClose();
    EXPECT_TRUE(api->multiChanges.empty());
    EXPECT_EQ(api->MAPI_canUndoRedo(true), S_OK);
}

TEST_F(LibraryMultiTest, AHeldKeyboardPickIsTheOneLoaded) {
    panel->currentList()->setFocus();
    panel->currentList()->moveCursor(0);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(panel->currentList(), &down);
    // A running timer proves that the pick is still held. Down went from item 0 to item 1, so OK
    // has to deliver {0, 1} itself.
    ASSERT_NE(panel->currentList()->timerId(CLibraryList::Timer::Commit), 0);
    panel->decideClose();
    EXPECT_EQ(api->multiChanges, (std::vector<Change>{{0, 1}}));
}

} // namespace
