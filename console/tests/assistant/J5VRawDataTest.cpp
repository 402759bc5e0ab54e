#include "console/assistant/J5VRawData.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(J5VRawData, AViewNeverFreesTheBytesItRefersTo) {
    unsigned char foreign[4] = {1, 2, 3, 4};
    {
        J5VRawData view(foreign, 4);
        EXPECT_FALSE(view.owned);
        // A buffer of its own takes the view's place; the foreign bytes stay as they were.
        unsigned char* own = view.alloc(8);
        ASSERT_NE(own, nullptr);
        EXPECT_NE(own, foreign);
        EXPECT_TRUE(view.owned);
        EXPECT_EQ(view.size, 8);
    }
    EXPECT_EQ(foreign[3], 4);
}

TEST(J5VRawData, SetCopiesAndFreeEmpties) {
    const char text[] = "voice";
    J5VRawData data;
    data.set(text, 5);
    ASSERT_TRUE(data.owned);
    EXPECT_EQ(data.size, 5);
    EXPECT_EQ(std::memcmp(data.data, text, 5), 0);
    // Its own buffer grows in place of a copy.
    data.set("longer voice", 12);
    EXPECT_EQ(data.size, 12);
    EXPECT_EQ(std::memcmp(data.data, "longer voice", 12), 0);
    data.free();
    EXPECT_FALSE(data.owned);
    EXPECT_EQ(data.data, nullptr);
    EXPECT_EQ(data.size, 0);
    data.alloc(-3);
    EXPECT_EQ(data.size, 0);
}

} // namespace
