// A text must stand out of its ground: black letters on a dark panel, or grey ones a shade off
// their ground, are found; a disabled control's faint text is not.
#include "addons/formcheck/tests/rules/RuleForm.h"

#include <QPalette>

namespace {

using namespace rule_test;

class TextsStandOut : public RuleForm {
protected:
    // A panel of the colour with a caption in the colour on it.
    QWidget* panel(const QColor& ground, const QColor& letters) {
        auto* p = new QWidget(&form);
        p->setObjectName(QStringLiteral("panel"));
        p->setGeometry(20, 20, 200, 60);
        p->setAutoFillBackground(true);
        QPalette palette = p->palette();
        palette.setColor(QPalette::Window, ground);
        p->setPalette(palette);
        auto* caption = new CExpress(p);
        caption->setObjectName(QStringLiteral("caption"));
        caption->setGeometry(QRect(20, 20, 80, 12));
        caption->setForegroundColor(letters);
        caption->setText(QStringLiteral("Cutoff"));
        p->show();
        return p;
    }
};

TEST_F(TextsStandOut, LettersTooCloseToTheirGroundAreFound) {
    struct Case {
        const char* what;
        QColor ground, letters;
        bool found;
    } cases[] = {
        {"white on the dark panel", QColor(51, 51, 51), Qt::white, false},
        {"black on the dark panel", QColor(51, 51, 51), Qt::black, true},
        {"mid grey on white (3.9:1)", Qt::white, QColor(128, 128, 128), true},
        {"dark grey on white (4.5:1)", Qt::white, QColor(118, 118, 118), false},
        {"orange on the frame grey", QColor(160, 160, 160), QColor(255, 153, 0), true},
    };
    for (const Case& k : cases) {
        QWidget* p = panel(k.ground, k.letters);
        const QStringList found = check("contrast");
        EXPECT_EQ(!found.isEmpty(), k.found) << k.what << "\n" << text(found);
        if (k.found)
            EXPECT_TRUE(mentions(found, qPrintable(QStringLiteral("is drawn in %1 on %2")
                                                       .arg(k.letters.name(), k.ground.name()))))
                << text(found);
        delete p;
    }
}

TEST_F(TextsStandOut, ADisabledControlsFaintTextAndAnAllowanceAreLeft) {
    QWidget* p = panel(QColor(51, 51, 51), Qt::black);
    ASSERT_FALSE(check("contrast").isEmpty());
    const Allowance allowance[] = {{{"test"}, "panel/caption", "contrast", "a fixture's own look"}};
    EXPECT_EQ(text(check("contrast", allowance)), "");
    p->setEnabled(false);
    EXPECT_EQ(text(check("contrast")), "");
}

} // namespace
