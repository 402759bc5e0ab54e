// What the scan reads of a form: its backgrounds by their pixels, with the captions of their
// table rows; a background no image of the table has; each lamp of a row of buttons as a control.
#include "addons/formcheck/rules/TextInk.h"
#include "addons/formcheck/tests/rules/RuleForm.h"
#include "tools/artwork/CaptionTable.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/plural/CPluralButtons.h"

namespace {

using namespace rule_test;

class Scan : public RuleForm {};

TEST_F(Scan, AnUnknownBackgroundIsFound) {
    auto* panel = new CBgFrame(&form);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setGeometry(0, 0, 60, 30);
    QPixmap unknown(60, 30);
    unknown.fill(QColor(12, 34, 56));
    panel->setBackgroundPixmap(unknown);
    panel->show();
    EXPECT_TRUE(mentions(checkAll(), "panel shows a background of 60x30 that no image of the "
                                     "table has: its captions are unknown"));
    panel->setBackgroundPixmap(QPixmap(QStringLiteral(":/img/editor/kolq_bak_multi_name.png")));
    EXPECT_FALSE(mentions(checkAll(), "no image of the table"));
}

// The page's picture is known by its pixels, and its "Name" caption captions the name field it
// names, beside it.
TEST_F(Scan, ABackgroundCarriesTheCaptionsOfItsTableRow) {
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
    EXPECT_EQ(text(check("caption")), "");
    field->move(at.right() + 5, 300);
    EXPECT_TRUE(mentions(check("caption"), "has no caption of its own"));
}

// The insertion column's title is two rows at one place: the caption of the current part's
// switch while its frame shows, the column's heading while the frame is hidden. The label a
// page shows there takes the names of the row that shows now.
TEST_F(Scan, ALabelTakesTheRowThatShowsAtItsPlace) {
    const QString image = QStringLiteral(":/img/editor/kolq_bak_insoff_efc_par_com.png");
    std::vector<const Artwork::Caption*> titles;
    for (const Artwork::Caption* c : Artwork::captionsOf(image, true))
        if (c->text == QLatin1String("INSERTION"))
            titles.push_back(c);
    ASSERT_EQ(titles.size(), 2u);
    auto* page = new CBgFrame(&form);
    page->setGeometry(0, 0, 139, 221);
    page->setBackgroundPixmap(QPixmap(image));
    auto* frame = new QWidget(page);
    frame->setObjectName(QStringLiteral("insertionEffectSwFrame"));
    frame->setGeometry(0, 0, 139, 221);
    auto* sw = new CTextSlider(frame);
    sw->setObjectName(QStringLiteral("insertionEffectSwCurrent"));
    sw->setGeometry(64, 3, 28, 11);
    sw->setNamedAddress(QStringLiteral("00kMultiPartParam8/kInsertionSwitch"));
    sw->setForegroundColor(Qt::white);
    // The labels as the page lays them: the switch's caption on its frame, the heading on the
    // page.
    std::vector<CExpress*> labels;
    for (const Artwork::Caption* c : titles) {
        const bool heading = c->controls.isEmpty();
        auto* label = new CExpress(heading ? page : frame);
        label->setObjectName(QStringLiteral("caption"));
        label->setFont(c->font());
        label->setForegroundColor(Qt::white);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(
            QRect(c->area.topLeft(), QSize(QFontMetrics(c->font()).horizontalAdvance(c->text),
                                           QFontMetrics(c->font()).height())));
        label->setText(c->text);
        labels.push_back(label);
    }
    page->show();
    for (const bool multi : {true, false}) {
        frame->setVisible(multi);
        for (size_t i = 0; i < titles.size(); ++i)
            labels[i]->setVisible(titles[i]->controls.isEmpty() != multi);
        const QStringList found = checkAll();
        EXPECT_FALSE(mentions(found, "INSERTION")) << multi << text(found);
        EXPECT_FALSE(mentions(found, "insertionEffectSwCurrent")) << multi << text(found);
    }
}

// A column of lamps, one per element: each lamp a control of its own at its place.
TEST_F(Scan, EachLampOfARowOfButtonsIsAControl) {
    auto* lamps = new CPluralButtons(&form);
    lamps->setObjectName(QStringLiteral("lamps"));
    lamps->setGeometry(10, 10, 15, 120);
    lamps->setButtonImage(QPixmap(QStringLiteral(":/img/editor/kolq_nsw_efc_element.png")));
    lamps->setButtonCount(3);
    lamps->setSubImages(2);
    lamps->setStartButtonPoint({3, 3});
    lamps->setVertical(true);
    lamps->setButtonInterval(40);
    lamps->setNamedAddress(QStringLiteral("FE00kVoiceElementParam8/kElementAssign;"
                                          "FE01kVoiceElementParam8/kElementAssign;"
                                          "FE02kVoiceElementParam8/kElementAssign"));
    lamps->show();
    const FormScan scan = form_check::scanForm(&form);
    ASSERT_EQ(scan.controls.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const FormControl& lamp = scan.controls[i];
        EXPECT_EQ(lamp.owner, QStringLiteral("lamps[%1]").arg(i + 1));
        EXPECT_EQ(lamp.rect, lamps->buttonRect(i).translated(10, 10));
        EXPECT_EQ(lamp.key, QStringLiteral("kVoiceElementParam8/kElementAssign"));
    }
    EXPECT_NE(scan.controls[0].rect, scan.controls[2].rect);
}

// A label's text lies where the label draws it, though a label of odd height centres it between
// two pixels: the ink the check reads is the ink the form shows.
TEST_F(Scan, ALabelsInkIsWhereTheLabelDrawsIt) {
    form.resize(300, 540);
    auto* holder = new QWidget(&form);
    holder->setGeometry(0, 0, 300, 540);
    holder->show();
    for (const QString& family : {ProductFonts::Font7Reg, ProductFonts::Font8})
        for (int top = 40; top < 500; top += 37)
            for (int height = 8; height <= 9; ++height) {
                auto* caption = new CExpress(holder);
                caption->setGeometry({40, top, 60, height});
                caption->setForegroundColor(Qt::white);
                caption->setFont(ProductFonts::pixelFont(family));
                caption->setText(QStringLiteral("1 Step"));
                const FormScan scan = form_check::scanForm(&form);
                ASSERT_EQ(scan.texts.size(), 1u);
                const QImage shown = form.grab().toImage().convertToFormat(QImage::Format_ARGB32);
                QRect drawn;
                for (int y = top - 5; y < top + height + 5; ++y)
                    for (int x = 40; x < 100; ++x)
                        if (shown.pixel(x, y) == qRgb(255, 255, 255))
                            drawn |= QRect(x, y, 1, 1);
                EXPECT_EQ(form_check::inkOf(scan.texts[0]).bounds, drawn)
                    << family.toStdString() << " at " << top << " in " << height;
                delete caption;
            }
}

} // namespace
