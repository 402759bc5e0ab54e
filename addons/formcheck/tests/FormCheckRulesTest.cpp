// The form check's rules on small forms built here, each with the fault a rule must find and
// the same form put right. Where a rule reads what a background's caption rows name, the scan
// is built by hand: the rows of a fixture, not of the editor's table.
#include "addons/formcheck/FormCheck.h"
#include "testsupport/QtTestApplication.h"
#include "tools/artwork/CaptionTable.h"
#include "utilities/fonts/ProductFonts.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CTextSlider.h"

#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using form_check::Allowance;
using form_check::checkForm;
using form_check::checkScan;
using form_check::FormBackground;
using form_check::FormControl;
using form_check::FormScan;
using form_check::FormText;

namespace {

struct Application {
    Application() { testApplication(); }
};

class FormCheckRules : public ::testing::Test, private Application {
protected:
    FormCheckRules() {
        EXPECT_TRUE(ProductFonts::registerProductFonts());
        form.resize(300, 200);
        form.setFont(ProductFonts::pixelFont(ProductFonts::Font8));
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // A value text bound to a parameter.
    CTextSlider* value(const QRect& at, const char* address = "00kSystemParam8/kMasterVolume",
                       const char* name = "value") {
        auto* text = new CTextSlider(&form);
        text->setObjectName(QLatin1String(name));
        text->setGeometry(at);
        text->setNamedAddress(QLatin1String(address));
        text->show();
        return text;
    }
    CExpress* label(const QRect& at, const QString& text) {
        auto* l = new CExpress(&form);
        l->setObjectName(QStringLiteral("label"));
        l->setGeometry(at);
        l->setForegroundColor(Qt::white);
        l->setText(text);
        return l;
    }
    QStringList check(std::span<const Allowance> allowances = {}) {
        return checkForm(&form, {QStringLiteral("test"), 10, allowances});
    }
    QStringList check(const FormScan& scan) {
        return checkScan(scan, &form, {QStringLiteral("test"), 10, {}});
    }
    // A caption row of a background the form shows, naming its controls; left-aligned rows
    // may use the form's whole width until the check narrows them.
    FormText row(const QString& words, const QRect& at, const QStringList& names,
                 bool left = false) {
        FormText t{words,
                   at,
                   left ? QRect(QPoint(), form.size()) : at,
                   QStringLiteral("rows"),
                   &form,
                   true,
                   true,
                   names.isEmpty(),
                   names};
        t.line = 1;
        t.left = left;
        return t;
    }
    // A control of the scan: the widget at its place, known by its object name.
    FormControl control(QWidget* widget, const QString& key) {
        return {widget, widget, widget->geometry(), key, widget->objectName(), widget->objectName(),
                {},     {}};
    }
    static std::string text(const QStringList& findings) {
        return findings.join(QLatin1Char('\n')).toStdString();
    }
    static bool mentions(const QStringList& findings, const char* words) {
        return !findings.filter(QLatin1String(words)).isEmpty();
    }

    QWidget form;
};

TEST_F(FormCheckRules, AControlNeedsACaptionBesideItWithinTheDistance) {
    value({100, 100, 40, 10});
    EXPECT_TRUE(mentions(check(), "has no caption of its own within 10 px"));
    CExpress* caption = label({100, 70, 40, 9}, QStringLiteral("Level"));
    EXPECT_TRUE(mentions(check(), "has no caption")) << "21 px above is too far";
    caption->setGeometry({100, 85, 40, 9});
    EXPECT_EQ(text(check()), "");
    // Diagonally apart is not beside it.
    caption->setGeometry({50, 85, 40, 9});
    EXPECT_TRUE(mentions(check(), "has no caption"));
    // Left of it in its row (the text is centred in the label).
    caption->setGeometry({60, 100, 40, 9});
    EXPECT_EQ(text(check()), "");
    // Below it is another control's caption.
    caption->setGeometry({100, 112, 40, 9});
    EXPECT_TRUE(mentions(check(), "has no caption"));
}

// A caption row counts for the controls it names only: a knob whose own caption is missing
// does not borrow its neighbour's, and a caption over the wrong knob is found there.
TEST_F(FormCheckRules, AControlNeedsItsOwnCaptionNotItsNeighbours) {
    CTextSlider* attack = value({100, 100, 40, 10}, "00kSystemParam8/kMasterVolume", "attack");
    CTextSlider* decay = value({150, 100, 40, 10}, "00kSystemParam8/kMasterTune", "decay");
    FormScan scan;
    scan.controls = {control(attack, "attack"), control(decay, "decay")};
    scan.texts = {row(QStringLiteral("Attack"), {100, 90, 30, 7}, {QStringLiteral("attack")})};
    // The decay knob's caption is missing; the attack caption lies 33 px from it across.
    EXPECT_TRUE(mentions(check(scan), "decay (150,100 40x10) [decay] has no caption of its own"));
    EXPECT_FALSE(mentions(check(scan), "[attack]"));
    // Put right.
    scan.texts.push_back(row(QStringLiteral("Decay"), {150, 90, 25, 7}, {QStringLiteral("decay")}));
    EXPECT_EQ(text(check(scan)), "");
    // The two captions swapped: each lies over the other's knob.
    std::swap(scan.texts[0].rect, scan.texts[1].rect);
    std::swap(scan.texts[0].area, scan.texts[1].area);
    const QStringList swapped = check(scan);
    EXPECT_TRUE(mentions(swapped, "the caption \"Attack\" (captions.csv:1) of rows (150,90 25x7) "
                                  "lies beside decay"))
        << text(swapped);
    EXPECT_TRUE(mentions(swapped, "[attack] has no caption of its own within 10 px: its caption "
                                  "\"Attack\""));
}

// A caption's words are those of the control it names: two neighbours' captions swapped in
// their words, each naming the knob it stands over, are found by the other knob's parameter.
TEST_F(FormCheckRules, ACaptionWithTheWordsOfAnotherControlNearIsFound) {
    CTextSlider* attack = value({100, 100, 40, 10}, "00kSystemParam8/kMasterVolume", "attack");
    CTextSlider* decay = value({150, 100, 40, 10}, "00kSystemParam8/kMasterTune", "decay");
    FormScan scan;
    scan.controls = {control(attack, "kPartParam8/kAegAttackTime"),
                     control(decay, "kPartParam8/kAegDecayTime")};
    scan.texts = {row(QStringLiteral("Attack"), {100, 90, 30, 7}, {QStringLiteral("attack")}),
                  row(QStringLiteral("Decay"), {150, 90, 25, 7}, {QStringLiteral("decay")})};
    EXPECT_EQ(text(check(scan)), "");
    std::swap(scan.texts[0].text, scan.texts[1].text);
    const QStringList swapped = check(scan);
    EXPECT_TRUE(mentions(swapped, "the caption \"Decay\" (captions.csv:1) of rows (100,90 30x7) "
                                  "names attack, but its words are those of decay"))
        << text(swapped);
    EXPECT_TRUE(mentions(swapped, "the caption \"Attack\" (captions.csv:1) of rows (150,90 25x7) "
                                  "names decay, but its words are those of attack"));
    // Words of neither knob, or shortened past recognition, are left to the reader.
    scan.texts[0].text = QStringLiteral("Atk");
    scan.texts[1].text = QStringLiteral("Dcy");
    EXPECT_EQ(text(check(scan)), "");
}

// A grid's row caption names the controls of its row: reached from it control by control. A
// row whose caption names other controls (an uncaptioned row between captioned columns) has
// no caption, whatever lies along it.
TEST_F(FormCheckRules, AGridRowIsCaptionedByTheCaptionThatNamesItsControls) {
    CTextSlider* low1 = value({100, 100, 40, 10}, "00kSystemParam8/kMasterVolume", "low1");
    CTextSlider* high1 = value({150, 100, 40, 10}, "00kSystemParam8/kMasterTune", "high1");
    CTextSlider* low2 = value({100, 120, 40, 10}, "00kSystemParam8/kNoteShift", "low2");
    CTextSlider* high2 = value({150, 120, 40, 10}, "00kSystemParam8/kDeviceNumber", "high2");
    FormScan scan;
    scan.controls = {control(low1, "low1"), control(high1, "high1"), control(low2, "low2"),
                     control(high2, "high2")};
    scan.texts = {row(QStringLiteral("Freq"), {60, 101, 20, 7},
                      {QStringLiteral("low1"), QStringLiteral("high1")}),
                  // Left along the second row, the caption of a control further left.
                  row(QStringLiteral("Mode"), {60, 121, 20, 7}, {QStringLiteral("mode")}),
                  row(QStringLiteral("Low"), {100, 90, 15, 7}, {QStringLiteral("low1")}),
                  row(QStringLiteral("High"), {150, 90, 20, 7}, {QStringLiteral("high1")})};
    const QStringList uncaptioned = check(scan);
    EXPECT_TRUE(mentions(uncaptioned, "[low2] has no caption of its own"));
    EXPECT_TRUE(mentions(uncaptioned, "[high2] has no caption of its own"));
    EXPECT_FALSE(mentions(uncaptioned, "[high1]")) << "reached along the Freq row";
    // Its own row caption, naming both cells.
    scan.texts[1] = row(QStringLiteral("Gain"), {60, 121, 20, 7},
                        {QStringLiteral("low2"), QStringLiteral("high2")});
    EXPECT_EQ(text(check(scan)), "");
    // Too far from the row caption and the cell before it, the cell is no longer in the row.
    scan.controls[3].rect.moveLeft(230);
    EXPECT_TRUE(mentions(check(scan), "[high2] has no caption of its own"));
}

// A left caption may use its row up to the next caption or control: running into it is cut
// off, though the background it is drawn on is wide enough.
TEST_F(FormCheckRules, ALeftCaptionRunningIntoTheNextControlIsFound) {
    CTextSlider* depth = value({10, 96, 40, 10}, "00kSystemParam8/kMasterVolume", "depth");
    FormScan scan;
    scan.controls = {control(depth, "depth")};
    // Its own control below it; the next one on its row starts at 60 (the row's box starts at
    // the background's left).
    scan.texts = {
        row(QStringLiteral("Velocity Depth"), {10, 86, 70, 7}, {QStringLiteral("depth")}, true)};
    CTextSlider* offset = value({60, 84, 40, 10}, "00kSystemParam8/kMasterTune", "offset");
    scan.controls.push_back(control(offset, "offset"));
    scan.texts.push_back(
        row(QStringLiteral("Offset"), {60, 74, 30, 7}, {QStringLiteral("offset")}));
    EXPECT_TRUE(mentions(check(scan), "\"Velocity Depth\" of rows is 70 wide in 60 (0,0 60x200)"))
        << text(check(scan));
    scan.texts[0].text = QStringLiteral("Depth");
    scan.texts[0].rect.setWidth(25);
    EXPECT_EQ(text(check(scan)), "");
}

// Two rows of one background meet: each is checked against the other like any two texts.
TEST_F(FormCheckRules, TwoCaptionsOfOneBackgroundOverlapping) {
    CTextSlider* a = value({10, 50, 40, 10}, "00kSystemParam8/kMasterVolume", "a");
    CTextSlider* b = value({40, 50, 40, 10}, "00kSystemParam8/kMasterTune", "b");
    FormScan scan;
    scan.controls = {control(a, "a"), control(b, "b")};
    scan.texts = {row(QStringLiteral("Attack"), {10, 40, 30, 7}, {QStringLiteral("a")}),
                  row(QStringLiteral("Decay"), {36, 40, 25, 7}, {QStringLiteral("b")})};
    EXPECT_TRUE(mentions(check(scan), "\"Attack\" (captions.csv:1) of rows (10,40 30x7) overlaps "
                                      "\"Decay\" (captions.csv:1) of rows (36,40 25x7)"));
    scan.texts[1].rect.moveLeft(44);
    scan.texts[1].area.moveLeft(44);
    b->move(44, 50);
    scan.controls[1].rect.moveLeft(44);
    EXPECT_EQ(text(check(scan)), "");
}

// A widget whose background no image of the table has: its captions are unknown, so the form
// cannot be checked.
TEST_F(FormCheckRules, AnUnknownBackgroundIsFound) {
    auto* panel = new CBgFrame(&form);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setGeometry(0, 0, 60, 30);
    QPixmap unknown(60, 30);
    unknown.fill(QColor(12, 34, 56));
    panel->setBackgroundPixmap(unknown);
    panel->show();
    EXPECT_TRUE(mentions(check(), "panel shows a background of 60x30 that no image of the table "
                                  "has: its captions are unknown"));
    panel->setBackgroundPixmap(QPixmap(QStringLiteral(":/img/editor/kolq_bak_multi_name.png")));
    EXPECT_FALSE(mentions(check(), "no image of the table"));
}

// A box the background draws is kept whole: a widget across its border, a text across a
// field's edge, a heading below its frame's own heading and a frame holding nothing are found.
TEST_F(FormCheckRules, WhatABackgroundDrawsIsKeptWhole) {
    auto* field = new CVPopup(&form);
    field->setObjectName(QStringLiteral("field"));
    field->setGeometry(20, 44, 60, 12);
    field->setSelectRect(QRect(0, 0, 60, 12));
    field->setBackgroundColor(Qt::black);
    field->show();
    FormScan scan;
    scan.controls = {control(field, "field")};
    FormBackground b{QStringLiteral("panel"), QRect(0, 0, 300, 200), &form, &form, {}, {}};
    using Outline = Artwork::PanelOutline;
    b.outlines = {{Outline::Frame, QRect(10, 30, 120, 60), QRect(10, 30, 120, 60)},
                  {Outline::Frame, QRect(150, 30, 100, 60), QRect(150, 30, 100, 60)}};
    scan.backgrounds = {b};
    scan.texts = {row(QStringLiteral("GROUP"), {14, 33, 30, 8}, {}),
                  row(QStringLiteral("Level"), {20, 27, 25, 7}, {QStringLiteral("field")})};
    QStringList findings = check(scan);
    EXPECT_TRUE(mentions(findings, "\"Level\" (captions.csv:1) of rows (20,27 25x7) lies across "
                                   "the border of the frame (10,30 120x60)"))
        << text(findings);
    EXPECT_TRUE(mentions(findings, "the frame (150,30 100x60) of panel holds nothing"));
    // A second heading in the first frame, below its own.
    scan.texts[1].rect.moveTopLeft({50, 34});
    scan.texts[1].area = scan.texts[1].rect;
    scan.texts.push_back(row(QStringLiteral("OTHER"), {14, 70, 30, 8}, {}));
    findings = check(scan);
    EXPECT_FALSE(mentions(findings, "\"Level\"")) << text(findings);
    EXPECT_TRUE(mentions(findings, "the heading \"OTHER\" (captions.csv:1) of rows (14,70 30x8) "
                                   "lies inside the frame (10,30 120x60) of \"GROUP\""));
    // The field moved across the frame's left border.
    field->move(5, 44);
    scan.controls[0].rect = field->geometry();
    scan.texts[1].rect.moveLeft(5);
    scan.texts[1].area = scan.texts[1].rect;
    EXPECT_TRUE(mentions(check(scan), "field (5,44 60x12) lies across the border of the frame"))
        << text(check(scan));
}

// A frame's line shows: a widget filled over a stretch of it, the same on both its sides (a
// panel laid over the line between two frames), leaves no edge, and the groups read as one.
TEST_F(FormCheckRules, AFrameLineHiddenUnderAWidgetIsFound) {
    const QPixmap cell(QStringLiteral(":/img/editor/kolq_bak_efc_detail_cell.png"));
    ASSERT_FALSE(cell.isNull());
    auto* page = new CBgFrame(&form);
    page->setGeometry(20, 20, cell.width(), cell.height());
    page->setBackgroundPixmap(cell);
    page->show();
    auto* cover = new QWidget(&form);
    cover->setObjectName(QStringLiteral("cover"));
    cover->setAutoFillBackground(true);
    QPalette palette = cover->palette();
    palette.setColor(QPalette::Window, QColor(51, 51, 51));
    cover->setPalette(palette);
    cover->setGeometry(40, 18, 40, 5);
    cover->show();
    EXPECT_TRUE(mentions(check(), "the line of the frame (20,20 93x46) of "
                                  ":/img/editor/kolq_bak_efc_detail_cell.png is hidden at (40,20) "
                                  "under cover"))
        << text(check());
    // A block over the line that shows its own edge against what lies outside.
    cover->setGeometry(40, 20, 40, 5);
    EXPECT_FALSE(mentions(check(), "is hidden")) << text(check());
    // Inside the frame, clear of its line.
    cover->setGeometry(40, 24, 40, 5);
    EXPECT_FALSE(mentions(check(), "is hidden")) << text(check());
}

// A popup's name shortened with its trim mark is cut to fit: the field is too narrow for it.
TEST_F(FormCheckRules, ANameCutToFitItsFieldIsFound) {
    auto* popup = new CVPopup(&form);
    popup->setObjectName(QStringLiteral("destination"));
    popup->setGeometry(100, 100, 60, 15);
    popup->setSelectRect(QRect(0, 0, 60, 15));
    popup->setBackgroundColor(Qt::black);
    popup->setTrim(true);
    popup->setTrimLabel(QStringLiteral("..."));
    popup->setProperty("trimLabel", QStringLiteral("..."));
    popup->setLabels(QStringLiteral("Expression Controller"));
    popup->show();
    label({100, 88, 60, 9}, QStringLiteral("Source"));
    EXPECT_TRUE(mentions(check(), "of destination is cut to fit its field")) << text(check());
    popup->setGeometry(100, 100, 200, 15);
    popup->setSelectRect(QRect(0, 0, 200, 15));
    popup->setLabels(QStringLiteral("Expression Controller"));
    EXPECT_FALSE(mentions(check(), "cut to fit"));
}

// The copies of one control in a column of strips share the caption over the first; a copy
// shown apart from them (the same value elsewhere on the page) needs a caption of its own.
TEST_F(FormCheckRules, ControlsOfOneParameterShareOneCaptionWhateverTheirChannel) {
    value({100, 100, 40, 10}, "FEkMultiPartParam8/kVolume");
    value({100, 112, 40, 10}, "02kMultiPartParam8/kVolume");
    CTextSlider* apart = value({100, 124, 40, 10}, "03kMultiPartParam8/kVolume");
    label({100, 88, 40, 9}, QStringLiteral("Volume"));
    EXPECT_EQ(text(check()), "");
    apart->move(200, 160);
    EXPECT_TRUE(mentions(check(), "value (200,160 40x10) [kMultiPartParam8/kVolume] has no "
                                  "caption of its own within 10 px: its caption \"Volume\""));
}

TEST_F(FormCheckRules, OverlappingTextsCutOffTextsAndDoubledCaptionsAreFound) {
    label({10, 10, 30, 9}, QStringLiteral("Cutoff frequency"));
    EXPECT_TRUE(mentions(check(), "is 80 wide in 30"));
    label({10, 30, 60, 9}, QStringLiteral("Gain"));
    label({30, 32, 60, 9}, QStringLiteral("Drive"));
    EXPECT_TRUE(mentions(check(), "overlaps \"Drive\""));
    label({200, 10, 60, 9}, QStringLiteral("Gain"));
    label({203, 12, 60, 9}, QStringLiteral("gain"));
    EXPECT_TRUE(mentions(check(), "\"Gain\" is drawn twice"));
}

TEST_F(FormCheckRules, AChildOutsideItsParentIsFoundUnlessTheDesignPlacesItSo) {
    auto* child = new QWidget(&form);
    child->setObjectName(QStringLiteral("strip"));
    child->setGeometry(280, 10, 40, 10);
    child->show();
    EXPECT_TRUE(mentions(check(), "strip (280,10 40x10) lies outside its parent"));
    const Allowance allowed[] = {{"test", "strip", "outside", "placed over the edge"}};
    EXPECT_EQ(text(check(allowed)), "");
}

// The background's captions come from the caption table: the page's picture is known by its
// pixels, and its "Name" caption captions the name field it names, beside it.
TEST_F(FormCheckRules, ABackgroundCarriesTheCaptionsOfItsTableRow) {
    auto* page = new CBgFrame(&form);
    page->setGeometry(0, 0, 515, 540);
    page->setBackgroundPixmap(QPixmap(QStringLiteral(":/img/editor/kolq_bak_multi_name.png")));
    form.resize(515, 540);
    page->show();
    const Artwork::Caption* name = nullptr;
    for (const Artwork::Caption* c :
         Artwork::captionsOf(QStringLiteral(":/img/editor/kolq_bak_multi_name.png")))
        if (c->text == QLatin1String("Name"))
            name = c;
    ASSERT_NE(name, nullptr);
    ASSERT_EQ(name->controls.size(), 1);
    const QRect at = name->textRect();
    auto* field = new CVPopup(page);
    field->setObjectName(name->controls.front());
    field->setGeometry(at.right() + 5, at.top() - 3, 206, 15);
    field->setSelectRect(QRect(0, 0, 206, 15));
    field->setBackgroundColor(Qt::black);
    field->show();
    EXPECT_EQ(text(check()), "");
    field->move(at.right() + 5, 300);
    EXPECT_TRUE(mentions(check(), "has no caption of its own"));
    // A caption under a control cannot be read, where the control paints.
    field->move(at.topLeft());
    field->updateErasePixmap();
    EXPECT_TRUE(
        mentions(check(), ("lies under CBgFrame/" + name->controls.front().toStdString()).c_str()));
}

} // namespace
