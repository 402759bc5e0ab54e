#include "modelservice/LeafUpdateQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

std::vector<TMemLeaf> waitingIn(const LeafUpdateQueue::Batch& batch) {
    std::vector<TMemLeaf> leaves;
    for (const LeafUpdateQueue::Entry& entry : batch)
        if (entry.waiting)
            leaves.push_back(entry.leaf);
    return leaves;
}

// The queue's rule written plainly: a leaf with a part leaves its earlier place, an inside value
// (no part) waits at every change.
void pushPlainly(std::vector<TMemLeaf>& plain, const TMemLeaf& leaf) {
    if (leaf.part)
        plain.erase(std::remove(plain.begin(), plain.end(), leaf), plain.end());
    plain.push_back(leaf);
}

TEST(LeafUpdateQueueTest, ALeafWaitsOnceAtItsLatestChangeAndInsideValuesAtEveryChange) {
    int a = 0;
    int b = 0;
    LeafUpdateQueue queue;
    EXPECT_TRUE(queue.isEmpty());
    for (const TMemLeaf& leaf : {TMemLeaf{&a, 1}, TMemLeaf{nullptr, 7}, TMemLeaf{&b, 1},
                                 TMemLeaf{&a, 1}, TMemLeaf{nullptr, 7}, TMemLeaf{&a, 2}})
        queue.push(leaf);
    EXPECT_FALSE(queue.isEmpty());
    LeafUpdateQueue::Batch batch = queue.take();
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_EQ(waitingIn(batch),
              (std::vector<TMemLeaf>{{nullptr, 7}, {&b, 1}, {&a, 1}, {nullptr, 7}, {&a, 2}}));
    queue.giveBack(std::move(batch));
    // A leaf taken before waits again at its next change.
    queue.push({&a, 1});
    EXPECT_EQ(waitingIn(queue.take()), (std::vector<TMemLeaf>{{&a, 1}}));
}

// Thousands of leaves of a few parts (a received voice), changed again and again between takes,
// with insides among them: across the table's growth and the dropping of replaced entries the
// queue keeps the plain rule's order.
TEST(LeafUpdateQueueTest, LongRunsKeepThePlainOrderAcrossGrowthAndCompaction) {
    std::vector<char> parts(12);
    std::mt19937 random(7);
    LeafUpdateQueue queue;
    std::vector<TMemLeaf> plain;
    for (int round = 0; round < 16; ++round) {
        const int changes = round % 3 == 0 ? 3000 : 300;
        const int spread = round % 2 == 0 ? 400 : 5; // many leaves, or a few changed often
        for (int i = 0; i < changes; ++i) {
            const auto pick = static_cast<int>(random() % static_cast<unsigned>(spread));
            const TMemLeaf leaf =
                random() % 10 == 0
                    ? TMemLeaf{nullptr, pick}
                    : TMemLeaf{&parts[static_cast<std::size_t>(pick) % 12], pick / 12};
            queue.push(leaf);
            pushPlainly(plain, leaf);
        }
        LeafUpdateQueue::Batch batch = queue.take();
        ASSERT_EQ(waitingIn(batch), plain) << "round " << round;
        plain.clear();
        if (round % 4 != 3) // now and then a batch is kept (a nested delivery)
            queue.giveBack(std::move(batch));
    }
}

} // namespace
