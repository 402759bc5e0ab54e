// The form check's rules on small forms built here, each with the fault a rule must find and
// the same form put right.
#include "addons/formcheck/FormCheck.h"
#include "testsupport/QtTestApplication.h"
#include "tools/artwork/CaptionTable.h"
#include "utilities/fonts/ProductFonts.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CTextSlider.h"

#include <QTest>

#include <gtest/gtest.h>

using form_check::Allowance;
using form_check::checkForm;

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
    CTextSlider* value(const QRect& at, const char* address = "00kSystemParam8/kMasterVolume") {
        auto* text = new CTextSlider(&form);
        text->setObjectName(QStringLiteral("value"));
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
    EXPECT_TRUE(mentions(check(), "has no caption within 10 px"));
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

// In a grid a control reads its row's caption on the left and its column's above, across the
// controls between; either alone is not enough.
TEST_F(FormCheckRules, AGridCellReadsItsRowAndColumnCaptions) {
    value({100, 100, 40, 10}, "00kSystemParam8/kMasterVolume");
    value({150, 100, 40, 10}, "00kSystemParam8/kMasterTune");
    value({100, 120, 40, 10}, "00kSystemParam8/kNoteShift");
    CTextSlider* cell = value({150, 120, 40, 10}, "00kSystemParam8/kDeviceNumber");
    label({100, 88, 40, 9}, QStringLiteral("Low"));
    label({150, 88, 40, 9}, QStringLiteral("High"));
    label({60, 100, 40, 9}, QStringLiteral("Freq"));
    EXPECT_TRUE(mentions(check(), "kNoteShift] has no caption"));
    EXPECT_TRUE(mentions(check(), "kDeviceNumber] has no caption"));
    label({60, 120, 40, 9}, QStringLiteral("Gain"));
    EXPECT_EQ(text(check()), "");
    // Too far from the row above, the cell is no longer in the column.
    cell->move(150, 160);
    EXPECT_TRUE(mentions(check(), "kDeviceNumber] has no caption"));
}

TEST_F(FormCheckRules, ControlsOfOneParameterShareOneCaptionWhateverTheirChannel) {
    value({100, 100, 40, 10}, "FEkMultiPartParam8/kVolume");
    value({100, 160, 40, 10}, "03kMultiPartParam8/kVolume");
    label({100, 88, 40, 9}, QStringLiteral("Volume"));
    EXPECT_EQ(text(check()), "");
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
// pixels, and its "Name" caption captions the name field beside it.
TEST_F(FormCheckRules, ABackgroundCarriesTheCaptionsOfItsTableRow) {
    auto* page = new CBgFrame(&form);
    page->setGeometry(0, 0, 515, 540);
    page->setBackgroundPixmap(QPixmap(QStringLiteral(":/img/editor/kolq_bak_multi_name.png")));
    form.resize(515, 540);
    page->show();
    const QRect name = [] {
        for (const Artwork::Caption* c :
             Artwork::captionsOf(QStringLiteral(":/img/editor/kolq_bak_multi_name.png")))
            if (c->text == QLatin1String("Name"))
                return c->textRect();
        return QRect();
    }();
    ASSERT_FALSE(name.isNull());
    auto* field = new CVPopup(page);
    field->setObjectName(QStringLiteral("nameField"));
    field->setGeometry(name.right() + 5, name.top() - 3, 206, 15);
    field->setSelectRect(QRect(0, 0, 206, 15));
    field->setBackgroundColor(Qt::black);
    field->show();
    EXPECT_EQ(text(check()), "");
    field->move(name.right() + 5, 300);
    EXPECT_TRUE(mentions(check(), "[popup:nameField] has no caption"));
    // A caption under a control cannot be read, where the control paints.
    field->move(name.topLeft());
    field->updateErasePixmap();
    EXPECT_TRUE(mentions(check(), "the caption \"Name\" of :/img/editor/kolq_bak_multi_name.png"));
}

} // namespace
