// The page's nestable suspension of painting: only the outermost step suspends, only the last
// restarts and repaints, a step down too many still restarts, and showing a page resets it.
#include "addons/mainEditor/tests/support/PageFixture.h"

#include <memory>
#include <vector>

namespace {

class UpdateSuspensionTest : public PageFixture {
protected:
    // Runs the steps: L opens a LateUpdater, l closes the newest, d steps down directly, s shows
    // the page again. Paints are counted only for the closing steps, which repaint at once.
    void run(const char* steps) {
        for (const char* c = steps; *c; ++c) {
            const int paintsBefore = page->paints;
            switch (*c) {
            case 'L':
                open.push_back(std::make_unique<CEditor::LateUpdater>(page.get()));
                EXPECT_FALSE(page->updatesEnabled());
                break;
            case 'l':
                open.pop_back();
                closingPaints += page->paints - paintsBefore;
                break;
            case 'd':
                page->decUpdatesEnabled();
                closingPaints += page->paints - paintsBefore;
                break;
            case 's':
                page->hide();
                page->show();
                break;
            }
        }
    }
    std::vector<std::unique_ptr<CEditor::LateUpdater>> open;
    int closingPaints = 0;
};

TEST_F(UpdateSuspensionTest, StepsSuspendOnceAndRestartAndRepaintOnce) {
    const struct {
        const char* what;
        const char* steps;
        int suspended;
        int restarted;
        int closingPaints;
    } cases[] = {
        {"two nested updaters", "LLll", 1, 1, 1},
        {"a step down at 0", "d", 0, 1, 1},
        {"a step down at 0 after a burst", "Lld", 1, 2, 2},
        {"showing while an updater lives", "Lsl", 1, 2, 1},
        {"showing inside two updaters", "LLsll", 1, 3, 2},
    };
    showPage();
    QCoreApplication::processEvents();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        page->suspended = page->restarted = page->paints = closingPaints = 0;
        run(c.steps);
        EXPECT_EQ(page->suspended, c.suspended);
        EXPECT_EQ(page->restarted, c.restarted);
        EXPECT_EQ(closingPaints, c.closingPaints);
        EXPECT_EQ(page->updateSuspendCount(), 0);
        EXPECT_TRUE(page->updatesEnabled());
    }
}

TEST_F(UpdateSuspensionTest, ShowingResetsTheCountSoTheNextUpdaterSuspendsAgain) {
    showPage();
    page->incUpdatesEnabled();
    page->incUpdatesEnabled();
    EXPECT_EQ(page->updateSuspendCount(), 2);
    page->hide();
    page->show();
    EXPECT_EQ(page->updateSuspendCount(), 0);
    EXPECT_TRUE(page->updatesEnabled());
    page->suspended = 0;
    {
        CEditor::LateUpdater again(page.get());
        EXPECT_EQ(page->suspended, 1);
    }
    EXPECT_EQ(page->updateSuspendCount(), 0);
}

} // namespace
