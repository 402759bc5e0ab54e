// The editor in a DAW's plug-in window on a desktop with a real window manager (openbox) on the
// X display of the Xvfb the test command starts. The DAW's windows are made here with xcb alone,
// as a DAW on Linux makes them: a main window and a plug-in window, a managed top-level transient
// for the main window, holding the child window the plug-in's view is attached to. The editor is
// the product's, with every add-on. A window manager keeps a dialog above only the top-level its
// WM_TRANSIENT_FOR names, so every question and file dialog of the editor must name the plug-in
// window; one click on the editor's menu bar opens its menu while the DAW had the focus, and the
// menu stays open while the DAW's toolkit moves the focus; a click on a part's OUTPUT field shows
// its list there and changes nothing.
#include "console/qt/DocumentKinds.h"
#include "vst/plugin/tests/bridge/PluginHost.h"
#include "vst/plugin/tests/xvfb/DawWindows.h"
#include "vst/plugin/tests/xvfb/GlibHostLoop.h"
#include "vst/plugin/tests/xvfb/WindowManager.h"
#include "vst/plugin/tests/xvfb/XvfbHost.h"

#include "platform/qtoptserver/ForeignWindowTree.h"

#include <QAbstractNativeEventFilter>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace plugin_test;
using namespace plugin_xvfb;

// The knob of part 1's level fader at 100 in the editor's mixer, from the editor's corner.
const QPoint kVolumeKnob(590, 129);
// The mixer's OUTPUT fields, a point of their row left of the text, the colour of a list's row
// under the pointer, and a spot of the editor below its mixer where no list lies.
constexpr const char* kOutputField = "popupOutputSelect";
const QPoint kOutputRow(4, 8);
constexpr QRgb kListRowUnderPointer = 0xFF0394D0u;
const QPoint kQuietSpotOfTheEditor(300, 600);

bool runUntil(const std::function<bool()>& ready, int deadlineMs = 20000) {
    const QDeadlineTimer deadline(deadlineMs);
    while (!ready() && !deadline.hasExpired())
        hostTurn(50);
    return ready();
}

bool viewable(xcb_connection_t* x, xcb_window_t window) {
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr);
    const bool shown = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return shown;
}

// Where the window manager stacks a top-level: the place of its frame among the root's
// children, bottom first.
int stackingPlace(xcb_connection_t* x, xcb_window_t client) {
    const std::vector<std::uint32_t> up = ForeignWindowTree::ancestors(x, client);
    if (up.empty())
        return -1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr);
    int place = -1;
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        const int count = xcb_query_tree_children_length(tree);
        place = int(std::find(children, children + count, up.back()) - children);
        if (place == count)
            place = -1;
    }
    std::free(tree);
    return place;
}

class PluginWindowManagerXvfbTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(qgetenv("DISPLAY"), QByteArray()) << "no X display";
        ASSERT_TRUE(QFile::exists(QLatin1String(kOpenbox)))
            << kOpenbox << " is missing: scripts/setup.sh installs openbox";
        daw = std::make_unique<DawWindows>();
        x = daw->connection();
        wm.watch(daw->pluginWindow());
        wm.watch(daw->main());
        ASSERT_TRUE(wm.start()) << "openbox did not take the display";
        ASSERT_TRUE(wm.untilSaid([&] {
            return wm.manages(daw->main()) && wm.manages(daw->pluginWindow());
        })) << "openbox does not manage the DAW's windows";

        plugin = std::make_unique<LoadedPlugin>(host.get());
        ASSERT_NE(plugin->connectThroughProxy(), nullptr);
        view = IPtr<IPlugView>::adopt(plugin->controller->createView("editor"));
        ASSERT_TRUE(view);
        ASSERT_EQ(view->attached(daw->viewParent(), kPlatformTypeX11EmbedWindowID), kResultOk);
        ASSERT_NE(QCoreApplication::instance(), nullptr);
        ASSERT_NO_FATAL_FAILURE(useChosenHostLoop());
        // Painted once part 1's level fader shows, its knob white at 100.
        ASSERT_TRUE(runUntil([&] { return editorPixel(kVolumeKnob) == 0xFFFFFFFFu; }, 60000))
            << "the editor did not paint part 1's level fader";
        menuBar = findMenuBar();
        ASSERT_NE(menuBar, nullptr);
    }
    void TearDown() override {
        if (view) {
            EXPECT_EQ(view->removed(), kResultOk);
        }
    }

    QPoint editorOnRoot() const {
        xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
            x,
            xcb_translate_coordinates(x, daw->view(),
                                      xcb_setup_roots_iterator(xcb_get_setup(x)).data->root, 0, 0),
            nullptr);
        const QPoint at = reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint();
        std::free(reply);
        return at;
    }
    QRgb editorPixel(QPoint p) const { return screenPixel(editorOnRoot() + p); }
    static QRgb screenPixel(QPoint at) {
        const QImage pixel =
            QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage();
        return pixel.isNull() ? 0 : pixel.pixel(0, 0) | 0xFF000000u;
    }
    static QMenuBar* findMenuBar() {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* bar = qobject_cast<QMenuBar*>(widget); bar && bar->isVisible())
                return bar;
        return nullptr;
    }
    QAction* fileMenu() const {
        for (QAction* action : menuBar->actions())
            if (action->text() == QStringLiteral("&File"))
                return action;
        return nullptr;
    }
    QAction* fileItem(const QString& text) const {
        QAction* file = fileMenu();
        if (!file || !file->menu())
            return nullptr;
        for (QAction* action : file->menu()->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }
    // A click on the DAW's main window, as a musician goes back to the DAW; done once the window
    // manager has restacked the windows for it.
    bool clickTheDaw(FakeInput& input) {
        const int restacked = wm.changes("_NET_CLIENT_LIST_STACKING");
        input.moveTo(QPoint(400, 300));
        input.click();
        return wm.untilSaid([&] { return wm.changes("_NET_CLIENT_LIST_STACKING") > restacked; });
    }

    InstallRoot root{InstallRoot::AddOns::Product};
    IPtr<HostApplication> host = IPtr<HostApplication>::adopt(new HostApplication(u"Tests"));
    WindowManager wm;
    std::unique_ptr<DawWindows> daw;
    xcb_connection_t* x = nullptr;
    std::unique_ptr<LoadedPlugin> plugin;
    IPtr<IPlugView> view;
    QPointer<QMenuBar> menuBar;
};

// What each modal window of the editor showed, and the top-level its WM_TRANSIENT_FOR named.
struct Shown {
    std::string what;
    std::optional<xcb_window_t> transientFor;
};

// Answers the editor's modal windows from the event loop they run, one step a window in order,
// and every window past them with the last step, once the X server shows the window; records
// each.
class ModalSteps : public QObject {
public:
    using Step = std::function<void(QWidget*)>;

    ModalSteps(xcb_connection_t* x, std::vector<Step> steps, Step rest)
        : x(x), steps(std::move(steps)), rest(std::move(rest)) {
        connect(&poll, &QTimer::timeout, this, &ModalSteps::look);
        poll.start(20);
    }
    bool done() const { return next >= steps.size() && !QApplication::activeModalWidget(); }

    std::vector<Shown> shown;

private:
    void look() {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || window == current ||
            !viewable(x, static_cast<xcb_window_t>(window->winId())))
            return;
        current = window;
        auto* box = qobject_cast<QMessageBox*>(window);
        shown.push_back({(box ? box->text() : window->metaObject()->className()).toStdString(),
                         windowProperty(x, static_cast<xcb_window_t>(window->winId()),
                                        XCB_ATOM_WM_TRANSIENT_FOR)});
        const Step step = next < steps.size() ? steps[next++] : rest;
        // From the event loop: a step may open a window of its own and wait in it.
        QTimer::singleShot(0, window, [window, step] { step(window); });
    }

    xcb_connection_t* x;
    std::vector<Step> steps;
    Step rest;
    std::size_t next = 0;
    QPointer<QWidget> current;
    QTimer poll;
};

void press(QWidget* window, QMessageBox::StandardButton button) {
    auto* box = qobject_cast<QMessageBox*>(window);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->button(button), nullptr);
    box->button(button)->click();
}

