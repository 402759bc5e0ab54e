/*
 * Turns add-on item specs into menus and checks the outcome: order, separators, ids, looks and
 * ownership. A test that needs items hands them to the add-ons first, because createUIElements()
 * builds the menus from them. The result is then read back from the menu bar, by menu id, or
 * through the TSlotRouter children that tie an entry to its add-on. Two tests swap the context
 * with UI_assignContext() to see which menus and routers die with it.
 */
#include "genericeditor/menus/TMenuMapInfo.h"
#include "genericeditor/menus/TSlotRouter.h"
#include "genericeditor/tests/support/UiFixture.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

using namespace host_test;

class AddOnMenus : public UiFixture {
protected:
    // Matches the full title, ampersand included, so "&File" is found and "File" is not. Returns
    // null when no menu on the bar has that title.
    QMenu* menu(const QString& title) {
        for (QAction* action : bar->actions())
            if (action->menu() && action->menu()->title() == title)
                return action->menu();
        return nullptr;
    }
    // Lists the entries in display order with "-" for a separator, so one comparison covers order,
    // texts and separators.
    static QStringList texts(const QMenu* m) {
        QStringList list;
        for (const QAction* action : m->actions())
            list << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return list;
    }
};

TEST_F(AddOnMenus, ItemsSortByOrderSubOrderThenPathAndTiesKeepLoadOrder) {
    auto item = [&](const QString& path, quint16 order, quint16 subOrder, const QUuid& guid) {
        TestEditorSpec spec = editor(guid, path);
        spec.menuOrder = order;
        spec.menuSubOrder = subOrder;
        return spec;
    };
    // Alpha and Zeta tie on 200/100, so their paths decide. Late has a lower order than Zeta but a
    // high sub-order, which puts it behind Early (100/50) and still ahead of everything at 200.
    addOn(0).setEditors({item("&Edit[/]Zeta", 200, 100, guidA), item("&Edit[/]Same", 300, 5, guidA),
                         item("&Edit[/]Late", 100, 900, guidA)});
    addOn(1).setEditors({item("&Edit[/]Alpha", 200, 100, guidB),
                         item("&Edit[/]Same", 300, 5, guidB),
                         item("&Edit[/]Early", 100, 50, guidB)});
    host->createUIElements(ui);
    QMenu* edit = menu(QStringLiteral("&Edit"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(texts(edit), (QStringList{"Early", "Late", "Alpha", "Zeta", "Same", "Same"}));
    // The two equal items keep the order in which their add-ons were loaded.
    const QList<TSlotRouter*> routers = edit->findChildren<TSlotRouter*>();
    // The routers are found in the same sequence as the sorted items: index 0 belongs to Early,
    // which came from the second add-on, and indexes 4 and 5 to the two equal items.
    ASSERT_EQ(routers.size(), 6);
    EXPECT_EQ(routers.at(4)->addOn(), descriptor(0));
    EXPECT_EQ(routers.at(5)->addOn(), descriptor(1));
    EXPECT_EQ(routers.at(0)->addOn(), descriptor(1));
    EXPECT_EQ(host->modules()->at(0)->addOnGuid, guidA);
    EXPECT_EQ(host->modules()->at(1)->addOnGuid, guidB);
}

TEST_F(AddOnMenus, TwoAddOnsShareOneMenuWhoseIdIsTheLastItems) {
    TestEditorSpec a = editor(guidA, QStringLiteral("&File[/]Open A"));
    a.menuId = 11;
    a.menuOrder = 100;
    a.flags |= kGPSeparatorBefore;
    TestEditorSpec b = editor(guidB, QStringLiteral("&File[/]Open B"));
    b.menuId = 12;
    b.menuOrder = 200;
    b.flags |= kGPSeparatorBefore;
    TestEditorSpec plain = editor(guidB, QStringLiteral("No menu item"));
    // Both items ask for a separator before them and carry different menu ids, 11 and 12, although
    // they land in one menu.
    addOn(0).setEditors({a});
    addOn(1).setEditors({b, plain});
    host->createUIElements(ui);
    int files = 0;
    for (QAction* action : bar->actions())
        files += action->menu() && action->menu()->title() == QStringLiteral("&File");
    EXPECT_EQ(files, 1);
    // The first item of the menu gets no separator, the second one does.
    EXPECT_EQ(texts(menu(QStringLiteral("&File"))), (QStringList{"Open A", "-", "Open B"}));
    // The later item's id replaces the earlier one, so 12 finds the shared menu and 11 finds
    // nothing.
    QMenu* byId = nullptr;
    EXPECT_EQ(ui->CS_menuObjectFromID(12, &byId), S_OK);
    EXPECT_EQ(byId, menu(QStringLiteral("&File")));
    EXPECT_EQ(ui->CS_menuObjectFromID(11, &byId), E_FAIL);
    // A path without levels gives no item; the add-on's GUID is set all the same.
    EXPECT_EQ(host->modules()->at(1)->addOnGuid, guidB);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(addOn(i).recordsOutstanding(), 0);
}

TEST_F(AddOnMenus, TheMenuBarWearsItsPictureAtItsFixedSize) {
    addOn(0).setEditors({editor(guidA, QStringLiteral("&File[/]Open"))});
    host->createUIElements(ui);
    EXPECT_EQ(bar->size(), QSize(1014, 24));
    // Equal minimum and maximum sizes are what keep a layout from stretching the bar.
    EXPECT_EQ(bar->minimumSize(), bar->maximumSize());
    const QImage expected(QStringLiteral(":/img/common/kolq_bak_menu_bar.png"));
    // Without this check a picture that failed to load could go unnoticed, since two null images
    // compare equal.
    ASSERT_FALSE(expected.isNull());
    // Both sides are converted to one format because QImage comparison also takes the pixel format
    // into account.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(bar->palette()
                      .brush(group, QPalette::Window)
                      .textureImage()
                      .convertToFormat(QImage::Format_ARGB32),
                  expected.convertToFormat(QImage::Format_ARGB32));
}

TEST_F(AddOnMenus, TheWindowsMenuOpensWithCloseAndCloseAllBeforeTheAddOnsItems) {
    addOn(0).setEditors({editor(guidA, QStringLiteral("&Windows[/]Editor A"))});
    host->createUIElements(ui);
    QMenu* windows = nullptr;
    ASSERT_EQ(ui->CS_menuObjectFromID(80, &windows), S_OK);
    // The add-on's item follows the built-in entries, with a single separator between the two
    // groups.
    EXPECT_EQ(texts(windows), (QStringList{"Close", "Close All", "-", "Editor A"}));
    const QList<QAction*> actions = windows->actions();
    EXPECT_EQ(actions.at(0)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
    EXPECT_EQ(actions.at(1)->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W));
    // The entries carry their command ids as action data: 82 for Close and 81 for Close All.
    EXPECT_EQ(actions.at(0)->data().toInt(), 82);
    EXPECT_EQ(actions.at(1)->data().toInt(), 81);
    // Fetched by title, the menu's id becomes -1: 80 names no menu any more.
    QMenu* byTitle = nullptr;
    // This lookup changes state, so the lookup by id 80 has to come before it.
    EXPECT_EQ(ui->CS_menuObject(QStringLiteral("&Windows"), &byTitle), S_OK);
    EXPECT_EQ(byTitle, windows);
    EXPECT_EQ(ui->CS_menuObjectFromID(80, &windows), E_FAIL);
    // The add-ons hear of the menus once they are all there.
    EXPECT_EQ(addOn(0).uiEvents(), QList<unsigned>{0});
    EXPECT_EQ(addOn(0).windowsMenuAtEvents(), QList<bool>{true});
}

TEST_F(AddOnMenus, ARebuiltMenuTakesItsRoutersAlong) {
    addOn(0).setEditors({editor(guidA, QStringLiteral("&File[/]Open"))});
    host->createUIElements(ui);
    // QPointer turns null when its object is destroyed, so the checks after the delete never touch
    // a dangling pointer.
    QPointer<QMenu> file = menu(QStringLiteral("&File"));
    ASSERT_TRUE(file);
    const QList<TSlotRouter*> routers = file->findChildren<TSlotRouter*>();
    ASSERT_EQ(routers.size(), 1);
    // The routers are children of the menu and not of ui; otherwise they would outlive a rebuilt
    // menu.
    EXPECT_TRUE(ui->findChildren<TSlotRouter*>().isEmpty());
    QPointer<TSlotRouter> router = routers.first();
    // A new host view: the old menus go with their owner, and their routers with them.
    auto* oldMain = main;
    main = new QWidget(top);
    // The new widget becomes the context before the old one is deleted, so neither ui nor the
    // fixture is left with a deleted main widget.
    ui->UI_assignContext(bar, main);
    delete oldMain;
    EXPECT_FALSE(file);
    EXPECT_FALSE(router);
}

TEST_F(AddOnMenus, AMenuMadeWithoutAMainWidgetGoesWithTheNextContext) {
    // With no main widget there is nothing to parent a new menu to, so the menu has no Qt owner
    // that would delete it.
    ui->UI_assignContext(nullptr, nullptr);
    QMenu* made = nullptr;
    ASSERT_EQ(ui->CS_menuObject(QStringLiteral("&Tools"), &made), S_OK);
    QPointer<QMenu> orphan = made;
    EXPECT_EQ(orphan->parent(), nullptr);
    // No events are processed before the check, so the menu has to be gone by the time this call
    // returns.
    ui->UI_assignContext(bar, main);
    EXPECT_TRUE(orphan.isNull());
}

TEST_F(AddOnMenus, ManyEqualItemsKeepTheirLoadOrder) {
    TestEditorSpec same = editor(guidA, QStringLiteral("&Edit[/]Same"));
    addOn(0).setEditors(QList<TestEditorSpec>(20, same));
    // The first add-on's list holds copies, so changing the GUID here affects the second twenty
    // items alone.
    same.guid = guidB;
    addOn(1).setEditors(QList<TestEditorSpec>(20, same));
    host->createUIElements(ui);
    const QList<TSlotRouter*> routers = menu(QStringLiteral("&Edit"))->findChildren<TSlotRouter*>();
    // Forty equal items are enough to expose an unstable sort, which may happen to keep the order
    // of a short list.
    ASSERT_EQ(routers.size(), 40);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(routers.at(i)->addOn(), descriptor(i < 20 ? 0 : 1)) << i;
}

} // namespace
