// A view's right-button menu whose filter goes while the menu runs (its window deleted by the
// events the menu's loop runs): the menu's run returns without touching the filter.
#include "addons/common/CEventFilter.h"
#include "testsupport/ModalDialogDriver.h"
#include "testsupport/QtTestApplication.h"

#include <QContextMenuEvent>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const CEventFilter::MenuRow kRows[] = {{"&Copy", "1deleteLater()", ""}};

class OneEntryFilter : public CEventFilter {
public:
    explicit OneEntryFilter(QWidget* target) : CEventFilter(target, nullptr) {
        setMenuList(kRows, 1);
    }
    bool isMaskMenu(QWidget*, int) override { return false; }
    bool isCreateAction(QWidget*, int) override { return true; }
    void createMenu(const QPoint& globalPos) override { runMenu<QWidget>(globalPos); }
    void menuClosed() override { ++closed; }

    int closed = 0;
};

TEST(CEventFilterMenu, AFilterThatGoesWhileItsMenuRunsIsNotTouchedAfter) {
    testApplication();
    QWidget target;
    QPointer<OneEntryFilter> filter = new OneEntryFilter(&target);
    target.installEventFilter(filter);
    ModalDialogDriver driver;
    driver.then([&](QWidget* menu) {
        delete filter.data();
        menu->close();
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
    QCoreApplication::sendEvent(&target, &click);
    EXPECT_TRUE(driver.allStepsTaken());
    EXPECT_TRUE(filter.isNull());
    EXPECT_TRUE(driver.unexpected.isEmpty()) << driver.unexpected.join(", ").toStdString();
}

} // namespace