// File > Open... over an edited document: the question whether to save it, the file dialog, and
// the message that the chosen file is no document each name the plug-in window, and the question
// stays above the DAW's main window once the musician clicks that.
TEST_F(PluginWindowManagerXvfbTest, TheEditorsDialogsStandOverThePluginWindow) {
    FakeInput input(x);
    // An edit: part 1's level fader dragged down.
    input.moveTo(editorOnRoot() + kVolumeKnob);
    input.press();
    for (int step = 1; step <= 6; ++step)
        input.moveTo(editorOnRoot() + kVolumeKnob - QPoint(5 * step, 0));
    input.release();
    ASSERT_TRUE(runUntil([&] { return editorPixel(kVolumeKnob) != 0xFFFFFFFFu; }))
        << "the fader did not move";

    QTemporaryDir folder;
    const QString notADocument = folder.filePath(QStringLiteral("not-a-document") +
                                                 QLatin1String(kKoralRackQxEditorFileExtension));
    {
        QFile file(notADocument);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a document of the editor's");
    }
    bool questionAboveTheDaw = false;
    ModalSteps steps(x,
                     {[&](QWidget* question) {
                          if (clickTheDaw(input)) {
                              const int place =
                                  stackingPlace(x, static_cast<xcb_window_t>(question->winId()));
                              questionAboveTheDaw = place > stackingPlace(x, daw->main());
                          }
                          press(question, QMessageBox::No);
                      },
                      [&](QWidget* dialog) {
                          auto* files = qobject_cast<QFileDialog*>(dialog);
                          ASSERT_NE(files, nullptr);
                          // The dialog leaves the name field alone while that has the focus.
                          if (QWidget* focused = files->focusWidget())
                              focused->clearFocus();
                          files->selectFile(notADocument);
                          static_cast<QDialog*>(files)->accept();
                      }},
                     // What the editor says of the file, in as many message boxes as it takes.
                     [](QWidget* message) { press(message, QMessageBox::Ok); });
    QAction* open = fileItem(QStringLiteral("&Open..."));
    ASSERT_NE(open, nullptr);
    QTimer::singleShot(0, open, &QAction::trigger);
    EXPECT_TRUE(runUntil([&] { return steps.done(); }, 60000))
        << "the editor's windows were not all answered";

    // The question, the file dialog and at least one message.
    ASSERT_GE(steps.shown.size(), 3u);
    EXPECT_EQ(steps.shown[0].what, "Save changes to Untitled 1?");
    EXPECT_EQ(steps.shown[1].what, "QFileDialog");
    for (const Shown& window : steps.shown)
        EXPECT_EQ(window.transientFor.value_or(0), daw->pluginWindow())
            << "\"" << window.what << "\" is transient for " << window.transientFor.value_or(0)
            << ", not the plug-in window " << daw->pluginWindow() << " (its view is " << daw->view()
            << ")";
    EXPECT_TRUE(questionAboveTheDaw) << "a click on the DAW's window hid the question";
}

// File > Open... up, the musician closes the plug-in window, goes to the DAW's main window and
// opens the plug-in window again there: the file dialog, still waiting for an answer, stands over
// the plug-in window and the DAW's main window again, and stays there at the next click on the
// DAW's window. The window manager forgets a transient's
// parent while that is closed; a dialog left under the DAW's window leaves the editor refusing
// every click with nothing to answer in sight.
TEST_F(PluginWindowManagerXvfbTest, AnOpenDialogStandsOverThePluginWindowClosedAndOpenedAgain) {
    FakeInput input(x);
    bool closed = false;
    bool overBoth = false;
    bool staysOver = false;
    int dialogAt = -1, pluginAt = -1, mainAt = -1;
    ModalSteps steps(x, {[&](QWidget* dialog) {
                         ASSERT_NE(qobject_cast<QFileDialog*>(dialog), nullptr);
                         const auto shown = static_cast<xcb_window_t>(dialog->winId());
                         daw->closePluginWindow();
                         closed = wm.untilSaid([&] { return !viewable(x, daw->pluginWindow()); });
                         if (closed && clickTheDaw(input)) {
                             daw->openPluginWindow();
                             const auto stacked = [&] {
                                 dialogAt = stackingPlace(x, shown);
                                 pluginAt = stackingPlace(x, daw->pluginWindow());
                                 mainAt = stackingPlace(x, daw->main());
                                 return viewable(x, daw->pluginWindow()) && dialogAt > pluginAt &&
                                        dialogAt > mainAt;
                             };
                             // Openbox restacks in steps as it takes the window anew, and the
                             // editor hears of the window from its own event loop.
                             runUntil(stacked, 5000);
                             overBoth = stacked();
                             // The window manager knows the parent again: another click on the
                             // DAW's window leaves the dialog over it.
                             if (overBoth && clickTheDaw(input)) {
                                 runUntil(stacked, 2000);
                                 staysOver = stacked();
                             }
                         }
                         static_cast<QDialog*>(dialog)->reject();
                     }},
                     [](QWidget* other) { static_cast<QDialog*>(other)->reject(); });
    QAction* open = fileItem(QStringLiteral("&Open..."));
    ASSERT_NE(open, nullptr);
    QTimer::singleShot(0, open, &QAction::trigger);
    EXPECT_TRUE(runUntil([&] { return steps.done(); }, 60000))
        << "the editor's windows were not all answered";
    ASSERT_EQ(steps.shown.size(), 1u);
    ASSERT_TRUE(closed) << "the plug-in window did not close";
    EXPECT_TRUE(overBoth) << "the dialog stands at " << dialogAt << ", the plug-in window at "
                          << pluginAt << ", the DAW's main window at " << mainAt;
    EXPECT_TRUE(staysOver) << "a click on the DAW's window hid the dialog again";
}

