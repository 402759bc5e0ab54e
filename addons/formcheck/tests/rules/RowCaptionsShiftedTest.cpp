// A row of captions is judged as a row: one slid sideways off its knobs by one amount, or
// standing higher over its knobs than the page's other rows, is found; a row centred over its
// knobs, or set from their left edges, is not.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class RowCaptionsShifted : public RuleForm {
protected:
    static QFont font7() { return ProductFonts::pixelFont(ProductFonts::Font7Reg); }
    // Three rows of three 30 px knobs, at y 40, 100 and 160, each with a caption centred
    // 2 px over it.
    FormScan knobs() {
        FormScan scan;
        const char* words[] = {"Rate", "Wave", "Gain", "Time", "Mode",
                               "Fine", "Sync", "Fade", "Key"};
        for (int i = 0; i < 9; ++i) {
            const QString name = QStringLiteral("knob%1").arg(i);
            const QRect at(40 + 60 * (i % 3), 40 + 60 * (i / 3), 30, 30);
            CTextSlider* knob = value(at, "00kSystemParam8/kMasterVolume", qPrintable(name));
            scan.controls.push_back(control(knob, name));
            const QString word = QLatin1String(words[i]);
            const int width = QFontMetrics(font7()).horizontalAdvance(word);
            FormText caption =
                row(word, {at.left() + (30 - width) / 2, at.top() - 9, width, 7}, {name});
            caption.heading = false;
            scan.texts.push_back(caption);
        }
        return scan;
    }
};

TEST_F(RowCaptionsShifted, ARowSlidOffItsKnobsByOneAmount) {
    struct Case {
        const char* what;
        QPoint by; // how far the first row's captions move
        const char* found;
    } cases[] = {
        {"centred", {0, 0}, nullptr},
        {"slid right", {6, 0}, "px right of their controls' centres"},
        {"slid left", {-8, 0}, "px left of their controls'"},
        {"a line higher",
         {0, -4},
         "all stand 7 px over their controls, the other rows of rows 3 px over"},
    };
    for (const Case& k : cases) {
        FormScan scan = knobs();
        for (int i = 0; i < 3; ++i)
            scan.texts[size_t(i)].rect.translate(k.by);
        const QStringList found = check("shifted", scan);
        if (!k.found)
            EXPECT_EQ(text(found), "") << k.what;
        else
            EXPECT_TRUE(mentions(found, k.found)) << k.what << "\n" << text(found);
    }
}

TEST_F(RowCaptionsShifted, ARowSetFromItsKnobsLeftEdges) {
    FormScan scan = knobs();
    // One short word set from each knob's left edge.
    for (size_t i = 0; i < scan.texts.size(); ++i) {
        scan.texts[i].text = QStringLiteral("Lv");
        scan.texts[i].rect.moveLeft(scan.controls[i].rect.left());
    }
    EXPECT_EQ(text(check("shifted", scan)), "");
    for (int i = 0; i < 3; ++i)
        scan.texts[size_t(i)].rect.translate(3, 0);
    EXPECT_TRUE(mentions(check("shifted", scan), "right of their controls' left edges"))
        << text(check("shifted", scan));
}

} // namespace
