// The selection rules of the list: plain, Shift and Control moves in both phases, the group
// rule of multi-selections, and the programmatic cursor and selection calls.
#include "LibraryListFixture.h"

namespace {

// One folder of a user bank: items of two groups (normal and drum voices) mixed.
const std::vector<Entry> kMixedGroups = {
    {"US1", "a1", "", 0}, {"US1", "a2", "", 0}, {"US1", "b1", "", 1},
    {"US1", "a3", "", 0}, {"US1", "b2", "", 1},
};

struct Click {
    int line;
    bool shift;
    bool control;
};

// Both phases of a click on a line, as a press and release without a drag callback make them.
void click(CLibraryList& list, const Click& c) {
    list.moveBefore(c.line, c.shift, c.control);
    list.moveAfter(c.line, c.shift, c.control, false);
}

TEST(LibraryListSelection, ClickSequencesOfAMultiSelectionList) {
    struct Case {
        const char* what;
        std::vector<Click> clicks;
        QStringList selected;
        int group;
    };
    // Lines: 0 folder, 1 a1, 2 a2, 3 b1, 4 a3, 5 b2.
    const Case cases[] = {
        {"plain click", {{2, false, false}}, {"a2"}, 0},
        {"plain click replaces", {{2, false, false}, {3, false, false}}, {"b1"}, 1},
        {"shift range keeps the first item's group",
         {{1, false, false}, {5, true, false}},
         {"a1", "a2", "a3"},
         0},
        {"shift range upwards from a drum voice",
         {{5, false, false}, {1, true, false}},
         {"b1", "b2"},
         1},
        {"control adds within the group", {{1, false, false}, {4, false, true}}, {"a1", "a3"}, 0},
        {"control refuses another group", {{1, false, false}, {3, false, true}}, {"a1"}, 0},
        {"control on the only item frees the group",
         {{1, false, false}, {1, false, true}, {3, false, true}},
         {"b1"},
         1},
        {"control and shift extend without clearing",
         {{1, false, false}, {4, false, true}, {2, true, true}},
         {"a1", "a2", "a3"},
         0},
        {"a folder click clears", {{1, false, false}, {0, false, false}}, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto list = makeList({.multiSelect = true});
        fill(*list, kMixedGroups);
        list->allOpen();
        for (const Click& step : c.clicks)
            click(*list, step);
        EXPECT_EQ(selectedNames(*list), c.selected);
        EXPECT_EQ(list->getSelectCount(), c.selected.size());
        EXPECT_EQ(list->getSelectGroup(), c.group);
        EXPECT_EQ(list->getCursorLine(), c.clicks.back().line);
    }
}

TEST(LibraryListSelection, ShiftAndControlDoNothingSpecialInASingleSelectionList) {
    auto list = makeList();
    fill(*list, kMixedGroups);
    list->allOpen();
    click(*list, {1, false, false});
    click(*list, {4, true, false});
    EXPECT_EQ(selectedNames(*list), QStringList({"a3"}));
    click(*list, {2, false, true});
    EXPECT_EQ(selectedNames(*list), QStringList({"a2"}));
}

TEST(LibraryListSelection, PhasesSignalAsTheyAct) {
    auto list = makeList({.multiSelect = true});
    fill(*list, kMixedGroups);
    list->allOpen();
    QSignalSpy moved(list.get(), &CLibraryList::moved);
    QSignalSpy selection(list.get(), &CLibraryList::selectChanged);
    QSignalSpy committed(list.get(), &CLibraryList::committed);
    list->moveBefore(2, false, false);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(selection.count(), 1);
    EXPECT_EQ(committed.count(), 0);
    list->moveAfter(2, false, false, false);
    EXPECT_EQ(committed.count(), 1);
    EXPECT_EQ(committed.at(0).at(0).toInt(), indexOf(*list, "a2"));
    EXPECT_EQ(list->getCommittedItem(), indexOf(*list, "a2"));
    // A control press alone does nothing; lines without a folder or item neither.
    list->moveBefore(3, false, true);
    list->moveBefore(40, false, false);
    list->moveAfter(-1, false, false, false);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(selection.count(), 2);
}

TEST(LibraryListSelection, CursorAndSelectionCalls) {
    auto list = makeList({.multiSelect = true, .height = 27 + 13 * 2});
    fill(*list, kMixedGroups);
    const int b2 = indexOf(*list, "b2");
    list->moveCursor(b2);
    EXPECT_EQ(list->getCursorLine(), 5);
    EXPECT_EQ(list->getScrollOffset(), 4); // two rows: into view
    EXPECT_EQ(list->getCommittedItem(), b2);
    EXPECT_EQ(selectedNames(*list), QStringList({"b2"}));

    list->selectItems({indexOf(*list, "a1"), 42, indexOf(*list, "b1")});
    EXPECT_EQ(selectedNames(*list), QStringList({"a1", "b1"})); // no group check here
    EXPECT_EQ(list->getSelectCount(), 2);
    EXPECT_EQ(list->getSelectGroup(), 0);
    EXPECT_EQ(list->getCursorItem(), indexOf(*list, "a1"));
    EXPECT_EQ(list->getCommittedItem(), indexOf(*list, "a1"));

    list->selectFolder(b2);
    EXPECT_EQ(list->getCursorLine(), 0);
    EXPECT_EQ(list->getCursorFolder(), indexOf(*list, "a1"));
    EXPECT_EQ(list->getSelectCount(), 0);
    EXPECT_EQ(list->getCommittedItem(), -1);

    list->release();
    EXPECT_EQ(list->getCursorLine(), -1);
    EXPECT_TRUE(selectedNames(*list).isEmpty());
}

TEST(LibraryListSelection, FlashSelectFramesTheSelectedLinesForHalfASecond) {
    auto list = makeList({.multiSelect = true});
    fill(*list, kMixedGroups);
    list->allOpen();
    click(*list, {1, false, false});
    click(*list, {4, false, true});
    list->flashSelect();
    EXPECT_EQ(list->getFlashLines(), QList<int>({1, 4}));
    EXPECT_EQ(list->timerInterval(CLibraryList::Timer::Flash), CLibraryList::kFlashMs);
    ASSERT_TRUE(fireTimer(*list, CLibraryList::Timer::Flash));
    EXPECT_TRUE(list->getFlashLines().isEmpty());
    EXPECT_EQ(list->timerId(CLibraryList::Timer::Flash), 0);

    click(*list, {0, false, false}); // the cursor on the folder, nothing selected
    list->flashSelect();
    EXPECT_EQ(list->getFlashLines(), QList<int>({0}));
    list->flashItems({indexOf(*list, "b2"), indexOf(*list, "a2")});
    EXPECT_EQ(list->getFlashLines(), QList<int>({5, 2}));
    list->flashFolder(indexOf(*list, "a3"));
    EXPECT_EQ(list->getFlashLines(), QList<int>({0}));
}

} // namespace
