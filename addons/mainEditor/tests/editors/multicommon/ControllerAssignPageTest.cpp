// The controller assign page over the served parameter model: the rows' lists name the control
// numbers their parameters' ranges hold (and never read past the name table), a typed number
// reaches the instrument and the row's list follows, the select mode keeps its own value names,
// every list has the rows' geometry, and the page lives on when another page replaces it.
#include "addons/mainEditor/editors/multicommon/ControlTargetTable.h"
#include "addons/mainEditor/editors/multicommon/MultiCommonControllerAssign.h"
#include "addons/mainEditor/tests/support/PageFixture.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CTextSlider.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {

QStringList entries(const CVPopup* list) {
    return list->labels().split(QLatin1Char(';'));
}

class ControllerAssignPageTest : public PageFixtureOf<MultiCommonControllerAssign> {
protected:
    ControllerAssignPageTest() {
        page->initialize(api);
        showPage();
        api->written.clear();
    }
};

TEST_F(ControllerAssignPageTest, EveryRowListNamesTheControlNumbersOfItsRange) {
    const QStringList ribbon = entries(page->selectRB);
    ASSERT_EQ(ribbon.size(), 96);
    EXPECT_EQ(ribbon[0], QStringLiteral("off"));
    EXPECT_EQ(ribbon[1], QStringLiteral("Modulation Wheel"));
    EXPECT_EQ(ribbon[3], QStringLiteral("---"));
    EXPECT_EQ(ribbon[64], QStringLiteral("Sustain Pedal"));
    EXPECT_EQ(ribbon.last(), QStringLiteral("Effects 5 Depth"));
    for (const auto& row : page->rows()) {
        EXPECT_EQ(row.dial->element(), row.select->element())
            << row.select->objectName().toStdString();
        EXPECT_EQ(row.text->param(), row.select->param()) << row.select->objectName().toStdString();
        EXPECT_EQ(entries(row.select).size(), row.select->maximum() - row.select->minimum() + 1)
            << row.select->objectName().toStdString();
    }
}

// A range longer than the 101 names gets "---" for the rest.
TEST_F(ControllerAssignPageTest, AListWiderThanTheNameTableIsFilledWithPlaceholders) {
    CVPopup list;
    list.setRange(0, 119);
    MultiCommonControllerAssign::setControlTargetList(&list);
    const QStringList names = entries(&list);
    ASSERT_EQ(names.size(), 120);
    EXPECT_EQ(names[100], QStringLiteral("Octave Reset"));
    for (int i = control_target::kCount; i < 120; ++i)
        EXPECT_EQ(names[i], QStringLiteral("---")) << i;
    EXPECT_EQ(control_target::labels(0), QString());
}

TEST_F(ControllerAssignPageTest, ATypedNumberReachesTheInstrumentAndTheListFollows) {
    CTextSlider* text = page->textFC1;
    QTest::mouseDClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(14, 5));
    ASSERT_TRUE(text->isEditing());
    auto* box = text->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    box->setText(QStringLiteral("7"));
    text->acceptEditing();
    QCoreApplication::processEvents();
    EXPECT_EQ(api->MAPI_getIndParam(text->element(), text->param(), 0, false, nullptr), 7);
    EXPECT_EQ(api->lastSentValue(), 7);
    EXPECT_EQ(page->selectFC1->value(), 7);
    EXPECT_EQ(page->selectFC1->shownText(), QStringLiteral("Channel Volume"));
    EXPECT_EQ(page->dialFC1->value(), 7);
}

TEST_F(ControllerAssignPageTest, TheSelectModeListKeepsItsOwnNamesInItsSmallerPopup) {
    EXPECT_FALSE(page->selectArpMode->labels().contains(QStringLiteral("Modulation Wheel")));
    QString name;
    ASSERT_EQ(api->MAPI_getDisplayStringForValue(0, 0, &name, nullptr, page->selectArpMode->value(),
                                                 0, page->selectArpMode->element(),
                                                 page->selectArpMode->param()),
              S_OK);
    EXPECT_EQ(page->selectArpMode->shownText(), name);
    EXPECT_EQ(page->selectArpMode->property("popupGeometry").toRect(), QRect(-2, -30, 129, 77));
    EXPECT_EQ(page->selectRB->property("popupGeometry").toRect(), QRect(-2, -78, 129, 173));
}

// Every list is 124 by 17, its select field 107 wide beside the 17-pixel spin arrows, its row's
// dial 59 to its left, so the rows of both columns line up with their fields in the background.
TEST_F(ControllerAssignPageTest, EveryListHasTheRowsGeometry) {
    for (const auto& row : page->rows()) {
        SCOPED_TRACE(row.select->objectName().toStdString());
        EXPECT_EQ(row.select->size(), QSize(124, 17));
        EXPECT_EQ(row.select->pos(), row.dial->pos() + QPoint(59, -3));
        EXPECT_EQ(row.select->property("selectRect").toRect(), QRect(0, 3, 107, 11));
        EXPECT_EQ(row.select->property("spinRect").toRect(), QRect(107, 0, 17, 17));
    }
    EXPECT_EQ(page->selectArpMode->geometry(), QRect(341, 449, 124, 17));
}

TEST_F(ControllerAssignPageTest, ThePageMadeOnceIsShownAgain) {
    QPointer<MultiCommonControllerAssign> kept(page.get());
    auto* other = new CEditor(window.get());
    window->edit(other);
    ASSERT_FALSE(kept.isNull());
    EXPECT_EQ(kept->parent(), nullptr);
    window->edit(kept);
    EXPECT_EQ(window->currentPage(), kept.data());
    EXPECT_EQ(entries(kept->selectRB).size(), 96);
    window->edit(nullptr);
    delete other;
}

} // namespace
