/*
 * Checks the small COM helpers: the atomic add, the allocated UTF-16 string copies, the length
 * count and the test for cancellation codes. The string cases use the helpers together, measuring
 * with wideStrLen what CreateOLEString made.
 */
#include "utilities/ComFunctions.h"
#include "platform/com/ComResult.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

using NS_Utilities_vst_rack_qx::aborted;
using NS_Utilities_vst_rack_qx::wideStrLen;

namespace {

TEST(InterlockedExchangeAdd, AnswersTheOldValueAndStoresTheSum) {
    struct Case {
        int start;
        int add;
    };
    // The expected sum is computed in plain int, so the largest int is paired with 0 to keep it
    // from overflowing.
    for (const Case c : {Case{5, 0}, Case{5, 3}, Case{5, -7}, Case{0x7FFFFFFF, 0}}) {
        int value = c.start;
        EXPECT_EQ(InterlockedExchangeAdd(&value, c.add), c.start);
        EXPECT_EQ(value, c.start + c.add);
    }
}

TEST(InterlockedExchangeAdd, LosesNoAddWhenThreadsShareOneCounter) {
    constexpr int kThreads = 4;
    constexpr int kAdds = 200000;
    int counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&counter, t] {
            for (int i = 0; i < kAdds; ++i)
                InterlockedExchangeAdd(&counter, t % 2 ? 3 : -1);
        });
    for (auto& thread : threads)
        thread.join();
    // Two threads add 3 and two subtract 1, 200000 times each, which gives 2 * 200000 * 2 =
    // 800000. The formula needs an even number of threads.
    EXPECT_EQ(counter, kThreads / 2 * kAdds * (3 - 1));
}

TEST(CreateOLEString, CopiesEveryUnitAndTerminates) {
    // The last character lies outside the basic plane and takes two units, so four characters make
    // a text of size 5.
    const QString text = QStringLiteral("A\u00e9\u20ac\U0001F3B9");
    unsigned short* copy = CreateOLEString(text);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(wideStrLen(copy), text.size());
    for (int i = 0; i < text.size(); ++i)
        EXPECT_EQ(copy[i], text.at(i).unicode()) << i;

    unsigned short* again = CreateOLEString(copy);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, copy);
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(again)), text);
    // Each copy is a separate allocation that the caller releases with std::free.
    std::free(again);
    std::free(copy);
}

TEST(CreateOLEString, EmptyAndNullTextsGiveOnlyTheTerminator) {
    for (unsigned short* copy : {CreateOLEString(QString()), CreateOLEString(QStringLiteral("")),
                                 CreateOLEString(static_cast<const unsigned short*>(nullptr))}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy[0], 0);
        std::free(copy);
    }
}

TEST(WideStrLen, CountsUnitsBeforeTheTerminator) {
    // The unit after the first zero must not be counted.
    const unsigned short empty[] = {0, 'x', 0};
    const unsigned short three[] = {'a', 0x20AC, 'c', 0};
    EXPECT_EQ(wideStrLen(nullptr), 0);
    EXPECT_EQ(wideStrLen(empty), 0);
    EXPECT_EQ(wideStrLen(three), 3);
}

TEST(Aborted, OnlyCancellationCodesCount) {
    EXPECT_TRUE(aborted(E_ABORT));
    EXPECT_TRUE(aborted(1223)); // the system's own number for a cancelled operation
    // 1222 and 1224 are the neighbours of the accepted number, so a range check in place of an
    // exact match would fail here.
    for (int code : {S_OK, S_FALSE, E_FAIL, E_NOTIMPL, E_INVALIDARG, 1222, 1224})
        EXPECT_FALSE(aborted(code)) << code;
}

} // namespace
