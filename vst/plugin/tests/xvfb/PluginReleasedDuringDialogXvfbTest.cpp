// A DAW releases the plug-in (its track deleted, or the DAW quitting) while the editor's
// File > Open... or File > New waits in its dialog, whose loop runs the DAW's events: when the
// dialog then returns, the command stops, and the editor goes once that loop has returned.
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "platform/qtoptserver/CForeignWindowWrapper_vst_rack_qx.h"
#include "testsupport/ModalDialogDriver.h"
#include "vst/plugin/tests/bridge/PluginHost.h"
#include "vst/plugin/tests/xvfb/XvfbHost.h"
#include "vst/vstserver/CVSTEditorConnect.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace plugin_test;
using namespace plugin_xvfb;

CForeignWindowWrapper* editorWrapper() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* wrapper = qobject_cast<CForeignWindowWrapper*>(widget))
            return wrapper;
    return nullptr;
}

QAction* fileItem(const QString& text) {
    CForeignWindowWrapper* wrapper = editorWrapper();
    if (!wrapper || !wrapper->menuBar()->isEnabled())
        return nullptr;
    for (QAction* title : wrapper->menuBar()->actions())
        if (title->text() == QStringLiteral("&File") && title->menu())
            for (QAction* item : title->menu()->actions())
                if (item->text() == text && item->isEnabled())
                    return item;
    return nullptr;
}

TEST(PluginReleasedDuringDialogXvfbTest, TheCommandWhoseDialogOutlivedThePlugInStopsThere) {
    ASSERT_NE(qgetenv("DISPLAY"), QByteArray()) << "no X display";
    // The dialog driver's application, which the bridge then uses rather than making its own.
    testApplication();
    const struct {
        const char* item;
        // With changes, New asks whether to save them; Open, without, goes to its file dialog.
        bool edited;
        ModalDialogDriver::Step answer;
    } cases[] = {
        {"&Open...", false, ModalDialogDriver::cancel()},
        {"&New", true, ModalDialogDriver::press(QMessageBox::No)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        InstallRoot root(InstallRoot::AddOns::Product);
        IPtr<HostApplication> host = IPtr<HostApplication>::adopt(new HostApplication(u"Tests"));
        auto plugin = std::make_unique<LoadedPlugin>(host.get());
        auto* bridge = static_cast<CVSTEditorConnect*>(plugin->connectThroughProxy());
        ASSERT_NE(bridge, nullptr);
        HostWindow window;
        auto view = IPtr<IPlugView>::adopt(plugin->controller->createView("editor"));
        ASSERT_TRUE(view);
        ASSERT_EQ(view->attached(window.parent(), kPlatformTypeX11EmbedWindowID), kResultOk);
        QAction* item = nullptr;
        ASSERT_TRUE(runEventsUntil([&] { return (item = fileItem(QLatin1String(c.item))); }, 30000))
            << "the editor's File menu never offered the command";
        if (c.edited)
            bridge->editorHost()->setDocumentDirty(true);

        ModalDialogDriver dialogs;
        dialogs.then([&](QWidget* dialog) {
            // The DAW's events, which the dialog's loop runs: the view goes, then the plug-in.
            EXPECT_EQ(view->removed(), kResultOk);
            view.reset();
            plugin.reset();
            c.answer(dialog);
        });
        item->trigger();
        EXPECT_TRUE(runEventsUntil([&] { return dialogs.allStepsTaken() && !editorWrapper(); }))
            << "the command never asked, or the editor stayed";
        // Nothing more was asked of the editor that went.
        EXPECT_EQ(dialogs.shown.size(), 1);
        EXPECT_TRUE(dialogs.unexpected.isEmpty()) << dialogs.unexpected.join(", ").toStdString();
    }
}

} // namespace
