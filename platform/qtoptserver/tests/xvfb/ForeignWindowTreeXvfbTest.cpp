// A native view's place among the windows of the X display: a view inside a top-level inside a
// frame, as a reparenting window manager lays out a DAW's plug-in window, made with xcb, the
// window manager's WM_STATE mark put on by hand.
#include "platform/qtoptserver/ForeignWindowTree.h"

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

class ForeignWindowTreeXvfbTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(xcb_connection_has_error(x)) << "no X display";
        screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
        frame = make(screen->root);
        top = make(frame);
        view = make(top);
    }
    void TearDown() override { xcb_disconnect(x); }

    xcb_window_t make(xcb_window_t parent) {
        const xcb_window_t window = xcb_generate_id(x);
        xcb_create_window(x, XCB_COPY_FROM_PARENT, window, parent, 0, 0, 100, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        return window;
    }
    // What a window manager puts on each client window it manages: its state, Normal.
    void markManaged(xcb_window_t window) {
        static constexpr char kName[] = "WM_STATE";
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(kName), kName), nullptr);
        ASSERT_NE(reply, nullptr);
        const std::uint32_t state[] = {1, XCB_NONE};
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, reply->atom, reply->atom, 32, 2,
                            state);
        std::free(reply);
    }

    // Xvfb resets when its last client goes, and refuses a connection made during the reset: one
    // connection stays open for the whole program, while each test has its own for its windows.
    static xcb_connection_t* keeper() {
        static xcb_connection_t* const connection = xcb_connect(nullptr, nullptr);
        return connection;
    }

    xcb_connection_t* const kept = keeper();
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    xcb_screen_t* screen = nullptr;
    xcb_window_t frame = 0;
    xcb_window_t top = 0;
    xcb_window_t view = 0;
};

TEST_F(ForeignWindowTreeXvfbTest, TheAncestorsRunFromTheViewToTheWindowBelowTheRoot) {
    EXPECT_EQ(ForeignWindowTree::ancestors(x, view),
              (std::vector<std::uint32_t>{view, top, frame}));
    EXPECT_EQ(ForeignWindowTree::ancestors(x, frame), std::vector<std::uint32_t>{frame});
}

TEST_F(ForeignWindowTreeXvfbTest, TheTopLevelIsTheManagedWindowAndNeverItsFrame) {
    markManaged(top);
    EXPECT_EQ(ForeignWindowTree::topLevel(x, view), top);
    EXPECT_EQ(ForeignWindowTree::topLevel(x, top), top);
}

TEST_F(ForeignWindowTreeXvfbTest, WithoutAWindowManagerTheTopLevelIsTheWindowBelowTheRoot) {
    EXPECT_EQ(ForeignWindowTree::topLevel(x, view), frame);
}

TEST_F(ForeignWindowTreeXvfbTest, AWindowThatIsGoneHasNoPlace) {
    xcb_destroy_window(x, frame);
    EXPECT_TRUE(ForeignWindowTree::ancestors(x, view).empty());
    EXPECT_EQ(ForeignWindowTree::topLevel(x, view), 0u);
}

} // namespace
