// The compare overlay: the page covered in the colour of the shell's compare kind, the input
// beneath it swallowed, and the cover rebuilt when the page is bound anew.
#include "addons/mainEditor/shell/CompareColors.h"
#include "addons/mainEditor/tests/support/PageFixture.h"

#include <QLineEdit>
#include <QTest>

#include <cstdlib>

namespace {

// Checks the compare overlay of a page by its picture, its place above the controls and its effect
// on key input. The constructor puts one line edit on the page, initializes the page with the
// memory API and shows it, so each test starts with a visible page and a control to cover. The
// tests set the window's compare kind before they switch the compare on, since the overlay's
// colour is expected to follow that kind.
class CompareOverlayTest : public PageFixture {
protected:
    CompareOverlayTest() {
        field->setGeometry(40, 40, 100, 20);
        page->initialize(api);
        showPage();
    }
    QColor overlayColour() const {
        return page->compareOverlay()->pixmap().toImage().pixelColor(10, 10);
    }
    // A translucent pixmap keeps its colours premultiplied, one step off at most.
    static bool nearly(const QColor& a, const QColor& b) {
        const auto close = [](int x, int y) { return std::abs(x - y) <= 1; };
        // At alpha 0 a premultiplied pixel keeps no colour, so the other channels are compared
        // only when there is some alpha.
        return close(a.alpha(), b.alpha()) &&
               (a.alpha() == 0 || (close(a.red(), b.red()) && close(a.green(), b.green()) &&
                                   close(a.blue(), b.blue())));
    }
    // The page owns the field as its Qt parent. This initializer runs before the constructor body,
    // which already uses the pointer.
    QLineEdit* field = new QLineEdit(page.get());
};

TEST_F(CompareOverlayTest, TheOverlayCoversThePageInTheColourOfTheCompareKind) {
    const struct {
        int kind;
        QColor colour;
    } cases[] = {{0, MultiCompareColor}, {1, VoiceCompareColor}, {2, QColor(0, 0, 0, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        window->compareKind = c.kind;
        page->compareMode(true);
        QLabel* overlay = page->compareOverlay();
        EXPECT_TRUE(overlay->isVisible());
        EXPECT_EQ(overlay->geometry(), page->rect());
        EXPECT_EQ(overlay->pixmap().size(), page->size());
        EXPECT_TRUE(nearly(overlayColour(), c.colour))
            << overlayColour().name(QColor::HexArgb).toStdString();
        // The field spans x 40 to 139 and y 40 to 59, so childAt would return it here if the
        // overlay were not on top.
        EXPECT_EQ(page->childAt(QPoint(50, 50)), overlay); // the pointer reaches no control
    }
    page->compareMode(false);
    EXPECT_FALSE(page->compareOverlay()->isVisible());
    EXPECT_EQ(page->childAt(QPoint(50, 50)), field);
}

TEST_F(CompareOverlayTest, KeysReachTheControlsOnlyOutsideACompare) {
    window->compareKind = 1;
    page->compareMode(true);
    QTest::keyClicks(field, QStringLiteral("ab"));
    EXPECT_TRUE(field->text().isEmpty());
    page->compareMode(false);
    QTest::keyClicks(field, QStringLiteral("ab"));
    EXPECT_EQ(field->text(), QStringLiteral("ab"));
}

TEST_F(CompareOverlayTest, RebindingRebuildsAShownOverlayAndLeavesAHiddenOneHidden) {
    page->resize(300, 200);
    page->setPart(4);
    EXPECT_FALSE(page->compareOverlay()->isVisible());

    window->compareKind = 0;
    page->compareMode(true);
    // The page grows while the overlay is up, so after the new binding the cover has to measure
    // 515 by 540 and not the 300 by 200 it was shown with.
    page->resize(515, 540);
    auto* later = new QLineEdit(page.get()); // a control that the new binding brings
    later->setGeometry(200, 200, 100, 20);
    later->show();
    page->setPartElement(5, 1);
    EXPECT_EQ(page->compareOverlay()->geometry(), QRect(0, 0, 515, 540));
    EXPECT_EQ(page->childAt(QPoint(210, 205)), page->compareOverlay());
    QTest::keyClicks(later, QStringLiteral("x"));
    EXPECT_TRUE(later->text().isEmpty());
}

} // namespace
