// The favourites file as the editor's document carries it.
#include "console/midi/CBridgeToIMemAPI.h"
#include "console/tests/support/ConsoleFixture.h"

using namespace console_test;

TEST_F(ConsoleFixture, FavouriteDataIsReplacedWholeAndRemovedByNoBytes) {
    CBridgeToIMemAPI bridge(api);
    const std::vector<char> mine{'F', 'V', 0, 1, 2, 3, 4, 5};
    ASSERT_TRUE(bridge.setFavoriteData(mine));
    std::vector<char> read;
    ASSERT_TRUE(bridge.getFavoriteData(read));
    EXPECT_EQ(read, mine);

    ASSERT_TRUE(bridge.setFavoriteData({}));
    ASSERT_TRUE(bridge.getFavoriteData(read));
    EXPECT_TRUE(read.empty());

    // Without a memory API there is nothing to write to.
    CBridgeToIMemAPI none(nullptr);
    EXPECT_FALSE(none.setFavoriteData(mine));
}