// What the editor's Qt has taken from its connection: the XEmbed messages, and the core focus
// events of the editor's own window. Installed after the editor's own filters, it sees each event
// before they do.
class EventsSeen : public QAbstractNativeEventFilter {
public:
    EventsSeen(xcb_atom_t xembed, xcb_window_t editor) : xembed(xembed), editor(editor) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~EventsSeen() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const std::uint8_t kind = event->response_type & 0x7F;
        if (kind == XCB_CLIENT_MESSAGE &&
            reinterpret_cast<const xcb_client_message_event_t*>(event)->type == xembed)
            ++xembedCount;
        if (kind == XCB_FOCUS_IN &&
            reinterpret_cast<const xcb_focus_in_event_t*>(event)->event == editor)
            ++focusIns;
        return false;
    }

    const xcb_atom_t xembed;
    const xcb_window_t editor;
    int xembedCount = 0;
    int focusIns = 0;
};

// One click on the editor's File menu opens the menu, and it stays open while the window manager
// makes the plug-in window active and the DAW's toolkit answers that, 20 times of 20: after the
// musician went back to the DAW's main window, and after the plug-in window was closed and opened
// again. In Ardour the steps come in this order: the editor opens the menu on the press, then GTK
// hears that its plug-in window has the focus (XEMBED_FOCUS_IN), moves the X focus into a window
// of its own inside the plug-in window, and, once the menu's keyboard grab has taken the focus
// from it, hears that it has lost it (XEMBED_FOCUS_OUT); the DAW here handles its events after the
// editor has opened the menu, one at a time, each once the editor has taken what the one before
// sent. The menu has stayed open through a focus move once the editor has the X focus again and
// its Qt has heard so; a menu that Qt closes for the move ends the wait too.
TEST_F(PluginWindowManagerXvfbTest, OneClickOpensAMenuOfTheMenuBarWhileTheDawMovesTheFocus) {
    FakeInput input(x);
    const auto editor = static_cast<xcb_window_t>(menuBar->window()->winId());
    EventsSeen seen(atomNamed(x, "_XEMBED"), editor);
    const auto dawTakesItsEvents = [&] {
        while (daw->dispatchOne())
            EXPECT_TRUE(runUntil([&] { return seen.xembedCount == daw->xembedSent(); }, 5000))
                << "the editor did not take the view's XEmbed message";
        hostTurnOnce();
    };
    dawTakesItsEvents();
    QAction* file = fileMenu();
    ASSERT_NE(file, nullptr);
    QMenu* menu = file->menu();
    ASSERT_NE(menu, nullptr);
    int opened = 0;
    int stayed = 0;
    int focusMoves = 0;
    constexpr int kTries = 20;
    for (int round = 0; round < kTries; ++round) {
        SCOPED_TRACE(round);
        const bool reopened = round % 2 == 1;
        if (reopened) {
            // The window is taken anew and made active; the DAW has not yet answered that when
            // the click comes.
            daw->closePluginWindow();
            ASSERT_TRUE(wm.untilSaid([&] { return !viewable(x, daw->pluginWindow()); }));
            daw->openPluginWindow();
            ASSERT_TRUE(wm.untilSaid([&] {
                return viewable(x, daw->pluginWindow()) && wm.active() == daw->pluginWindow();
            })) << "the window manager did not make the opened plug-in window active";
        } else {
            ASSERT_TRUE(clickTheDaw(input));
            ASSERT_TRUE(wm.untilSaid([&] { return wm.active() == daw->main(); }))
                << "the DAW's window did not become active";
            dawTakesItsEvents();
        }
        ASSERT_FALSE(menu->isVisible());
        const int movesBefore = daw->focusMoves();
        input.moveTo(onRoot(x, menuBar, menuBar->actionGeometry(file).center()));
        input.click();
        const bool shown = runUntil([&] { return menu->isVisible(); }, 5000);
        opened += shown ? 1 : 0;
        EXPECT_TRUE(shown) << "the click opened no menu";
        if (!reopened) {
            EXPECT_TRUE(wm.untilSaid([&] { return wm.active() == daw->pluginWindow(); }))
                << "the window manager did not make the plug-in window active";
        }
        const int focusInsBefore = seen.focusIns;
        dawTakesItsEvents();
        const bool moved = daw->focusMoves() > movesBefore;
        focusMoves += moved ? 1 : 0;
        if (moved)
            runUntil(
                [&] {
                    return !menu->isVisible() ||
                           (seen.focusIns > focusInsBefore && inputFocus(x) == editor);
                },
                5000);
        const bool open = menu->isVisible() && QApplication::activePopupWidget() == menu;
        stayed += shown && open ? 1 : 0;
        EXPECT_TRUE(open) << "the menu closed as the focus moved";
        menu->close();
        ASSERT_TRUE(runUntil([&] { return !menu->isVisible(); }, 5000));
    }
    EXPECT_EQ(opened, kTries);
    EXPECT_EQ(stayed, kTries);
    // The DAW moved the focus in every try, or the tries would show nothing.
    EXPECT_EQ(focusMoves, kTries);
    EXPECT_GE(daw->xembedSent(), 2) << "the view told the editor nothing of the focus";
}

