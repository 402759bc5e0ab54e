// The note queue between the MIDI receive thread and the window's thread: where and in which
// order the notes arrive, how many drain requests a batch costs, and what a full queue does.
#include "addons/mainEditor/shell/NoteHandOver.h"
#include "testsupport/QtTestApplication.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

using Note = NoteHandOver::Note;

// Counts the drain requests that reach the queue.
class RequestCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() >= QEvent::User)
            ++requests;
        return false;
    }
    int requests = 0;
};

class NoteHandOverTest : public ::testing::Test {
protected:
    NoteHandOverTest() {
        testApplication();
        queue.installEventFilter(&counter);
    }
    // Runs the drain requests posted so far.
    void runRequests() { QCoreApplication::sendPostedEvents(&queue, 0); }

    std::vector<Note> delivered;
    std::atomic<std::size_t> deliveredCount{0};
    std::vector<QThread*> threads;
    NoteHandOver queue{[this](const Note& note) {
        delivered.push_back(note);
        threads.push_back(QThread::currentThread());
        ++deliveredCount;
    }};
    RequestCounter counter;
};

TEST_F(NoteHandOverTest, NotesFromTheReceiveThreadArriveInOrderOnTheQueuesThread) {
    // A chord that comes while the window's thread is busy is one request, delivered whole.
    std::vector<Note> chord;
    for (int n = 0; n < 16; ++n)
        chord.push_back({true, 3, 48 + n, 90});
    std::thread([&] {
        for (const Note& note : chord)
            queue.push(note);
    }).join();
    runRequests();
    EXPECT_EQ(counter.requests, 1);
    EXPECT_EQ(delivered, chord);

    // Notes streamed while the window's thread drains keep their order. The receive thread
    // stays within the queue's room, as a real one does at MIDI's pace.
    delivered.clear();
    threads.clear();
    deliveredCount = 0;
    std::vector<Note> stream;
    for (int n = 0; n < 4000; ++n)
        stream.push_back({n % 2 == 0, n % 16, 21 + (n / 2) % 88, n % 2 == 0 ? 1 + n % 127 : 0});
    std::atomic<bool> sent{false};
    std::thread receiver([&] {
        for (std::size_t n = 0; n < stream.size(); ++n) {
            while (n - deliveredCount.load() >= NoteHandOver::kCapacity)
                std::this_thread::yield();
            queue.push(stream[n]);
        }
        sent = true;
    });
    const bool arrived = runEventsUntil([&] { return sent && delivered.size() >= stream.size(); });
    receiver.join();
    ASSERT_TRUE(arrived);
    EXPECT_EQ(delivered, stream);
    EXPECT_GT(counter.requests, 2);
    EXPECT_EQ(queue.droppedNoteOns(), 0u);
    EXPECT_TRUE(std::all_of(threads.begin(), threads.end(),
                            [&](QThread* thread) { return thread == queue.thread(); }));
    EXPECT_EQ(queue.thread(), QCoreApplication::instance()->thread());
}

TEST_F(NoteHandOverTest, AFullQueueDropsNoteOnsButDeliversEveryNoteOffAfterWhatItHeld) {
    std::vector<Note> held;
    for (std::size_t n = 0; n < NoteHandOver::kCapacity; ++n)
        held.push_back({true, 0, static_cast<int>(n % 128), 100});
    for (const Note& note : held)
        queue.push(note);
    // Full: the note-on is dropped, the note-offs (a note-on of velocity 0 is one) are counted.
    queue.push({true, 5, 70, 100});
    queue.push({false, 1, 60, 64});
    queue.push({true, 2, 61, 0});
    queue.push({false, 1, 60, 0});
    // Not MIDI at all: never queued.
    queue.push({false, 16, 60, 0});
    queue.push({false, 0, 128, 0});
    runRequests();
    EXPECT_EQ(counter.requests, 1);
    EXPECT_EQ(queue.droppedNoteOns(), 1u);
    std::vector<Note> wanted = held;
    wanted.push_back({false, 1, 60, 0});
    wanted.push_back({false, 1, 60, 0});
    wanted.push_back({false, 2, 61, 0});
    EXPECT_EQ(delivered, wanted);

    // Emptied, the queue takes notes in order again.
    delivered.clear();
    queue.push({true, 4, 40, 80});
    queue.push({false, 4, 40, 10});
    runRequests();
    EXPECT_EQ(delivered, (std::vector<Note>{{true, 4, 40, 80}, {false, 4, 40, 10}}));
    EXPECT_EQ(queue.droppedNoteOns(), 1u);
}

TEST_F(NoteHandOverTest, ADrainOnTheQueuesThreadDeliversAtOnceAndLeavesTheRequestEmpty) {
    queue.push({true, 0, 60, 100});
    queue.push({false, 0, 60, 0});
    queue.drain();
    EXPECT_EQ(delivered.size(), 2u);
    runRequests();
    EXPECT_EQ(delivered.size(), 2u);
    // The next note asks for a drain of its own.
    queue.push({true, 0, 62, 100});
    runRequests();
    EXPECT_EQ(delivered.size(), 3u);
    EXPECT_EQ(counter.requests, 2);
}

} // namespace
