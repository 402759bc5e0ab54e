#include "addons/effects/toolkit/menus/YMatrixMenu.h"
#include "addons/effects/toolkit/panes/YView.h"
#include "addons/effects/toolkit/qt/YJ5VMatrixMenuImp.h"
#include "addons/effects/toolkit/tests/support/LayoutFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace layout_tags;

// A popup that opens when asked and, on a commit, leaves the item the test chose current.
class ChoosingMenuImp : public YMatrixMenuImp {
public:
    // Has to be set before the popup is dismissed with a commit, because that is when it is read.
    std::int64_t choice = 0;
    bool open = false;
    bool TakeFocus(YEvent*, const YPoint&, std::int64_t, std::int64_t, std::uint64_t) override {
        // The single equals sign is meant: it marks the popup as open and returns true, which
        // tells the menu that the focus was taken.
        return open = true;
    }
    bool LooseFocus(bool commit) override {
        // Without a commit the current item stays as it was, so the menu has no new value to send.
        if (commit) {
            SetCurrentIndex(choice);
        }
        open = false;
        return true;
    }
};

class MatrixMenuTest : public ::testing::Test, public LayoutFixture {
protected:
    YDrawMatrixMenu* menu = nullptr;
    ChoosingMenuImp* imp = nullptr;
    void openMenu(std::int64_t tag) {
        // The factory is set before the editor opens because the menu gets its popup while it is
        // created. The test keeps a second pointer to that popup in order to steer it.
        wrapper.makeMatrixMenu = [this] { return imp = new ChoosingMenuImp; };
        open([&](TestLayoutEditor& e) {
            auto* view = new YView(&e, {100, 100, 200, 200});
            e.AddView(view);
            // The rectangle is relative to the view at 100, 100, so on the editor's surface the
            // menu covers x 110 to 150 and y 120 to 140.
            menu = YDrawMatrixMenu::Create(&e, {10, 20, 50, 40}, tag, {0, 0, 0}, {255, 255, 255},
                                           0x12, 0, 0, 8, YMatrixMenuImp::kLocationTopMiddle);
            e.AddControl(view, menu);
        });
    }
};

TEST(MatrixMenuImpTest, ItemOperations) {
    ChoosingMenuImp items;
    for (const char* name : {"A", "B", "C"}) {
        items.AddItem(name);
    }
    // Index 5 is past the end of three items, so the new one is appended; index 0 inserts at the
    // front. The list is now Z, A, B, C, D, which puts D at 4.
    EXPECT_TRUE(items.AddItem(5, "D"));
    EXPECT_TRUE(items.AddItem(0, "Z"));
    char name[8] = "keep";
    // The length excludes the terminator: 7 characters fit a buffer of 8.
    ASSERT_TRUE(items.GetItemName(4, name, 7));
    EXPECT_STREQ(name, "D");
    items.GetItemName(0, name, 7);
    EXPECT_STREQ(name, "Z");

    // An index outside the five items leaves no current item. Asking for its name then fails and
    // does not touch the caller's buffer.
    items.SetCurrentIndex(7);
    EXPECT_EQ(items.GetCurrentIndex(), -1);
    std::strcpy(name, "keep");
    EXPECT_FALSE(items.GetCurrentItemName(name, 7));
    EXPECT_STREQ(name, "keep");

    const std::string longName(300, 'x');
    items.SetItemName(1, longName.c_str());
    // Larger than the name, so the cut to 255 characters comes from the item and not from the
    // buffer passed in.
    char buffer[400];
    items.GetItemName(1, buffer, 399);
    EXPECT_EQ(std::string(buffer), longName.substr(0, 255));

    items.CheckItem(2, true);
    items.CheckItemAlone(3);
    EXPECT_FALSE(items.IsCheckItem(2));
    EXPECT_TRUE(items.IsCheckItem(3));
    EXPECT_FALSE(items.IsCheckItem(9));
    items.EnableItem(1, false);
    EXPECT_FALSE(items.IsEnableItem(1));
    EXPECT_TRUE(items.IsEnableItem(0));
    // Five items end at index 4, so 5 removes nothing.
    EXPECT_FALSE(items.RemoveItem(5));
    EXPECT_TRUE(items.RemoveItem(0));
    EXPECT_EQ(items.GetNumItems(), 4);
    EXPECT_TRUE(items.RemoveAllItems());
    EXPECT_EQ(items.GetNumItems(), 0);
}

TEST_F(MatrixMenuTest, FilledFromTheParameterAndFollowingItsValue) {
    openMenu(kMode);
    ASSERT_EQ(menu->GetNumItems(), 4);
    char name[8];
    menu->GetItemName(3, name, 7);
    EXPECT_STREQ(name, "D");
    set(kMode, 0.6f);
    // Four items split 0 to 1 into quarters; 0.6 lies in the third, 0.5 to 0.75, which is index 2
    // and named C.
    EXPECT_EQ(menu->GetCurrentIndex(), 2);
    EXPECT_TRUE(menu->IsCheckItem(2));
    EXPECT_FALSE(menu->IsCheckItem(0));
    menu->GetDrawItemName(name, 7);
    EXPECT_STREQ(name, "C");
}

TEST_F(MatrixMenuTest, PopupOpensAtItsLocationAndOnlyACommitBroadcasts) {
    openMenu(kMode);
    YPoint at;
    imp->GetMenuPoint({0, 0}, at);
    EXPECT_EQ(at, (YPoint{130, 120})) << "the middle of the top edge plus the view's offset";

    EXPECT_TRUE(press({130, 130}));
    ASSERT_TRUE(imp->open);
    EXPECT_EQ(editor.GetFocusPane(), menu);
    // Empties the record, so the next check sees only what the dismissal sends.
    takeSent();
    imp->choice = 1;
    menu->DoLooseFocus(false);
    EXPECT_TRUE(takeSent().empty());
    press({130, 130});
    menu->DoLooseFocus(true);
    ASSERT_EQ(wrapper.sent.size(), 1u);
    // Item 1 is sent as the middle of its quarter: (1 + 0.5) / 4 = 0.375.
    EXPECT_FLOAT_EQ(wrapper.sent[0].second, 0.375f);
}

TEST_F(MatrixMenuTest, QtMenuNeverOpensAPopup) {
    wrapper.makeMatrixMenu = [] { return new YJ5VMatrixMenuImp; };
    YMatrixMenu* plain = nullptr;
    open([&](TestLayoutEditor& e) {
        plain = YMatrixMenu::Create(&e, {0, 0, 40, 20}, kMode, 4, 4);
        e.AddControl(plain);
    });
    press({5, 5});
    now += 10;
    // A second press at the same spot, with the clock only 10 further on, covers a quick double
    // press too. Neither one gives the menu the focus or sends a value, though its four items are
    // filled in.
    editor.DoMouseDown(&event, {5, 5}, 1, 0, now);
    EXPECT_EQ(editor.GetFocusPane(), nullptr);
    EXPECT_TRUE(wrapper.sent.empty());
    EXPECT_EQ(plain->GetNumItems(), 4);
}

} // namespace
