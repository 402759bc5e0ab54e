/*
 * Checks a byte ring buffer by writing runs of counting values and comparing what comes back, so a
 * lost, repeated or misplaced byte shows up as a wrong number. Most cases use a capacity of 8,
 * small enough to follow the head and tail positions by hand across the end. The last case runs a
 * writer and a reader at once and checks the stream against a formula instead of stored data.
 */
#include "utilities/CircularBuffer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <new>
#include <numeric>
#include <thread>
#include <vector>

namespace {

std::vector<unsigned char> bytes(int count, int first = 0) {
    std::vector<unsigned char> v(static_cast<std::size_t>(count));
    std::iota(v.begin(), v.end(), static_cast<unsigned char>(first));
    return v;
}

std::vector<unsigned char> take(CircularBuffer& buffer, int count) {
    std::vector<unsigned char> v(static_cast<std::size_t>(count));
    // Shrinking to the count that read returned lets one vector comparison check both the amount
    // and the content.
    v.resize(static_cast<std::size_t>(buffer.read(v.data(), count)));
    return v;
}

TEST(CircularBuffer, WritesOnlyWhatFitsAndNeverOverwritesUnreadBytes) {
    CircularBuffer buffer(8);
    EXPECT_EQ(buffer.write(bytes(5).data(), 5), 5);
    // Three places are left after the first five bytes, so 100 to 102 go in and 103 and 104 are
    // refused.
    EXPECT_EQ(buffer.write(bytes(5, 100).data(), 5), 3);
    EXPECT_EQ(buffer.avail(), 8);
    EXPECT_EQ(buffer.space(), 0);
    EXPECT_EQ(buffer.write(bytes(1, 200).data(), 1), 0);
    EXPECT_EQ(take(buffer, 8), (std::vector<unsigned char>{0, 1, 2, 3, 4, 100, 101, 102}));
}

TEST(CircularBuffer, PositionsWrapAtTheEndAndWrappedBytesReadBackInOrder) {
    CircularBuffer buffer(8);
    ASSERT_EQ(buffer.write(bytes(8).data(), 8), 8);
    EXPECT_EQ(buffer.head(), 0); // a write ending exactly at the end starts over
    ASSERT_EQ(take(buffer, 6).size(), 6u);
    EXPECT_EQ(buffer.tail(), 6);

    ASSERT_EQ(buffer.write(bytes(5, 50).data(), 5), 5); // stored as two pieces
    EXPECT_EQ(buffer.head(), 5);
    // The seven held bytes lie at positions 6 to 7 and 0 to 4, so this read crosses the end and
    // leaves the tail at (6 + 7) % 8 = 5.
    EXPECT_EQ(take(buffer, 20), (std::vector<unsigned char>{6, 7, 50, 51, 52, 53, 54}));
    EXPECT_EQ(buffer.tail(), 5);
    EXPECT_EQ(buffer.avail(), 0);
}

TEST(CircularBuffer, ReadsAtMostWhatIsHeldAndDropsBytesWithoutADestination) {
    CircularBuffer buffer(8);
    EXPECT_EQ(take(buffer, 4).size(), 0u);
    buffer.write(bytes(6).data(), 6);
    EXPECT_EQ(buffer.read(nullptr, 4), 4);
    EXPECT_EQ(buffer.space(), 6);
    EXPECT_EQ(take(buffer, 10), (std::vector<unsigned char>{4, 5}));
}

TEST(CircularBuffer, ContiguousOnlyForHeldBytesInOneRun) {
    CircularBuffer buffer(8);
    buffer.write(bytes(8).data(), 8);
    buffer.read(nullptr, 6);
    buffer.write(bytes(4, 50).data(), 4); // held: 6 7 | 50 51 52 53
    EXPECT_EQ(buffer.avail(), 6);
    EXPECT_EQ(buffer.contiguous(7), nullptr); // more than held
    EXPECT_EQ(buffer.contiguous(3), nullptr); // wraps around the end
    const unsigned char* run = buffer.contiguous(2);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run[0], 6);
    EXPECT_EQ(run[1], 7);
    EXPECT_EQ(buffer.avail(), 6); // nothing consumed
    // Dropping 6 and 7 brings the tail round to position 0, where the four remaining bytes form
    // one run.
    buffer.read(nullptr, 2);
    ASSERT_NE(buffer.contiguous(4), nullptr);
    EXPECT_EQ(buffer.contiguous(4)[3], 53);
}

TEST(CircularBuffer, RefusesNegativeLengthsAndSizes) {
    CircularBuffer buffer(4);
    buffer.write(bytes(2).data(), 2);
    EXPECT_EQ(buffer.write(bytes(1).data(), -3), 0);
    EXPECT_EQ(buffer.read(nullptr, -3), 0);
    EXPECT_EQ(buffer.avail(), 2);

    CircularBuffer none(0);
    EXPECT_EQ(none.write(bytes(1).data(), 1), 0);
    EXPECT_EQ(take(none, 1).size(), 0u);

    EXPECT_THROW(CircularBuffer(-1), std::bad_alloc);
}

// One writer and one reader on their own threads, as the MIDI transport uses the buffer: every
// byte arrives once and in order, with no lock between them.
TEST(CircularBuffer, CarriesAStreamFromOneThreadToAnother) {
    constexpr int kTotal = 1 << 20;
    CircularBuffer buffer(61); // not a power of two, so pieces split at odd places
    // Both loops watch this deadline, so a stalled stream ends in a failed expectation and not in
    // a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);

    std::thread writer([&] {
        unsigned char chunk[17];
        for (int sent = 0; sent < kTotal && std::chrono::steady_clock::now() < deadline;) {
            const int length = std::min<int>(1 + sent % 17, kTotal - sent);
            for (int i = 0; i < length; ++i)
                chunk[i] = static_cast<unsigned char>((sent + i) * 7);
            // Only accepted bytes count as sent; refused ones are computed again from the new
            // position on the next pass.
            sent += buffer.write(chunk, length);
        }
    });
    int received = 0;
    bool inOrder = true;
    unsigned char chunk[23];
    while (received < kTotal && inOrder && std::chrono::steady_clock::now() < deadline) {
        // An empty buffer gives 0 here and the loop simply tries again.
        const int length = buffer.read(chunk, 1 + received % 23);
        for (int i = 0; i < length; ++i)
            inOrder = inOrder && chunk[i] == static_cast<unsigned char>((received + i) * 7);
        received += length;
    }
    writer.join();
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(received, kTotal) << "the stream stalled before the deadline";
}

} // namespace
