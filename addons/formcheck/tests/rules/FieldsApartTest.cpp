// A value field keeps a pixel of ground from another field and from a fader's track.
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/tests/rules/RuleForm.h"
#include "widgets/common/ValueField.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/sliders/CFader.h"

namespace {

using namespace rule_test;

class FieldsApart : public RuleForm {
protected:
    // A value as the editor's forms show one: orange on its own black field.
    CTextSlider* field(const QRect& at, const char* address, const char* name) {
        auto* text = new CTextSlider(&form);
        text->setObjectName(QLatin1String(name));
        text->setForegroundColor(ValueField::kValueColour);
        text->setGeometry(at);
        text->setNamedAddress(QLatin1String(address));
        text->show();
        return text;
    }
    // A level fader as the mixers' strips have it: its track a pixel inside its box.
    CFader* fader(const QRect& at) {
        auto* f = new CFader(&form);
        f->setObjectName(QStringLiteral("fader"));
        f->setOrientation(Qt::Horizontal);
        f->setStripPixmap(QPixmap(QStringLiteral(":/img/common/kolq_sld_level_all.png")));
        f->setKnobSlider(QRect(0, 0, 9, 9));
        f->setEntireSliderSize(QRect(1, 3, 52, 9));
        f->setGeometry(at);
        f->setNamedAddress(QStringLiteral("00kSystemParam8/kMasterVolume"));
        f->show();
        return f;
    }
};

// Two fields of a row of per-element values, the second placed at the step given after the
// first (27 wide): at a step of 26 they overlap and run into one black band, at 27 they meet
// with no ground between, from 28 on a pixel of ground parts them; the same down a column.
TEST_F(FieldsApart, TwoValueFieldsInARowOrAColumn) {
    const struct {
        QPoint second;
        bool found;
    } cases[] = {
        {{126, 100}, true}, {{127, 100}, true}, {{128, 100}, false}, {{129, 100}, false},
        {{100, 109}, true}, {{100, 110}, true}, {{100, 111}, false},
    };
    for (const auto& k : cases) {
        CTextSlider* a =
            field({100, 100, 27, 10}, "FE00kVoiceElementParam8/kCommonLfoPhaseOffset", "offset1");
        CTextSlider* b = field({k.second, QSize(27, 10)},
                               "FE01kVoiceElementParam8/kCommonLfoPhaseOffset", "offset2");
        const QStringList found = check("touch");
        EXPECT_EQ(mentions(found, "the value field offset"), k.found)
            << k.second.x() << "," << k.second.y() << ": " << text(found);
        delete a;
        delete b;
    }
}

// The level value right of its fader: over the fader's box's end it covers the track's last
// pixels, from the box's right edge on the box's own last column of ground parts them.
TEST_F(FieldsApart, ALevelValueBesideItsFader) {
    fader({100, 100, 54, 15});
    CTextSlider* level = field({151, 104, 25, 10}, "00kSystemParam8/kMasterVolume", "level");
    EXPECT_TRUE(mentions(check("touch"), "the value field level (151,104 25x10) meets fader "
                                         "(100,100 54x15)"))
        << text(check("touch"));
    level->move(154, 104);
    EXPECT_EQ(text(check("touch")), "");
}

// A knob is a picture of its own, not a band: its value's field may come up to the knob's edge
// (the editor's pages stand each value two pixels into its knob's box).
TEST_F(FieldsApart, AKnobBesideItsValuesField) {
    auto* knob = new CPopupDial(&form);
    knob->setObjectName(QStringLiteral("knob"));
    knob->setCombinedImage(QPixmap(QStringLiteral(":/img/common/kolq_knb_s_left.png")));
    knob->setnSubImages(121);
    knob->setGeometry(100, 100, 23, 23);
    knob->setNamedAddress(QStringLiteral("FEkVoiceCommonParam8/kLfoPhase"));
    knob->show();
    field({121, 101, 34, 10}, "FEkVoiceCommonParam8/kLfoPhase", "phase");
    ASSERT_TRUE(form_check::paintedIn(form_check::ownPainting(knob), QRect(20, 1, 3, 11)))
        << "the knob paints where the field meets it";
    EXPECT_EQ(text(check("touch")), "");
}

} // namespace
