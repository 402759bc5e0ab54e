// The add-on in the real editor host: its nine entries, the menu items they make in a DAW and
// in the standalone host, and the window that entry 1 opens.
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

struct MenuItem {
    const char* menu;
    const char* item;
    const char* shortcut;
    bool separatorBefore;
};

// The host's Edit and Help menus with this add-on alone, in their order.
constexpr MenuItem kDawItems[] = {
    {"&Edit", "&Undo", "Ctrl+Z", false},
    {"&Edit", "&Redo", "Ctrl+Y", false},
    {"&Edit", "&Copy", "Ctrl+C", true},
    {"&Edit", "&Paste", "Ctrl+V", false},
    {"&Edit", "&Mixing Compare", "Ctrl+M", true},
    {"&Edit", "&Voice Compare", "Ctrl+P", false},
    {"&Help", "&Manual", "F1", false},
};

// The items of title in order with a flag for a separator before each.
std::vector<std::pair<QString, bool>> itemsOf(const QMenu* menu) {
    std::vector<std::pair<QString, bool>> items;
    bool separator = false;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            separator = true;
            continue;
        }
        items.emplace_back(action->text(), separator);
        separator = false;
    }
    return items;
}

template <typename Host> void expectItems(const Host& host, std::initializer_list<MenuItem> extra) {
    std::vector<MenuItem> expected(std::begin(kDawItems), std::end(kDawItems));
    expected.insert(expected.end() - 1, extra.begin(), extra.end());
    for (const char* title : {"&Edit", "&Help"}) {
        SCOPED_TRACE(title);
        const QMenu* menu = host.menu(QLatin1String(title));
        ASSERT_NE(menu, nullptr);
        std::vector<std::pair<QString, bool>> wanted;
        for (const MenuItem& item : expected)
            if (qstrcmp(item.menu, title) == 0)
                wanted.emplace_back(QLatin1String(item.item), item.separatorBefore);
        EXPECT_EQ(itemsOf(menu), wanted);
    }
    for (const MenuItem& item : expected) {
        SCOPED_TRACE(item.item);
        const QAction* action = host.menuAction(QLatin1String(item.menu), QLatin1String(item.item));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcut(), QKeySequence(QLatin1String(item.shortcut)));
    }
}

using MainEditorInDaw = DawHost;
using MainEditorInStandalone = StandaloneHost;

TEST_F(MainEditorInDaw, TheMenusHoldTheCommandsWithoutMidiReset) {
    expectItems(*this, {});
    EXPECT_EQ(menuAction(QStringLiteral("&Edit"), QStringLiteral("MI&DI Reset")), nullptr);
}

TEST_F(MainEditorInStandalone, MidiResetFollowsTheComparesAfterASeparatorWithoutShortcut) {
    expectItems(*this, {{"&Edit", "MI&DI Reset", "", true}});
}

TEST_F(MainEditorInDaw, EntryOneOpensTheWindowInTheEditorArea) {
    MainEditorIEditorExtensions_vst_rack_qx* window = openWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parentWidget(), main);
    EXPECT_EQ(window->size(), QSize(1014, 655));
    EXPECT_EQ(main->size(), QSize(1014, 679));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->memapi(), api);
    // The entry brings the open window back.
    EXPECT_EQ(openWindow(), window);
}

} // namespace
