// Buttons of one group keep one spacing: three pressed together beside others spaced wider are
// found; a row at one spacing, and a second group further off, are not.
#include "addons/formcheck/tests/rules/RuleForm.h"

#include <QPainter>
#include <QPushButton>

namespace {

using namespace rule_test;

// A button whose face fills its rectangle, as the editor's button pictures do.
class FaceButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::gray); }
};

class ButtonsEvenlySpaced : public RuleForm {
protected:
    // Buttons of one series ("b1", "b2" ...) at the lefts given.
    void buttonsAt(std::initializer_list<int> lefts) {
        int n = 0;
        for (int x : lefts) {
            auto* b = new FaceButton(&form);
            b->setObjectName(QStringLiteral("b%1").arg(++n));
            b->setGeometry(x, 50, 20, 12);
            b->show();
        }
        QApplication::processEvents();
    }
};

TEST_F(ButtonsEvenlySpaced, ButtonsPressedTogetherBesideWiderOnes) {
    buttonsAt({10, 32, 54, 82, 110});
    const QStringList found = check("spacing");
    EXPECT_TRUE(mentions(found, "the buttons b1 (10,50 20x12) and b2 (32,50 20x12) stand 2 px "
                                "apart in a group whose buttons stand up to 8 px apart"))
        << text(found);
}

TEST_F(ButtonsEvenlySpaced, ButtonsPressedTogetherAtOneSpacing) {
    buttonsAt({10, 32, 54});
    EXPECT_TRUE(mentions(check("spacing"), "stand 2 px apart")) << text(check("spacing"));
}

TEST_F(ButtonsEvenlySpaced, OneSpacingAndAGroupFarOff) {
    buttonsAt({10, 38, 66, 160, 188, 216});
    EXPECT_EQ(text(check("spacing")), "");
}

} // namespace
