// The page's four edit-flag indicators: made on request, hidden, in one row at the top right.
#include "addons/mainEditor/tests/support/PageFixture.h"
#include "widgets/frames/CExpress.h"

namespace {

using EditFlagIndicatorTest = PageFixture;

// Calls each accessor twice and expects the same widget both times, so an indicator is made on the
// first call and reused afterwards. The page is its parent and therefore deletes it. Each
// indicator is 9 pixels wide and the x positions step by 11, which leaves 2 pixels between
// neighbours.
TEST_F(EditFlagIndicatorTest, IndicatorsAreMadeHiddenOnceInTheirPlaces) {
    using Accessor = CExpress* (CEditor::*)();
    const struct {
        const char* what;
        Accessor accessor;
        int x;
    } cases[] = {{"voice", &CEditor::voiceEditFlag, 465},
                 {"multi", &CEditor::multiEditFlag, 476},
                 {"global", &CEditor::globalEditFlag, 487},
                 {"file", &CEditor::fileEditFlag, 498}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CExpress* made = (page.get()->*c.accessor)();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ((page.get()->*c.accessor)(), made);
        EXPECT_TRUE(made->isHidden());
        EXPECT_EQ(made->parentWidget(), page.get());
        EXPECT_EQ(made->geometry(), QRect(c.x, 2, 9, 9));
        EXPECT_EQ(made->backgroundPixmap().size(), QSize(9, 9));
    }
}

} // namespace