// The OUTPUT field of parts 3 to 5 in the editor's mixer, as a musician meets it in the DAW's
// plug-in window: a click shows the list over the field, on the screen and above the plug-in
// window, and changes nothing; a click outside the list (elsewhere in the editor, or on the DAW's
// main window) closes it and changes nothing either, so the next part's field opens its own list.
TEST_F(PluginWindowManagerXvfbTest, AClickOnAPartsOutputShowsItsListAndChangesNothing) {
    FakeInput input(x);
    // The fields sit one above the other, one mixer row apart.
    std::vector<QAbstractSlider*> outputs;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* field = qobject_cast<QAbstractSlider*>(widget);
            field && field->isVisible() && field->objectName() == QLatin1String(kOutputField))
            outputs.push_back(field);
    std::sort(outputs.begin(), outputs.end(), [](const QWidget* a, const QWidget* b) {
        return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y();
    });
    ASSERT_GE(outputs.size(), 5u) << "no OUTPUT fields in the mixer";
    const std::vector<QAbstractSlider*> parts(outputs.begin() + 2, outputs.begin() + 5);
    const auto values = [&] {
        std::vector<int> now;
        for (const QAbstractSlider* field : parts)
            now.push_back(field->value());
        return now;
    };
    const std::vector<int> before = values();
    const struct {
        const char* where;
        std::function<QPoint()> at;
    } leaves[] = {
        {"elsewhere in the editor", [&] { return editorOnRoot() + kQuietSpotOfTheEditor; }},
        {"on the DAW's main window", [] { return QPoint(400, 300); }},
    };
    for (const auto& leave : leaves) {
        for (std::size_t part = 0; part < parts.size(); ++part) {
            SCOPED_TRACE(std::string(leave.where) + ", part " + std::to_string(part + 3));
            QAbstractSlider* field = parts[part];
            const QPoint fieldAt = onRoot(x, field, kOutputRow);
            input.moveTo(fieldAt);
            input.click();
            QWidget* list = nullptr;
            EXPECT_TRUE(runUntil(
                [&] {
                    list = QApplication::activePopupWidget();
                    return list && viewable(x, static_cast<xcb_window_t>(list->winId()));
                },
                5000))
                << "the click showed no list";
            if (list) {
                EXPECT_GT(stackingPlace(x, static_cast<xcb_window_t>(list->winId())),
                          stackingPlace(x, daw->pluginWindow()))
                    << "the list lies under the plug-in window";
                // The list's current row lies over the field, drawn as the row under the pointer.
                EXPECT_TRUE(
                    runUntil([&] { return screenPixel(fieldAt) == kListRowUnderPointer; }, 5000))
                    << "the list does not show over the field";
            }
            EXPECT_EQ(values(), before) << "the click changed a value";
            input.moveTo(leave.at());
            input.click();
            EXPECT_TRUE(runUntil([&] { return !QApplication::activePopupWidget(); }, 5000))
                << "a click outside left the list open";
            EXPECT_EQ(values(), before) << "the click outside changed a value";
            if (QWidget* open = QApplication::activePopupWidget())
                open->close();
        }
    }
}

} // namespace
