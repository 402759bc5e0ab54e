// The effect storage's binding tables: toolkit indexes to the instrument block's parameters,
// toolkit bitmap ids to image names, and the proxies of the bound parameters.
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"

#include <gtest/gtest.h>

namespace {

// The touch wah's table: toolkit indexes 0 to 9, the first eight on kParameter1 to 8, index 8
// on kParameter11, index 9 the effect's own; then entries past the end that must not count.
const HPX_J5VIndexInfo kTouchWahIndexes[] = {
    {0, 0, 0}, {1, 1, 0}, {2, 2, 0},  {3, 3, 0},  {4, 4, 0},  {5, 5, 0},
    {6, 6, 0}, {7, 7, 0}, {8, 10, 0}, {9, -1, 0}, {-2, 0, 0}, {12, 12, 0},
};

TEST(BindingTables, IndexesMapBothWaysUpToTheTablesEnd) {
    YJ5VParameterStorage storage;
    storage.SetIndexInfoList(kTouchWahIndexes);
    EXPECT_EQ(storage.HPXIndexToJ5VIndex(8), 10);
    EXPECT_EQ(storage.J5VIndexToHPXIndex(10), 8);
    EXPECT_EQ(storage.HPXIndexToJ5VIndex(9), -1);
    EXPECT_EQ(storage.HPXIndexToJ5VIndex(12), -1) << "past the end entry";
    EXPECT_EQ(storage.J5VIndexToHPXIndex(12), -2);
    EXPECT_EQ(storage.J5VIndexToHPXIndex(9), -2);
    EXPECT_EQ(storage.HPXIndexToJ5VIndex(-2), -1);
    // A new table replaces the old one whole.
    const HPX_J5VIndexInfo shorter[] = {{3, 0, 0}, {-2, 0, 0}};
    storage.SetIndexInfoList(shorter);
    EXPECT_EQ(storage.HPXIndexToJ5VIndex(0), -1);
    EXPECT_EQ(storage.J5VIndexToHPXIndex(0), 3);
    storage.SetIndexInfoList(nullptr);
    EXPECT_EQ(storage.J5VIndexToHPXIndex(0), -2);
}

TEST(BindingTables, BitmapNamesEndAtAZeroIdOrANullName) {
    const HPX_J5VBitmapInfo byId[] = {
        {1, ":/img/a.png"}, {2, ":/img/b.png"}, {0, ":/img/c.png"}, {3, ":/img/d.png"}};
    const HPX_J5VBitmapInfo byName[] = {{1, ":/img/a.png"}, {2, nullptr}, {3, ":/img/d.png"}};
    YJ5VParameterStorage storage;
    storage.SetBitmapInfoList(byId);
    EXPECT_STREQ(storage.HPXResourceIDToJ5VPixmapName(2), ":/img/b.png");
    EXPECT_EQ(storage.HPXResourceIDToJ5VPixmapName(3), nullptr);
    storage.SetBitmapInfoList(byName);
    EXPECT_STREQ(storage.HPXResourceIDToJ5VPixmapName(1), ":/img/a.png");
    EXPECT_EQ(storage.HPXResourceIDToJ5VPixmapName(2), nullptr);
    EXPECT_EQ(storage.HPXResourceIDToJ5VPixmapName(3), nullptr);
}

TEST(BindingTables, ProxiesAreKeptForTheSixteenParametersOnly) {
    YJ5VParameterStorage storage;
    storage.SetIndexInfoList(kTouchWahIndexes);
    auto* proxy = reinterpret_cast<TMemProxy_vst_rack_qx*>(&storage); // never dereferenced
    storage.SetMemProxy(10, proxy);
    storage.SetMemProxy(16, proxy);
    storage.SetMemProxy(-1, proxy);
    EXPECT_EQ(storage.GetMemProxyByJ5VIndex(10), proxy);
    EXPECT_EQ(storage.GetMemProxyByHPXIndex(8), proxy);
    EXPECT_EQ(storage.GetMemProxyByHPXIndex(9), nullptr);
    EXPECT_EQ(storage.GetMemProxyByJ5VIndex(16), nullptr);
    EXPECT_EQ(storage.GetMemProxyByJ5VIndex(-1), nullptr);
    // Without a memory API nothing is looked up: the range stays the toolkit's.
    EXPECT_FALSE(storage.UpdateJ5VParameterInfo(10));
}

} // namespace
