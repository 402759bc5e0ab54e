// The plug-in's view in a host's X window on the X display of the Xvfb the test command starts:
// the window is made here with xcb alone, as a host makes its plug-in window, and the view,
// asked for by the host's window type, puts the editor into it. The window as the X server
// shows it is written to the picture file the build names, for a person to look at.
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/tests/pictures/PictureChecks.h"
#include "testsupport/WindowPicture.h"
#include "vst/plugin/tests/bridge/PluginHost.h"
#include "vst/vstserver/CVSTEditorConnect.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace plugin_test;

constexpr int kWidth = 1014;
constexpr int kHeight = 679;
constexpr QRgb kHostGrey = 0xFF808080u;
constexpr int kMenuBarHeight = 24;

// A plain mapped window of the host's own connection, mid grey where nothing covers it.
class HostWindow {
public:
    HostWindow() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_))
            return;
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        const std::uint32_t values[] = {kHostGrey & 0xFFFFFFu};
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, kWidth,
                          kHeight, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL, values);
        xcb_map_window(connection_, window_);
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }
    ~HostWindow() {
        if (window_)
            xcb_destroy_window(connection_, window_);
        xcb_disconnect(connection_);
    }
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    std::uint32_t id() const { return window_; }
    // The host's view of it: the window id as the pointer the view is given.
    void* parent() const { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(window_)); }

private:
    xcb_connection_t* connection_;
    std::uint32_t window_ = 0;
};

bool runUntil(const std::function<bool()>& ready) {
    const QDeadlineTimer deadline(20000);
    while (!ready() && !deadline.hasExpired())
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return ready();
}

// The share of the picture that is not the host window's own grey.
double coveredShare(const QImage& shot) {
    if (shot.isNull())
        return 0.0;
    qint64 covered = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            covered += (shot.pixel(x, y) | 0xFF000000u) != kHostGrey ? 1 : 0;
    return double(covered) / (double(shot.width()) * shot.height());
}

TEST(PluginViewXvfbTest, AttachedPutsTheEditorIntoTheHostsXWindow) {
    ASSERT_NE(qgetenv("DISPLAY"), QByteArray()) << "no X display";
    InstallRoot root;
    auto host = IPtr<HostApplication>::adopt(new HostApplication(u"Tests"));
    LoadedPlugin plugin(host.get());
    auto* bridge = static_cast<CVSTEditorConnect*>(plugin.connectThroughProxy());
    ASSERT_NE(bridge, nullptr);
    ASSERT_EQ(bridge->editorHost()->modules()->size(), 1u);
    auto* control = static_cast<TestAddOnControl*>(
        bridge->editorHost()->modules()->at(0)->plugIn->GP_queryInterface(kTestAddOnControlId));
    ASSERT_NE(control, nullptr);
    const host_pictures::Shown editor = host_pictures::shown[0];
    TestEditorSpec spec;
    spec.guid = QUuid::createUuid();
    spec.menuPath = QStringLiteral("&File[/]Open Editor A");
    spec.flags = kGPOpenByDefault;
    spec.size = editor.geometry.size();
    spec.colour = editor.colour;
    control->setEditors({spec});
    HostWindow window;
    ASSERT_NE(window.id(), 0u);

    auto view = IPtr<IPlugView>::adopt(plugin.controller->createView("editor"));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->isPlatformTypeSupported(kPlatformTypeX11EmbedWindowID), 0);
    ViewRect size{};
    ASSERT_EQ(view->getSize(&size), kResultTrue);
    EXPECT_EQ(size.getWidth(), kWidth);
    EXPECT_EQ(size.getHeight(), kHeight);
    ASSERT_EQ(view->attached(window.parent(), kPlatformTypeX11EmbedWindowID), kResultOk);
    // The bridge made the application on this thread, the host's user-interface thread.
    ASSERT_NE(QCoreApplication::instance(), nullptr);

    QImage shot;
    const bool shown = runUntil([&] {
        shot = QGuiApplication::primaryScreen()->grabWindow(window.id()).toImage();
        return host_pictures::showsWindow(
            shot, 1.0, {QRect(QPoint(0, kMenuBarHeight), editor.geometry.size()), editor.colour});
    });
    ASSERT_TRUE(window_picture::write(shot, KRQX_PLUGIN_VIEW_PICTURE));
    EXPECT_TRUE(shown) << "the editor window does not show whole below the menu bar";
    EXPECT_GT(coveredShare(shot), 0.99) << "the editor leaves the host's window uncovered";
    EXPECT_EQ(shot.size(), QSize(kWidth, kHeight));

    EXPECT_EQ(view->removed(), kResultOk);
    QImage after;
    EXPECT_TRUE(runUntil([&] {
        after = QGuiApplication::primaryScreen()->grabWindow(window.id()).toImage();
        return coveredShare(after) < 0.01;
    })) << "the editor left "
        << coveredShare(after) << " of the host's window covered";
}

} // namespace
