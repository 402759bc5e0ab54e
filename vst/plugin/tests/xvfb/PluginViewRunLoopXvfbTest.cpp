// The plug-in's view in a host whose own loop does not run Qt (it has no GLib main context): the
// host's window on the X display of the Xvfb the test command starts, made with xcb alone, and
// the host's run loop offered through the view's frame and stepped here in real time, as such a
// host's loop runs between its timers. Nothing else runs Qt's events in this process, so the
// editor paints and answers the user only if the plug-in's timer on that run loop runs them. A
// host whose loop does run Qt keeps doing so alone.
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/tests/pictures/PictureChecks.h"
#include "platform/vst3/host/PlugFrame.h"
#include "platform/vst3/host/SteppedRunLoop.h"
#include "vst/plugin/tests/bridge/PluginHost.h"
#include "vst/plugin/tests/xvfb/OneTestEditor.h"
#include "vst/plugin/tests/xvfb/XvfbHost.h"
#include "vst/vstserver/CVSTEditorConnect.h"
#include "vst/vstserver/HostLoopEvents.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace plugin_test;
using namespace plugin_xvfb;
using namespace std::chrono_literals;

class PluginViewRunLoopXvfbTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(qgetenv("DISPLAY"), QByteArray()) << "no X display";
        ASSERT_EQ(QCoreApplication::instance(), nullptr);
        plugin = std::make_unique<LoadedPlugin>(host.get());
        auto* bridge = static_cast<CVSTEditorConnect*>(plugin->connectThroughProxy());
        ASSERT_NO_FATAL_FAILURE(showOneTestEditor(bridge, editor));
        ASSERT_NE(window.id(), 0u);

        view = IPtr<IPlugView>::adopt(plugin->controller->createView("editor"));
        ASSERT_TRUE(view);
        ASSERT_EQ(view->setFrame(frame.get()), kResultTrue);
        ASSERT_EQ(view->attached(window.parent(), kPlatformTypeX11EmbedWindowID), kResultOk);
        ASSERT_NE(QCoreApplication::instance(), nullptr);
    }
    void TearDown() override {
        if (view) {
            EXPECT_EQ(view->removed(), kResultOk);
            view->setFrame(nullptr);
        }
    }

    // The host's loop: it waits for its next timer and fires what is due. With hostRunsQt it also
    // runs Qt's events, as a loop over the GLib main context that Qt's dispatcher shares does.
    bool hostLoopUntil(const std::function<bool()>& ready, bool hostRunsQt = false) {
        const QDeadlineTimer deadline(20000);
        while (!ready() && !deadline.hasExpired()) {
            std::this_thread::sleep_for(10ms);
            runLoop->advance(10ms);
            if (hostRunsQt)
                QCoreApplication::processEvents();
        }
        return ready();
    }
    QImage hostWindowPicture() const {
        return QGuiApplication::primaryScreen()->grabWindow(window.id()).toImage();
    }
    bool editorShown() const {
        return host_pictures::showsWindow(
            hostWindowPicture(), 1.0,
            {QRect(QPoint(0, kMenuBarHeight), editor.geometry.size()), editor.colour});
    }
    QWidget* editorWindow() const {
        for (QWidget* widget : QApplication::allWidgets())
            if (widget->windowTitle().startsWith(QStringLiteral("Test editor")) &&
                widget->isVisible())
                return widget;
        return nullptr;
    }

    const host_pictures::Shown editor = host_pictures::shown[0];
    InstallRoot root;
    IPtr<HostApplication> host = IPtr<HostApplication>::adopt(new HostApplication(u"Tests"));
    IPtr<SteppedRunLoop> runLoop = IPtr<SteppedRunLoop>::adopt(new SteppedRunLoop);
    IPtr<PlugFrame> frame = IPtr<PlugFrame>::adopt(new PlugFrame(runLoop.get()));
    std::unique_ptr<LoadedPlugin> plugin;
    HostWindow window;
    IPtr<IPlugView> view;
};

TEST_F(PluginViewRunLoopXvfbTest, TheHostsRunLoopPaintsTheEditorAndAClickReachesIt) {
    EXPECT_TRUE(hostLoopUntil([&] { return editorShown(); }))
        << "the editor did not paint into the host's window";
    EXPECT_EQ(HostLoopEvents::instance().runner(), HostLoopEvents::Runner::RunLoopTimer);

    QWidget* editorWindow = nullptr;
    ASSERT_TRUE(hostLoopUntil([&] { return (editorWindow = this->editorWindow()) != nullptr; }));
    auto* button = new QPushButton(QStringLiteral("Go"), editorWindow);
    button->setGeometry(20, 40, 80, 24);
    button->show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    // Painted into the host's window once the run loop has run Qt's events again.
    const QPoint centre = onRoot(window.connection(), button, button->rect().center());
    ASSERT_TRUE(hostLoopUntil([&] {
        const QImage pixel =
            QGuiApplication::primaryScreen()->grabWindow(0, centre.x(), centre.y(), 1, 1).toImage();
        return !pixel.isNull() && QColor(pixel.pixel(0, 0)) != editor.colour;
    })) << "the new button was not painted";

    FakeInput input(window.connection());
    input.moveTo(centre);
    input.click();
    EXPECT_TRUE(hostLoopUntil([&] { return clicks == 1; })) << "the click did not reach the editor";
}

// The host's loop runs Qt before the run loop's timer could: the timer leaves Qt to it and goes.
TEST_F(PluginViewRunLoopXvfbTest, AHostLoopThatRunsQtKeepsRunningItAlone) {
    const std::size_t timers = runLoop->timerCount();
    EXPECT_TRUE(hostLoopUntil(
        [&] {
            return editorShown() &&
                   HostLoopEvents::instance().runner() != HostLoopEvents::Runner::Undecided;
        },
        true));
    EXPECT_EQ(HostLoopEvents::instance().runner(), HostLoopEvents::Runner::HostLoop);
    EXPECT_EQ(runLoop->timerCount(), timers - 1) << "the plug-in still runs Qt from its timer";
}

} // namespace
