// A row band set in from one side of its pane stops short of the other: one set in on one side
// and on (or a pixel from) the other edge is found; one two pixels short, or across the whole
// pane, is not.
#include "addons/formcheck/tests/rules/RuleForm.h"

#include <QPalette>

namespace {

using namespace rule_test;

class BandsInsidePanes : public RuleForm {};

TEST_F(BandsInsidePanes, ABandRunningIntoItsPanesEdge) {
    auto* pane = new QWidget(&form);
    pane->setObjectName(QStringLiteral("pane"));
    pane->setGeometry(20, 20, 140, 120);
    pane->setAutoFillBackground(true);
    QPalette ground = pane->palette();
    ground.setColor(QPalette::Window, QColor(24, 24, 26));
    pane->setPalette(ground);
    auto* band = new QWidget(pane);
    band->setObjectName(QStringLiteral("band"));
    band->setAutoFillBackground(true);
    QPalette face = band->palette();
    face.setColor(QPalette::Window, QColor(51, 51, 51));
    band->setPalette(face);
    pane->show();
    struct Case {
        const char* what;
        QRect at;
        bool found;
    } cases[] = {
        {"set in 4 px, on to the far edge", {4, 10, 136, 17}, true},
        {"set in 4 px, a pixel short", {4, 10, 135, 17}, true},
        {"set in 4 px, two pixels short", {4, 10, 134, 17}, false},
        {"across the whole pane", {0, 10, 140, 17}, false},
        {"on the near edge, four pixels short of the far one", {0, 10, 136, 17}, true},
    };
    for (const Case& k : cases) {
        band->setGeometry(k.at);
        const QStringList found = check("pane");
        EXPECT_EQ(mentions(found, "it runs into the pane's edge"), k.found) << k.what << "\n"
                                                                            << text(found);
    }
}

} // namespace
