// The main editor window's edit area: one page at a time, kept pages unparented, not deleted.
#include "addons/mainEditor/tests/support/PageFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QTest>

namespace {

using EditAreaTest = PageFixture;

TEST_F(EditAreaTest, ThePageIsPlacedShownAndReplacedWithoutBeingDeleted) {
    showPage();
    EXPECT_EQ(page->parentWidget(), window->editFrame());
    EXPECT_EQ(page->pos(), MainEditorIEditorExtensions_vst_rack_qx::kEditPagePosition);
    EXPECT_TRUE(page->isVisible());
    window->edit(page.get()); // the same page again
    EXPECT_EQ(window->currentPage(), page.get());

    CountingPage next(window.get());
    window->edit(&next);
    EXPECT_EQ(window->currentPage(), &next);
    EXPECT_EQ(page->parentWidget(), nullptr);
    EXPECT_TRUE(page->isHidden());
    window->edit(page.get());
    EXPECT_EQ(next.parentWidget(), nullptr);
    EXPECT_TRUE(page->isVisible());
}

// A kept page leaves the window at every change of page: it keeps the edit area's colours then,
// and a page that chose colours of its own keeps those.
TEST_F(EditAreaTest, AKeptPageKeepsItsColoursOutOfTheEditArea) {
    auto* control = new QLineEdit(page.get());
    CountingPage own(window.get());
    QPalette chosen = own.palette();
    chosen.setBrush(QPalette::Base, QColor(10, 20, 30));
    own.setPalette(chosen);
    const QColor area = window->editFrame()->palette().color(QPalette::Window);
    ASSERT_NE(area, QApplication::palette().color(QPalette::Window));

    showPage();
    const QPalette inArea = page->palette();
    EXPECT_EQ(inArea.color(QPalette::Window), area);
    window->edit(&own);
    EXPECT_EQ(page->parentWidget(), nullptr);
    EXPECT_EQ(page->palette(), inArea);
    EXPECT_EQ(control->palette().color(QPalette::Window), area);
    EXPECT_EQ(own.palette().color(QPalette::Base), QColor(10, 20, 30));
    EXPECT_EQ(own.palette().color(QPalette::Window), area);
    window->edit(page.get());
    EXPECT_EQ(own.palette().color(QPalette::Base), QColor(10, 20, 30));
    EXPECT_EQ(page->palette(), inArea);
}

TEST_F(EditAreaTest, KeysAreSwallowedOnlyInsideTheGivenRectangle) {
    auto* inside = new QLineEdit(page.get());
    inside->setGeometry(10, 10, 60, 20);
    auto* outside = new QLineEdit(page.get());
    outside->setGeometry(300, 300, 60, 20);
    showPage();
    window->disableKeyEvent(page.get(), true, QRect(0, 0, 100, 100));
    QTest::keyClicks(inside, QStringLiteral("a"));
    QTest::keyClicks(outside, QStringLiteral("a"));
    EXPECT_TRUE(inside->text().isEmpty());
    EXPECT_EQ(outside->text(), QStringLiteral("a"));
    window->disableKeyEvent(page.get(), false, QRect());
    QTest::keyClicks(inside, QStringLiteral("a"));
    EXPECT_EQ(inside->text(), QStringLiteral("a"));
}

} // namespace
