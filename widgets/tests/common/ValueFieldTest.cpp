// The ground a value text stands on: each value widget fills the design's black field under a
// value wherever a page puts it, keeps a ground its form gives it, and leaves the page's ground
// under texts that are not values.
#include "testsupport/QtTestApplication.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/tests/support/Pictures.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CTextSlider.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QColor kValue(204, 102, 0);
const QColor kCaptionGrey(160, 160, 160);
const QColor kFormGround(34, 34, 34);

// One widget of each kind with its colours set, a pixel of its text area that its text does not
// reach (the ground), and one outside that area.
struct Shown {
    QWidget* widget;
    std::function<void()> mark; // the setters only store their colours: marks the picture
    QPoint ground;
    QPoint outside; // (-1, -1) when the whole widget is its text area
};

using Maker = std::function<Shown(QWidget&, const QColor& fore, const QColor& back)>;

Shown slider(QWidget& form, const QColor& fore, const QColor& back) {
    auto* s = new CTextSlider(&form);
    s->setGeometry(10, 10, 60, 10);
    s->setRange(0, 127);
    s->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    s->setForegroundColor(fore);
    if (back.isValid())
        s->setBackgroundColor(back);
    s->setValue(5);
    return {s, [s] { s->updateErasePixmap(); }, QPoint(1, 1), QPoint(-1, -1)};
}

Shown popup(QWidget& form, const QColor& fore, const QColor& back) {
    auto* p = new CVPopup(&form);
    p->setGeometry(10, 30, 124, 17);
    p->setSelectRect(QRect(0, 3, 107, 11));
    p->setTextOffset(QPoint(8, 1));
    p->setForegroundColor(fore);
    if (back.isValid())
        p->setBackgroundColor(back);
    p->setLabels(QStringLiteral("Hall;Room"));
    return {p, [p] { p->updateErasePixmap(); }, QPoint(2, 4), QPoint(2, 1)};
}

Shown label(QWidget& form, const QColor& fore, const QColor& back) {
    auto* l = new CLabelDisplay(&form);
    l->setGeometry(10, 60, 60, 12);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    l->setForegroundColor(fore);
    if (back.isValid())
        l->setBackgroundColor(back);
    l->setText(QStringLiteral("64"));
    return {l, [l] { l->updateErasePixmap(); }, QPoint(1, 1), QPoint(-1, -1)};
}

QRgb drawnAt(const Shown& shown, const QPoint& at) {
    shown.widget->show();
    shown.mark();
    return pictures::rendered(*shown.widget).pixel(at);
}

TEST(ValueFieldTest, ValueWidgetsStandTheirValuesOnAFieldAndKeepTheirFormsGround) {
    testApplication();
    const struct Kind {
        const char* name;
        Maker make;
    } kinds[] = {{"text slider", slider}, {"value popup", popup}, {"label display", label}};
    const struct Case {
        const char* what;
        QColor fore;
        QColor back;
        QRgb ground; // 0: the page's ground shows through
    } cases[] = {
        {"a value with no ground of its form", kValue, QColor(), QColor(0, 0, 0).rgb()},
        {"a value on its form's ground", kValue, kFormGround, kFormGround.rgb()},
        {"a text that is no value", kCaptionGrey, QColor(), 0},
    };
    for (const Kind& kind : kinds)
        for (const Case& c : cases) {
            QWidget form;
            form.setGeometry(0, 0, 200, 100);
            form.show();
            const Shown shown = kind.make(form, c.fore, c.back);
            EXPECT_EQ(drawnAt(shown, shown.ground), c.ground) << kind.name << ": " << c.what;
            if (shown.outside.x() >= 0)
                EXPECT_EQ(qAlpha(drawnAt(shown, shown.outside)), 0)
                    << kind.name << ": " << c.what << " (outside its text area)";
        }
}

} // namespace
