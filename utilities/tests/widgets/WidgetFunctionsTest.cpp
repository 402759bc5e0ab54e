/*
 * Exercises the widget helpers against live widgets: the cover that hideShowWidgets lays over a
 * panel, the widget count, and the popup and modal dialog queries. The cover tests share a shown
 * red panel with two labels and find the cover among its children by name. The popup and dialog
 * tests need events to run, so one waits for its menu to open and the other acts from inside the
 * dialog's own loop.
 */
#include "utilities/widgets/WidgetFunctions.h"
#include "testsupport/ModalDialogDriver.h"
#include "testsupport/QtTestApplication.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>

#include <gtest/gtest.h>

#include <future>

using namespace NS_Utilities_vst_rack_qx;

namespace {

// Direct children only, so a cover laid over a nested widget is not counted for its parent.
QList<QWidget*> coversOf(QWidget* widget) {
    return widget->findChildren<QWidget*>(QLatin1String(DisabledCoverName),
                                          Qt::FindDirectChildrenOnly);
}

class CoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        testApplication();
        panel.resize(40, 30);
        // Without the fill the panel would not paint its red palette colour, which the pixel check
        // relies on.
        panel.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(255, 0, 0));
        panel.setPalette(palette);
        first = new QLabel(QStringLiteral("one"), &panel);
        second = new QLabel(QStringLiteral("two"), &panel);
        first->setGeometry(0, 0, 10, 10);
        second->setGeometry(20, 0, 10, 10);
        // A child's isVisible() is true only while its ancestors are shown as well.
        panel.show();
    }

    // Made first: the widgets below need it.
    QApplication& application = testApplication();
    QWidget panel;
    QLabel* first = nullptr;
    QLabel* second = nullptr;
};

TEST_F(CoverTest, CoverIsLaidOverThePanelOnceAndFoundAgainByName) {
    hideShowWidgets(true, &panel, false);
    ASSERT_EQ(coversOf(&panel).size(), 1);
    QWidget* cover = coversOf(&panel).front();
    EXPECT_TRUE(cover->isVisible());
    EXPECT_EQ(cover->geometry(), QRect(0, 0, 40, 30));
    EXPECT_TRUE(first->isHidden());
    EXPECT_TRUE(second->isHidden());
    // The cover shows the washed-out panel: red keeps 15 % of its saturation.
    EXPECT_EQ(cover->grab().toImage().pixelColor(35, 25), QColor(255, 216, 216));

    // An unchanged cache key means the same pixmap: a repeated call must keep the first picture,
    // not take a new one of a panel already covered.
    const qint64 snapshot = cover->palette().brush(QPalette::Window).texture().cacheKey();
    hideShowWidgets(true, &panel, false);
    EXPECT_EQ(coversOf(&panel), QList<QWidget*>{cover});
    EXPECT_EQ(cover->palette().brush(QPalette::Window).texture().cacheKey(), snapshot);

    hideShowWidgets(false, &panel, false);
    EXPECT_EQ(coversOf(&panel), QList<QWidget*>{cover});
    EXPECT_TRUE(cover->isHidden());
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
}

TEST_F(CoverTest, DestroyRemovesTheCoverAndShowsOrDeletesThePanel) {
    hideShowWidgets(true, &panel, false);
    // Hidden first, so that the visibility checked below can come only from the call.
    panel.hide();
    hideShowWidgets(false, &panel, true);
    EXPECT_TRUE(coversOf(&panel).isEmpty());
    EXPECT_TRUE(panel.isVisible());

    auto* doomed = new QWidget(&panel);
    hideShowWidgets(true, doomed, false);
    // QPointer turns null when its widget is destroyed, which tells a pending deletion from a
    // finished one.
    const QPointer<QWidget> watched(doomed);
    hideShowWidgets(true, doomed, true);
    EXPECT_TRUE(coversOf(doomed).isEmpty());
    ASSERT_FALSE(watched.isNull()); // deleted only back in the event loop
    // No event loop runs here, so the deferred deletion has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());

    hideShowWidgets(true, nullptr, false);
}

TEST(NumberOfWidgets, CountsTheWidgetAndAllItsDescendants) {
    testApplication();
    QWidget lone;
    EXPECT_EQ(numberOfWidgets(&lone), 1);
    auto* child = new QWidget(&lone);
    new QLabel(child);
    new QLabel(&lone);
    // The widget itself, its child, the label inside that child and the label beside it make 4.
    EXPECT_EQ(numberOfWidgets(&lone), 4);
    EXPECT_EQ(numberOfWidgets(nullptr), static_cast<int>(QApplication::allWidgets().size()));
}

TEST(PopupWidgets, OnlyTheQtThreadClosesTheOpenPopup) {
    testApplication();
    // With no popup open there is nothing to close, and that counts as success.
    EXPECT_TRUE(cancelPopupWidgets());
    QMenu menu;
    menu.addAction(QStringLiteral("Copy"));
    menu.popup(QPoint(0, 0));
    ASSERT_TRUE(runEventsUntil([&] { return QApplication::activePopupWidget() == &menu; }));

    // get() blocks the Qt thread until the other thread has its answer, so no event can close the
    // menu in between.
    EXPECT_FALSE(std::async(std::launch::async, cancelPopupWidgets).get());
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(cancelPopupWidgets());
    EXPECT_FALSE(menu.isVisible());
}

TEST(ModalWidgets, AnActiveModalDialogIsReported) {
    testApplication();
    EXPECT_FALSE(isActiveModalWidget());
    bool whileOpen = false;
    // The step must be queued before exec(), which returns only once the step has accepted the
    // dialog.
    ModalDialogDriver driver;
    driver.then([&](QWidget* window) {
        whileOpen = isActiveModalWidget();
        static_cast<QDialog*>(window)->accept();
    });
    QDialog dialog;
    dialog.exec();
    EXPECT_TRUE(whileOpen);
    EXPECT_FALSE(isActiveModalWidget());
    EXPECT_TRUE(driver.allStepsTaken());
}

} // namespace
