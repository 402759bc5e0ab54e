/*
 * Checks what an add-on is told when it asks the host's window server for the main widget, a
 * module's folder, another add-on's object or an interface, and how the server closes the window
 * around the main widget. The questions go through the IClientServices pointer, as an add-on would
 * ask them, and the answers are compared with the fixture's own objects. The close is queued, so
 * that test has to run the event loop before it can see the result.
 */
#include "genericeditor/tests/support/UiFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace host_test;

using ClientServices = UiFixture;

TEST_F(ClientServices, AnswerTheAddOnsQuestionsAboutTheHost) {
    addOn(0).setEditors({editor(guidA, QStringLiteral("&File[/]A"))});
    addOn(1).setEditors({editor(guidB, QStringLiteral("&File[/]B"))});
    host->createUIElements(ui);
    IClientServices* services = ui;

    QWidget* widget = nullptr;
    EXPECT_EQ(services->CS_mainWidget(&widget), S_OK);
    EXPECT_EQ(widget, main);
    EXPECT_EQ(services->CS_mainWidget(nullptr), E_FAIL);

    QString path;
    EXPECT_EQ(services->CS_modulePath(descriptor(1)->plugIn, path), S_OK);
    EXPECT_EQ(path, install.plugins());
    EXPECT_EQ(services->CS_modulePath(nullptr, path), E_FAIL);

    IUnknown* found = nullptr;
    EXPECT_EQ(services->CS_iUnk(guidB, &found), S_OK);
    EXPECT_EQ(found, static_cast<IUnknown*>(descriptor(1)->plugIn));
    // A fresh GUID matches no descriptor, so the search runs off the end of the module list.
    EXPECT_EQ(services->CS_iUnk(QUuid::createUuid(), &found), E_FAIL);
    EXPECT_EQ(services->CS_iUnk(guidA, nullptr), E_FAIL);

    // The first add-on that knows the interface answers.
    EXPECT_EQ(services->CS_queryInterface(kTestAddOnControlId),
              descriptor(0)->plugIn->GP_queryInterface(kTestAddOnControlId));
    EXPECT_EQ(services->CS_queryInterface(QUuid::createUuid()), nullptr);
    EXPECT_EQ(services->CS_compInitialize(), host);
    EXPECT_EQ(qobject_cast<IClientServices*>(static_cast<QObject*>(ui)), services);
    EXPECT_STREQ(ui->metaObject()->className(), "CUserInterfaceServer");
}

TEST_F(ClientServices, CloseParentClosesTheWindowThatHoldsTheMainWidgetFromTheEventLoop) {
    top->show();
    ASSERT_TRUE(top->isVisible());
    EXPECT_EQ(ui->CS_closeParent(), S_OK);
    // The caller, a control of the editor, still runs: the window stays until it returned.
    EXPECT_TRUE(top->isVisible());
    EXPECT_TRUE(runEventsUntil([&] { return !top->isVisible(); }));
    // Without a main widget there is no window to close, and the same call now fails.
    ui->UI_assignContext(nullptr, nullptr);
    EXPECT_EQ(ui->CS_closeParent(), E_FAIL);
}

} // namespace
