// The captions left of a column of fields start at one left edge or end at one right edge: a
// caption a few pixels off its column's line is found; a caption beyond a frame's line starts a
// column of its own.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class ColumnCaptionsAligned : public RuleForm {
protected:
    // Three fields at x 100 one under another, each with its caption left of it, set from x 50.
    FormScan column() {
        FormScan scan;
        const char* words[] = {"Depth", "Rate", "Delay Time"};
        for (int i = 0; i < 3; ++i) {
            const QString name = QStringLiteral("field%1").arg(i);
            CVPopup* field = popup({100, 40 + 16 * i, 40, 12}, qPrintable(name));
            scan.controls.push_back(control(field, name));
            FormText caption = row(QLatin1String(words[i]), {50, 42 + 16 * i, 45, 7}, {name}, true);
            caption.heading = false;
            scan.texts.push_back(caption);
        }
        return scan;
    }
};

TEST_F(ColumnCaptionsAligned, ACaptionOffItsColumnsEdge) {
    FormScan scan = column();
    EXPECT_EQ(text(check("left", scan)), "");
    scan.texts[1].rect.moveLeft(53);
    const QStringList off = check("left", scan);
    EXPECT_TRUE(mentions(off, "the caption \"Rate\" (captions.csv:1) of rows")) << text(off);
    EXPECT_TRUE(mentions(off, "starts 3 px right of the caption \"Depth\"")) << text(off);
    // A frame's line between the first two: "Rate" heads a column of its own with the third.
    scan.texts[2].rect.moveLeft(53);
    scan.backgrounds = {background({{Outline::Frame, {0, 53, 200, 100}, {0, 53, 200, 100}}})};
    EXPECT_EQ(text(check("left", scan)), "");
}

TEST_F(ColumnCaptionsAligned, CaptionsEndingAtOneEdgeBesideTheirFields) {
    FormScan scan = column();
    // Each ends 4 px left of its field, where its ink ends when set from x 50.
    for (FormText& t : scan.texts) {
        t.left = false;
        const int width = QFontMetrics(t.font).horizontalAdvance(t.text);
        t.rect = QRect(96 - width, t.rect.top(), width, 7);
        t.area = t.rect;
    }
    EXPECT_EQ(text(check("left", scan)), "");
}

} // namespace
