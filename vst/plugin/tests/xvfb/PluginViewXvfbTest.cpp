// The plug-in's view in a host's X window on the X display of the Xvfb the test command starts:
// the window is made here with xcb alone, as a host makes its plug-in window, and the view,
// asked for by the host's window type, puts the editor into it. The window as the X server
// shows it is written to the picture file the build names, for a person to look at.
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/tests/pictures/PictureChecks.h"
#include "platform/qtoptserver/ForeignWindowFocus.h"
#include "testsupport/WindowPicture.h"
#include "vst/plugin/tests/bridge/PluginHost.h"
#include "vst/plugin/tests/xvfb/GlibHostLoop.h"
#include "vst/plugin/tests/xvfb/OneTestEditor.h"
#include "vst/plugin/tests/xvfb/XvfbHost.h"
#include "vst/vstserver/CVSTEditorConnect.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QScreen>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace plugin_test;
using namespace plugin_xvfb;

bool runUntil(const std::function<bool()>& ready) {
    const QDeadlineTimer deadline(20000);
    while (!ready() && !deadline.hasExpired())
        if (QCoreApplication::instance())
            hostTurn(50);
    return ready();
}

// The plug-in with the real bridge, a test add-on standing in for the main editor (one editor
// window, opened by default), and the view attached to the host's window.
class PluginViewXvfbTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(qgetenv("DISPLAY"), QByteArray()) << "no X display";
        plugin = std::make_unique<LoadedPlugin>(host.get());
        auto* bridge = static_cast<CVSTEditorConnect*>(plugin->connectThroughProxy());
        ASSERT_NO_FATAL_FAILURE(showOneTestEditor(bridge, editor));
        ASSERT_NE(window.id(), 0u);

        view = IPtr<IPlugView>::adopt(plugin->controller->createView("editor"));
        ASSERT_TRUE(view);
        EXPECT_EQ(view->isPlatformTypeSupported(kPlatformTypeX11EmbedWindowID), 0);
        ViewRect size{};
        ASSERT_EQ(view->getSize(&size), kResultTrue);
        EXPECT_EQ(size.getWidth(), kWidth);
        EXPECT_EQ(size.getHeight(), kHeight);
        ASSERT_EQ(view->attached(window.parent(), kPlatformTypeX11EmbedWindowID), kResultOk);
        // The bridge made the application on this thread, the host's user-interface thread.
        ASSERT_NE(QCoreApplication::instance(), nullptr);
        ASSERT_NO_FATAL_FAILURE(useChosenHostLoop());
    }
    void TearDown() override {
        if (view)
            EXPECT_EQ(view->removed(), kResultOk);
    }

    const host_pictures::Shown editor = host_pictures::shown[0];
    InstallRoot root;
    IPtr<HostApplication> host = IPtr<HostApplication>::adopt(new HostApplication(u"Tests"));
    std::unique_ptr<LoadedPlugin> plugin;
    HostWindow window;
    IPtr<IPlugView> view;
};

TEST_F(PluginViewXvfbTest, AttachedPutsTheEditorIntoTheHostsXWindow) {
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
    view.reset();
    QImage after;
    EXPECT_TRUE(runUntil([&] {
        after = QGuiApplication::primaryScreen()->grabWindow(window.id()).toImage();
        return coveredShare(after) < 0.01;
    })) << "the editor left "
        << coveredShare(after) << " of the host's window covered";
}

// Ardour forwards no keys to a plug-in's window, so the editor takes the X keyboard focus when it
// is clicked: typed keys reach a text field of an editor window, Ctrl+Z reaches the field's undo
// and, away from the field, the editor window's undo; once the pointer leaves the editor the focus
// is the host's again.
TEST_F(PluginViewXvfbTest, AClickTakesTheKeyboardFocusUntilThePointerLeaves) {
    // The host's main window, beside its plug-in window, holds the focus: keys typed over the
    // editor go there unless the editor takes the focus.
    HostWindow daw(QPoint(kWidth + 100, 0));
    xcb_connection_t* x = daw.connection();
    xcb_set_input_focus(x, XCB_INPUT_FOCUS_POINTER_ROOT, daw.id(), XCB_CURRENT_TIME);
    ASSERT_EQ(inputFocus(x), daw.id());
    QWidget* editorWindow = nullptr;
    ASSERT_TRUE(runUntil([&] {
        for (QWidget* widget : QApplication::allWidgets())
            if (widget->windowTitle().startsWith(QStringLiteral("Test editor")) &&
                widget->isVisible())
                editorWindow = widget;
        return editorWindow != nullptr;
    }));
    auto* field = new QLineEdit(editorWindow);
    field->setGeometry(20, 40, 160, 24);
    field->show();
    // An editor's undo, bound as an editor binds it: a shortcut of its window.
    int undos = 0;
    auto* undo = new QAction(editorWindow);
    undo->setShortcut(QKeySequence::Undo);
    QObject::connect(undo, &QAction::triggered, [&undos] { ++undos; });
    editorWindow->addAction(undo);
    ASSERT_TRUE(runUntil([&] { return field->isVisible(); }));
    const xcb_window_t editorX = static_cast<xcb_window_t>(field->window()->winId());

    FakeInput input(x);
    input.moveTo(onRoot(x, field, field->rect().center()));
    input.click();
    EXPECT_TRUE(runUntil([&] { return field->hasFocus(); })) << "the click gave no focus";
    EXPECT_EQ(inputFocus(x), editorX) << "the editor did not take the X focus";

    input.keys({'q'});
    input.keys({'x'});
    EXPECT_TRUE(runUntil([&] { return field->text() == QStringLiteral("qx"); }))
        << "the field shows \"" << field->text().toStdString() << "\"";
    input.keys({FakeInput::kControl, 'z'});
    EXPECT_TRUE(runUntil([&] { return field->text().isEmpty(); }))
        << "Ctrl+Z left \"" << field->text().toStdString() << "\"";
    // Away from the field, Ctrl+Z is the editor window's.
    input.moveTo(onRoot(x, editorWindow, editorWindow->rect().bottomRight() - QPoint(20, 20)));
    input.click();
    EXPECT_TRUE(runUntil([&] { return editorWindow->hasFocus(); }));
    input.keys({FakeInput::kControl, 'z'});
    EXPECT_TRUE(runUntil([&] { return undos == 1; })) << "the editor's undo ran " << undos;

    // Out of the host's windows, on the rest of the screen.
    input.moveTo(QPoint(kWidth + 200, kHeight + 200));
    EXPECT_TRUE(runUntil([&] { return inputFocus(x) == daw.id(); }))
        << "the focus stayed on " << inputFocus(x);
}

} // namespace
