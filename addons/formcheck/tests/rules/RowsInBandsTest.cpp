// Each row of controls lies in its background's band: a row stepping further than the bands
// slips out of its band.
#include "addons/formcheck/tests/rules/RuleForm.h"
#include "tools/artwork/PanelScript.h"

namespace {

using namespace rule_test;

class RowsInBands : public RuleForm {};

TEST_F(RowsInBands, ARowOfControlsOutOfItsBand) {
    std::vector<Outline> bands;
    for (int i = 0; i < 3; ++i) {
        const QRect band(0, 40 + 20 * i, 200, 20);
        bands.push_back({Outline::Band, band, QRect(band.left(), band.bottom(), band.width(), 1)});
    }
    FormScan scan;
    scan.backgrounds = {background(bands)};
    std::vector<CVPopup*> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(popup({10, 41 + 20 * i, 60, 16}, "mode"));
        scan.controls.push_back(control(rows.back(), "mode"));
    }
    EXPECT_EQ(text(check("band", scan)), "");
    // The second row 5 px down.
    rows[1]->move(10, 66);
    scan.controls[1].rect = rows[1]->geometry();
    EXPECT_TRUE(mentions(check("band", scan), "mode (10,66 60x16) stands 3 px out of the band "
                                              "(0,60 200x20) of panel it lies in"))
        << text(check("band", scan));
    // Taller than a band: no row of the table.
    scan.controls[1].rect.setHeight(30);
    EXPECT_EQ(text(check("band", scan)), "");
}

// The bands are the rows a background's panel script draws: each band its area, its edge the
// darker line along its bottom.
TEST_F(RowsInBands, TheBandsAreTheRowsThePanelScriptDraws) {
    std::vector<QRect> areas;
    for (const Outline& o :
         Artwork::panelOutlines(QStringLiteral("fill ground;rows 30 42 479 57 3 57")))
        if (o.kind == Outline::Band) {
            areas.push_back(o.area);
            EXPECT_EQ(o.edge, QRect(o.area.left(), o.area.bottom(), o.area.width(), 1));
        }
    EXPECT_EQ(areas,
              (std::vector<QRect>{{30, 42, 479, 57}, {30, 99, 479, 57}, {30, 156, 479, 57}}));
}

} // namespace
