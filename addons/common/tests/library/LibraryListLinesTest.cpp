// The list's line model: folders and items on lines, sorting, the filter, opening and closing,
// refills and the queries the panels ask.
#include "LibraryListFixture.h"

namespace {

const std::vector<Entry> kThreeFolders = {
    {"Piano", "Grand", "001"}, {"Piano", "Upright", "002"},
    {"Organ", "Jazz", "010"},  {"Bass", "Fretless", "020", 0, true},
    {"Bass", "Slap", "021"},
};

TEST(LibraryListLines, EmptyListHasNoLinesAndDecisionAsksToClose) {
    auto list = makeList();
    QSignalSpy close(list.get(), &CLibraryList::requestClose);
    EXPECT_EQ(list->getLineCount(), 0);
    EXPECT_EQ(list->getFolder(0), -1);
    EXPECT_EQ(list->getItem(0), -1);
    EXPECT_EQ(list->getCursorItem(), -1);
    EXPECT_EQ(list->getCursorFolder(), -1);
    list->decision();
    EXPECT_EQ(close.count(), 1);
}

TEST(LibraryListLines, FoldersStartClosedAndItemsNumberInOrderOfAddition) {
    auto list = makeList();
    list->addFolder(QStringLiteral("Empty"), true);
    fill(*list, kThreeFolders);
    // An empty folder takes no line; each other folder one while closed.
    EXPECT_EQ(shownLines(*list), QStringList({"[Piano]", "[Organ]", "[Bass]"}));
    EXPECT_EQ(list->itemAt(indexOf(*list, "Grand")).order, 0);
    EXPECT_EQ(list->itemAt(indexOf(*list, "Upright")).order, 1);
    EXPECT_TRUE(list->folderAt(0).allFlagged);  // "Empty", only ever flagged
    EXPECT_FALSE(list->folderAt(1).allFlagged); // "Piano", added with false

    list->allOpen();
    EXPECT_EQ(shownLines(*list), QStringList({"[Piano]", "Grand", "Upright", "[Organ]", "Jazz",
                                              "[Bass]", "Fretless", "Slap"}));
    EXPECT_EQ(list->getFolderLine(3), 5);
    EXPECT_EQ(list->getItemLine(indexOf(*list, "Slap")), 7);
    EXPECT_EQ(list->getFolderLine(0), -1); // the empty folder has no line
}

TEST(LibraryListLines, SortColumnOrdersByPlainCodeUnitsKeepingEqualKeysInOrder) {
    auto list = makeList({.sortColumn = 1});
    fill(*list, {{"F", "first b", "b"}, {"F", "a", "a"}, {"F", "second b", "b"}, {"F", "B", "B"}});
    list->allOpen();
    EXPECT_EQ(shownLines(*list), QStringList({"[F]", "B", "a", "first b", "second b"}));

    auto byName = makeList({.sortColumn = 0});
    fill(*byName, {{"F", "b"}, {"F", "a"}});
    byName->allOpen();
    EXPECT_EQ(shownLines(*byName), QStringList({"[F]", "a", "b"}));

    auto unsorted = makeList({.sortColumn = 2}); // beyond the one column: order of addition
    fill(*unsorted, {{"F", "b"}, {"F", "a"}});
    unsorted->allOpen();
    EXPECT_EQ(shownLines(*unsorted), QStringList({"[F]", "b", "a"}));
}

TEST(LibraryListLines, SearchIsTrimmedCaseInsensitiveAndCoversTexts) {
    struct Case {
        const char* word;
        bool narrow;
        QStringList lines;
    };
    const Case cases[] = {
        {"  GRAND ", false, {"[Piano]", "Grand"}},
        {"02", false, {"[Piano]", "Upright", "[Bass]", "Fretless", "Slap"}},
        {"qq", false, {}},
        {"", true, {"[Bass]", "Fretless"}},
        {"slap", true, {}},
        {"",
         false,
         {"[Piano]", "Grand", "Upright", "[Organ]", "Jazz", "[Bass]", "Fretless", "Slap"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        auto list = makeList();
        fill(*list, kThreeFolders);
        list->allOpen();
        QSignalSpy moved(list.get(), &CLibraryList::moved);
        QSignalSpy selection(list.get(), &CLibraryList::selectChanged);
        list->narrowChecked(c.narrow);
        list->search(QString::fromLatin1(c.word));
        EXPECT_EQ(shownLines(*list), c.lines);
        EXPECT_EQ(moved.count(), 2);
        EXPECT_EQ(selection.count(), 2);
    }
}

TEST(LibraryListLines, FilterKeepsCursorLineAndHiddenSelections) {
    auto list = makeList();
    fill(*list, kThreeFolders);
    list->moveCursor(indexOf(*list, "Slap"));
    EXPECT_EQ(list->getCursorLine(), 4); // its folder opened
    list->search(QStringLiteral("a"));   // Grand, Jazz and Slap
    EXPECT_EQ(shownLines(*list), QStringList({"[Piano]", "[Organ]", "[Bass]", "Slap"}));
    EXPECT_EQ(list->getCursorLine(), 3);
    list->search(QStringLiteral("fret"));
    EXPECT_EQ(list->getCursorLine(), -1);
    EXPECT_TRUE(list->itemAt(indexOf(*list, "Slap")).selected);
    EXPECT_TRUE(list->getSelectItemList().isEmpty());
}

TEST(LibraryListLines, AllCloseKeepsAFolderCursorButDropsAnItemCursorLine) {
    auto list = makeList();
    fill(*list, kThreeFolders);
    list->moveCursor(indexOf(*list, "Jazz"));
    list->allClose();
    EXPECT_EQ(list->getCursorLine(), -1);
    EXPECT_EQ(list->folderAt(1).cursorOrder, 0); // its folder still holds the cursor item
    list->allOpen();
    EXPECT_EQ(list->getCursorLine(), 4); // and finds it again

    list->moveBefore(list->getFolderLine(2), false, false); // the cursor on "Bass"
    list->allClose();
    EXPECT_EQ(list->getCursorLine(), 2);
    EXPECT_EQ(list->getCursorFolder(), indexOf(*list, "Fretless"));
}

TEST(LibraryListLines, RestoreConditionReopensFoldersByNameAndClampsTheOffset) {
    auto list = makeList({.height = 27 + 13 * 3}); // three rows
    fill(*list, kThreeFolders);
    list->allOpen();
    list->decision(); // no cursor: only a close request
    list->moveCursor(indexOf(*list, "Slap"));
    EXPECT_EQ(list->getScrollOffset(), 5);
    list->moveBefore(0, false, false);
    list->decision(); // closes "Piano"
    EXPECT_EQ(shownLines(*list).first(3), QStringList({"[Piano]", "[Organ]", "Jazz"}));

    list->setScrollOffset(3);
    list->clearItem();
    EXPECT_EQ(list->getLineCount(), 0);
    fill(*list, {{"Organ", "Jazz"}, {"Organ", "Rock"}, {"Piano", "Grand"}, {"Lead", "Saw"}});
    list->restoreCondition();
    EXPECT_EQ(shownLines(*list), QStringList({"[Organ]", "Jazz", "Rock", "[Piano]", "[Lead]"}));
    EXPECT_EQ(list->getScrollOffset(), 2); // 3 kept, clamped to 5 lines - 3 rows
    EXPECT_EQ(list->getCursorLine(), -1);
    EXPECT_EQ(list->getCommittedItem(), -1);
}

TEST(LibraryListLines, ItemListsOfAFolder) {
    auto list = makeList();
    fill(*list, kThreeFolders);
    const int fretless = indexOf(*list, "Fretless");
    const int slap = indexOf(*list, "Slap");
    EXPECT_EQ(list->getSinceItemList(fretless), QList<int>({fretless, slap}));
    EXPECT_EQ(list->getSinceItemList(slap), QList<int>({slap}));
    EXPECT_EQ(list->getFolderItemList(slap), QList<int>({fretless, slap}));
    EXPECT_TRUE(list->getSinceItemList(99).isEmpty());
    EXPECT_EQ(list->getItemLine(slap), -1); // its folder is closed
}

TEST(LibraryListLines, FolderUpAndDownPutTheNeighbourFolderOnTop) {
    auto list = makeList({.height = 27 + 13 * 3});
    fill(*list, kThreeFolders);
    list->allOpen();
    QSignalSpy scrolled(list.get(), &CLibraryList::scrollChanged);
    list->folderDown();
    EXPECT_EQ(list->getScrollOffset(), 3); // "Organ"
    list->folderDown();
    EXPECT_EQ(list->getScrollOffset(), 5); // "Bass", the last page
    list->folderDown();
    EXPECT_EQ(list->getScrollOffset(), 5);
    list->setScrollOffset(4); // "Jazz" on top: up goes to its own folder
    list->folderUp();
    EXPECT_EQ(list->getScrollOffset(), 3);
    list->folderUp();
    EXPECT_EQ(list->getScrollOffset(), 0);
    EXPECT_EQ(scrolled.count(), 4);
    list->setScrollOffset(-4);
    EXPECT_EQ(list->getScrollOffset(), 0);
    list->setScrollOffset(40);
    EXPECT_EQ(list->getScrollOffset(), 5);
}

TEST(LibraryListLines, UpdateItemAndOutOfRangeIndexesChangeNothing) {
    auto list = makeList();
    fill(*list, kThreeFolders);
    list->updateItem(0, QStringLiteral("Concert"), {QStringLiteral("003")}, true);
    EXPECT_EQ(list->itemAt(0).name, QStringLiteral("Concert"));
    EXPECT_TRUE(list->itemAt(0).checked);
    list->updateItem(-1, QStringLiteral("x"), {}, false);
    list->updateItem(5, QStringLiteral("x"), {}, false);
    list->moveCursor(17);
    list->selectFolder(-3);
    list->flashItem(12);
    EXPECT_EQ(list->getCursorLine(), -1);
    EXPECT_TRUE(list->getFlashLines().isEmpty());
    EXPECT_EQ(list->timerId(CLibraryList::Timer::Flash), 0);
}

} // namespace
