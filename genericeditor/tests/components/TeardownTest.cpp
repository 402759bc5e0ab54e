#include "genericeditor/components/HostFramework.h"
#include "genericeditor/tests/support/HostFixture.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "memapi/IMemAPI.h"
#include "testsupport/QtTestApplication.h"
#include "testsupport/ThreadWait.h"
#include "utilities/dialogs/NestedLoopRuns.h"

#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace {

using namespace host_test;

int threadsOfProcess() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task"))
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                .size());
}

// The add-on's references, read by taking and giving back one.
std::uint32_t references(IGenericEditorPluginInterface* addOn) {
    addOn->AddRef();
    return addOn->Release();
}

TEST(HostTeardown, AReleaseOnTheQtThreadEndsEverythingAndLeavesNoThread) {
    testApplication();
    InstallRoot install;
    install.addOn(QStringLiteral("a.so"));
    const int threads = threadsOfProcess();
    const int users = InstanceCount();
    CompIMPInitialise_vst_rack_qx* host = makeRoot();
    ASSERT_EQ(host->createMemAPI(), S_OK);
    EXPECT_EQ(InstanceCount(), users + 1);
    IGenericEditorPluginInterface* addOn = host->modules()->first()->plugIn;
    addOn->AddRef();
    EXPECT_EQ(host->Release(), 0u);
    EXPECT_EQ(addOn->Release(), 0u);
    EXPECT_EQ(InstanceCount(), users);
    EXPECT_TRUE(runEventsUntil([&] { return threadsOfProcess() <= threads; }))
        << threadsOfProcess() << " threads, " << threads << " before";
}

TEST(HostTeardown, ALastReleaseOffTheQtThreadFinishesOnIt) {
    testApplication();
    InstallRoot install;
    install.addOn(QStringLiteral("a.so"));
    const int users = InstanceCount();
    CompIMPInitialise_vst_rack_qx* host = makeRoot();
    ASSERT_EQ(host->createMemAPI(), S_OK);
    IMemAPI* api = host->memapi();
    api->AddRef();
    IGenericEditorPluginInterface* addOn = host->modules()->first()->plugIn;
    addOn->AddRef();
    std::thread([host] { host->Release(); }).join();
    // Only the closing-down mark happened there; the rest waits for the Qt thread.
    EXPECT_EQ(api->MAPI_closingDown(false), S_OK);
    EXPECT_EQ(references(addOn), 2u);
    EXPECT_TRUE(runEventsUntil([&] { return references(addOn) == 1; }));
    EXPECT_EQ(InstanceCount(), users);
    EXPECT_EQ(api->Release(), 0u);
    EXPECT_EQ(addOn->Release(), 0u);
}

TEST(HostTeardown, WithoutAQtApplicationTheWholeTeardownRunsOnTheCallingThread) {
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    InstallRoot install;
    install.addOn(QStringLiteral("a.so"));
    const int components = componentUsageCount();
    const int threads = threadsOfProcess();
    std::thread host([&] {
        CompIMPInitialise_vst_rack_qx* root = makeRoot();
        EXPECT_EQ(componentUsageCount(), components + 1);
        EXPECT_EQ(InstanceCount(), 1);
        EXPECT_EQ(root->createMemAPI(), S_OK);
        IGenericEditorPluginInterface* addOn = root->modules()->first()->plugIn;
        addOn->AddRef();
        EXPECT_EQ(root->Release(), 0u);
        EXPECT_EQ(addOn->Release(), 0u);
        EXPECT_EQ(InstanceCount(), 0);
        EXPECT_EQ(componentUsageCount(), components);
    });
    host.join();
    // A joined thread's last steps (and those of the threads it waited for) can still be on
    // their way out of the kernel for a moment; one that stays is a thread left behind.
    EXPECT_TRUE(krqx::test::waitUntil([&] { return threadsOfProcess() <= threads; }))
        << threadsOfProcess() << " threads, " << threads << " before";
}

TEST(HostTeardown, TheFrameworkEndsAfterAFewTurnsOfARunningLoop) {
    testApplication();
    const int users = InstanceCount();
    InitializeFramework(nullptr);
    EXPECT_EQ(InstanceCount(), users + 1);
    bool ended = false;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        doTerminateFramework(nullptr, 1);
        // Checked inside the running loop: the posted steps count up and end it there.
        QTimer* poll = new QTimer(&loop);
        QObject::connect(poll, &QTimer::timeout, &loop, [&] {
            if (InstanceCount() == users) {
                ended = true;
                loop.quit();
            }
        });
        poll->start(1);
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(ended);
}

} // namespace

// A last release that comes while a dialog of the editor's runs (its loop runs the host's
// events, as a DAW's do): the dialog ends as its Cancel would, and the editor goes only once the
// code that asked has returned from it.
TEST(HostTeardown, ALastReleaseDuringADialogOfTheEditorWaitsUntilTheDialogHasReturned) {
    testApplication();
    InstallRoot install;
    install.addOn(QStringLiteral("a.so"));
    CompIMPInitialise_vst_rack_qx* host = makeRoot();
    ASSERT_EQ(host->createMemAPI(), S_OK);
    const QPointer<CUserInterfaceServer> ui = host->userInterfaceServer();
    ASSERT_TRUE(ui);
    int answer = -1;
    std::optional<bool> editorThereAfterTheDialog;
    QTimer::singleShot(0, [&] {
        QDialog question;
        QTimer::singleShot(0, &question, [&] { host->Release(); });
        // Should the release not end it, the dialog goes all the same, so the test ends.
        QTimer::singleShot(5000, &question, &QDialog::accept);
        answer = NS_Utilities_vst_rack_qx::execDialog(question, ui.data());
        editorThereAfterTheDialog = !ui.isNull();
    });
    EXPECT_TRUE(
        runEventsUntil([&] { return editorThereAfterTheDialog.has_value() && ui.isNull(); }));
    EXPECT_EQ(answer, QDialog::Rejected);
    EXPECT_EQ(editorThereAfterTheDialog, std::optional<bool>(true));
}
