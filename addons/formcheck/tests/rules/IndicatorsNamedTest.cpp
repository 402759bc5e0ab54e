// A lamp tells what it shows: a row of lamps with no word beside it is found; a caption beside
// the row, or beside one lamp, names it; a lamp whose picture carries its own letter needs none.
#include "addons/formcheck/tests/rules/RuleForm.h"

#include <QPixmap>

namespace {

using namespace rule_test;

class IndicatorsNamed : public RuleForm {
protected:
    // A lamp of the picture at the place, as the pages lay their lamps: a label showing it.
    CExpress* lamp(const QPoint& at, const char* image) {
        const QPixmap picture{QLatin1String(image)};
        EXPECT_FALSE(picture.isNull()) << image;
        auto* l = new CExpress(&form);
        l->setObjectName(QStringLiteral("lamp"));
        l->setGeometry(QRect(at, picture.size()));
        l->setBackgroundPixmap(picture);
        return l;
    }
};

TEST_F(IndicatorsNamed, ARowOfLampsWithNoWordIsFound) {
    for (int i = 0; i < 3; ++i)
        lamp({100 + 11 * i, 50}, ":/img/mixer/kolq_led_midi.png");
    const QStringList bare = check("named");
    EXPECT_EQ(bare.size(), 3) << text(bare);
    EXPECT_TRUE(mentions(bare, "has no caption beside it, no letter of its own and no caption "
                               "naming its row (100,50 27x5)"))
        << text(bare);
    // A caption left of the row names all three.
    label({70, 48, 24, 8}, QStringLiteral("MIDI"));
    EXPECT_EQ(text(check("named")), "");
}

TEST_F(IndicatorsNamed, ALampWithItsOwnLetterOrACaptionFarAway) {
    lamp({100, 50}, ":/img/editor/kolq_led_editflag_v_l.png");
    EXPECT_EQ(text(check("named")), "");
    lamp({200, 50}, ":/img/mixer/kolq_led_midi.png");
    label({200, 50 + 5 + kDistance + 1, 24, 8}, QStringLiteral("MIDI"));
    EXPECT_TRUE(mentions(check("named"), "the lamp lamp (200,50 5x5)")) << text(check("named"));
}

} // namespace
