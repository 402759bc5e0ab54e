// The standalone host in process on the X display of the Xvfb the test command starts, with the
// real bundle and the product's add-ons: File > Quit chosen with the mouse in the editor's menu,
// after an edit, asks about the changes and ends the program's window; the window goes from the
// event loop, so the File menu and its Quit action are still there when the action's signal
// returns (Qt's menu goes on using itself after it has emitted it).
#include "platform/qtoptserver/CForeignWindowWrapper_vst_rack_qx.h"
#include "testsupport/ModalDialogDriver.h"
#include "vst/plugin/tests/bridge/PluginHost.h"
#include "vst/standalone/VSTHost.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace plugin_test;

// The part's mute button in the mixer, in the editor's coordinates (under its menu bar).
constexpr QPoint kMuteOfPart1{42, 131};

CForeignWindowWrapper* editorWrapper() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* wrapper = qobject_cast<CForeignWindowWrapper*>(widget))
            return wrapper;
    return nullptr;
}

QAction* actionNamed(const QList<QAction*>& actions, const QString& text) {
    for (QAction* action : actions)
        if (action->text() == text)
            return action;
    return nullptr;
}

TEST(StandaloneQuitXvfbTest, FileQuitAnsweredNoEndsTheWindowAfterItsMenuHasDoneWithTheClick) {
    ASSERT_NE(qgetenv("DISPLAY"), QByteArray()) << "no X display";
    InstallRoot root(InstallRoot::AddOns::Product);
    testApplication();
    Steinberg::Vst::VSTHost host("rack_qx_standalone", KRQX_PLUGIN_BUNDLE);
    ASSERT_TRUE(host.searchVSTModule());
    QPointer<QWidget> window = host.mainWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    QMenuBar* bar = nullptr;
    QAction* fileTitle = nullptr;
    QAction* quit = nullptr;
    ASSERT_TRUE(runEventsUntil(
        [&] {
            CForeignWindowWrapper* wrapper = editorWrapper();
            bar = wrapper ? wrapper->menuBar() : nullptr;
            fileTitle = bar ? actionNamed(bar->actions(), QStringLiteral("&File")) : nullptr;
            quit = fileTitle && fileTitle->menu()
                       ? actionNamed(fileTitle->menu()->actions(), QStringLiteral("&Quit\tCtrl+Q"))
                       : nullptr;
            return quit && bar->isEnabled() && bar->isVisible();
        },
        30000))
        << "the editor's File menu never offered Quit";
    CForeignWindowWrapper* wrapper = editorWrapper();

    // An edit, so that Quit asks about it.
    QWidget* mute = wrapper->childAt(kMuteOfPart1);
    ASSERT_NE(mute, nullptr);
    QTest::mouseClick(mute, Qt::LeftButton, {}, mute->mapFrom(wrapper, kMuteOfPart1));

    QPointer<QMenu> menu = fileTitle->menu();
    QPointer<QAction> quitAction = quit;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(fileTitle).center());
    ASSERT_TRUE(runEventsUntil([&] { return menu && menu->isVisible(); }));

    // Connected after the editor's own handler: runs when that has returned, if the signal
    // still has a sender to go on with.
    std::optional<bool> aliveAfterTrigger;
    QObject probe;
    QObject::connect(quit, &QAction::triggered, &probe,
                     [&] { aliveAfterTrigger = menu && quitAction; });
    ModalDialogDriver dialogs;
    dialogs.then(ModalDialogDriver::press(QMessageBox::No));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(quit).center());

    EXPECT_TRUE(aliveAfterTrigger.has_value())
        << "the Quit action was destroyed inside its own signal";
    EXPECT_TRUE(aliveAfterTrigger.value_or(false));
    EXPECT_TRUE(runEventsUntil([&] { return !window || !window->isVisible(); }))
        << "the window stayed open";
    EXPECT_TRUE(dialogs.allStepsTaken()) << "Quit asked nothing";
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown.at(0).startsWith(QStringLiteral("Save changes to")))
        << dialogs.shown.at(0).toStdString();
    EXPECT_TRUE(dialogs.unexpected.isEmpty());
}

} // namespace
