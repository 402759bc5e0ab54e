// The delayed commit: a run of key moves commits only where it ends, checked on the timer's
// intervals and by delivering the timer as Qt would.
#include "LibraryListFixture.h"

namespace {

const std::vector<Entry> kFour = {{"F", "i0"}, {"F", "i1"}, {"F", "i2"}, {"F", "i3"}};

using Timer = CLibraryList::Timer;

void keyMove(CLibraryList& list, int line) {
    list.moveBefore(line, false, false);
    list.moveAfter(line, false, false, true);
}

TEST(LibraryListCommit, OneMoveCommitsWhenItsWaitEnds) {
    auto list = makeList({.commitAtOnce = false});
    fill(*list, kFour);
    list->allOpen();
    QSignalSpy committed(list.get(), &CLibraryList::committed);
    keyMove(*list, 2);
    EXPECT_EQ(committed.count(), 0);
    EXPECT_EQ(list->timerInterval(Timer::Commit), CLibraryList::kCommitMs);
    ASSERT_TRUE(fireTimer(*list, Timer::Commit));
    ASSERT_EQ(committed.count(), 1);
    EXPECT_EQ(committed.at(0).at(0).toInt(), indexOf(*list, "i1"));
    EXPECT_EQ(list->getCommittedItem(), indexOf(*list, "i1"));
    EXPECT_EQ(list->timerId(Timer::Commit), 0);
}

TEST(LibraryListCommit, ARunOfMovesCommitsOnceShortlyAfterTheLast) {
    auto list = makeList({.commitAtOnce = false});
    fill(*list, kFour);
    list->allOpen();
    QSignalSpy committed(list.get(), &CLibraryList::committed);
    keyMove(*list, 1);
    EXPECT_EQ(list->timerInterval(Timer::Commit), CLibraryList::kCommitMs);
    for (int line = 2; line <= 4; ++line) {
        keyMove(*list, line);
        EXPECT_EQ(list->timerInterval(Timer::Commit), CLibraryList::kCommitRestartMs);
    }
    EXPECT_EQ(committed.count(), 0);
    ASSERT_TRUE(fireTimer(*list, Timer::Commit));
    ASSERT_EQ(committed.count(), 1);
    EXPECT_EQ(committed.at(0).at(0).toInt(), indexOf(*list, "i3"));
}

TEST(LibraryListCommit, FlushAndCursorCommitEndAPendingCommit) {
    auto list = makeList({.commitAtOnce = false});
    fill(*list, kFour);
    list->allOpen();
    QSignalSpy committed(list.get(), &CLibraryList::committed);
    list->flushCommit(); // nothing pending
    EXPECT_EQ(committed.count(), 0);

    keyMove(*list, 3);
    list->flushCommit();
    ASSERT_EQ(committed.count(), 1);
    EXPECT_EQ(committed.at(0).at(0).toInt(), indexOf(*list, "i2"));
    EXPECT_EQ(list->timerId(Timer::Commit), 0);

    keyMove(*list, 4);
    list->moveBefore(1, false, false); // the cursor moves on without a commit of its own
    list->cursorCommit();
    ASSERT_EQ(committed.count(), 2);
    EXPECT_EQ(committed.at(1).at(0).toInt(), indexOf(*list, "i0"));
    EXPECT_EQ(list->timerId(Timer::Commit), 0);
}

TEST(LibraryListCommit, CommitAtOnceAndUndelayedMovesCommitImmediately) {
    auto list = makeList({.commitAtOnce = true});
    fill(*list, kFour);
    list->allOpen();
    QSignalSpy committed(list.get(), &CLibraryList::committed);
    keyMove(*list, 1);
    keyMove(*list, 2);
    EXPECT_EQ(committed.count(), 2);
    EXPECT_EQ(list->timerId(Timer::Commit), 0);

    auto delayed = makeList({.commitAtOnce = false});
    fill(*delayed, kFour);
    delayed->allOpen();
    QSignalSpy delayedCommits(delayed.get(), &CLibraryList::committed);
    keyMove(*delayed, 1);
    delayed->moveBefore(2, false, false);
    delayed->moveAfter(2, false, false, false); // a click stops the wait
    ASSERT_EQ(delayedCommits.count(), 1);
    EXPECT_EQ(delayedCommits.at(0).at(0).toInt(), indexOf(*delayed, "i1"));
    EXPECT_EQ(delayed->timerId(Timer::Commit), 0);
}

} // namespace
