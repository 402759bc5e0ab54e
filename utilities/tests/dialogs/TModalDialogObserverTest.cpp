#include "utilities/dialogs/TModalDialogObserver.h"
#include "testsupport/ModalDialogDriver.h"
#include "testsupport/QtTestApplication.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <future>

namespace {

TEST(TModalDialogObserver, NestedDialogsCloseOnePerCallInnermostFirst) {
    testApplication();
    TModalDialogObserver observer(nullptr);
    EXPECT_FALSE(observer.moreProcessingNeeded());
    QDialog outer;
    QDialog inner;
    // Only a deadline: the observer is what closes the dialogs.
    ModalDialogDriver watchdog;
    watchdog.then(ModalDialogDriver::leaveOpen()).then(ModalDialogDriver::leaveOpen());

    int innerResult = -1;
    bool outerStillOpen = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] { observer.cancelAllDialogs(); });
        innerResult = inner.exec();
        outerStillOpen =
            observer.moreProcessingNeeded() && QApplication::activeModalWidget() == &outer;
        observer.cancelAllDialogs();
    });
    const int outerResult = outer.exec();

    EXPECT_EQ(innerResult, QDialog::Rejected);
    EXPECT_TRUE(outerStillOpen);
    EXPECT_EQ(outerResult, QDialog::Rejected);
    EXPECT_FALSE(observer.moreProcessingNeeded());
    EXPECT_TRUE(watchdog.unexpected.isEmpty()) << watchdog.unexpected.join(", ").toStdString();
}

TEST(TModalDialogObserver, AWorkerThreadCanAskButClosesNothing) {
    testApplication();
    TModalDialogObserver observer(nullptr);
    QDialog dialog;
    ModalDialogDriver watchdog;
    watchdog.then(ModalDialogDriver::leaveOpen());

    bool askedFromWorker = false;
    bool stillOpen = false;
    QTimer::singleShot(0, [&] {
        askedFromWorker = std::async(std::launch::async, [&] {
                              observer.cancelAllDialogs();
                              return observer.moreProcessingNeeded();
                          }).get();
        QCoreApplication::processEvents();
        stillOpen = dialog.isVisible();
        dialog.accept();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(askedFromWorker);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(watchdog.unexpected.isEmpty());
}

} // namespace
