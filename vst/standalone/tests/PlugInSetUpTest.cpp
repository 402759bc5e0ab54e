/*
 * Starts the host on a probe plug-in and follows the set-up from loading the bundle to showing the
 * window, mostly through the lines the probe logs. Tests that need a working editor take a started
 * host; those that expect a refusal make one and run searchVSTModule themselves, with any failure
 * switched on beforehand. Several checks concern what happens when the host is destroyed, so
 * blocks and resets end it before the log or the settings are read.
 */
#include "vst/standalone/tests/support/StandaloneFixture.h"

#include "platform/vst3/base/MemoryStream.h"
#include "platform/vst3/base/VstString.h"
#include "vst/standalone/WindowPlacement.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QScreen>

#include <cstring>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

using PlugInSetUpTest = StandaloneFixture;

TEST_F(PlugInSetUpTest, SetsThePlugInUpAndShowsItsEditorInAFixedWindow) {
    auto host = startedHost();
    QWidget* window = host->mainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QLatin1String("KORAL-RACK QX Editor"));
    EXPECT_EQ(window->size(), QSize(1014, 679));
    // Equal limits are what setFixedSize leaves behind, so this shows that the view was taken as
    // one that cannot resize.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);

    // The probe lists its controller first: the audio module was still found, made first,
    // told who hosts it, connected and given the window's X11 id.
    const QStringList expected{
        QStringLiteral("component initialize"),
        QStringLiteral("host Standalone|Version 1.6.6|Build 28"),
        QStringLiteral("controller initialize"),
        QStringLiteral("connect"),
        QStringLiteral("hostReadyForSetPortConnections"),
        QStringLiteral("attached X11EmbedWindowID %1").arg(window->winId()),
    };
    // The whole list is compared, so an extra call or a changed order fails too. It comes before
    // the event loop is run below, which adds timer lines to the log.
    EXPECT_EQ(log_.lines(), expected);
    // The frame's run loop is the Qt event loop's.
    EXPECT_TRUE(runEventsUntil([&] { return log_.has(QStringLiteral("timer")); }));
}

TEST_F(PlugInSetUpTest, TheAudioModuleClassIsFoundWhereverItStands) {
    // A factory that has categories and no objects: createInstance always refuses, so the class
    // has to be found from the class information alone.
    struct FakeFactory : FObject<IPluginFactory> {
        std::vector<const char*> categories;
        tresult getFactoryInfo(PFactoryInfo*) override { return kResultOk; }
        int32 countClasses() override { return static_cast<int32>(categories.size()); }
        tresult getClassInfo(int32 index, PClassInfo* info) override {
            if (index < 0 || index >= countClasses())
                return kInvalidArgument;
            *info = PClassInfo{};
            // The index plus one marks the class. When class 2 is found the byte is 3, and a byte
            // of 0 means that the information was never filled in.
            info->cid[0] = static_cast<char>(index + 1);
            copyToField(info->category, sizeof info->category, categories[index]);
            return kResultOk;
        }
        tresult createInstance(FIDString, FIDString, void**) override { return kNoInterface; }
    };
    // With two audio module classes the first is taken, index 2 in the third row. The category
    // must match as a whole, so one that only begins with the right words is not found, and
    // neither is anything in an empty factory.
    const struct {
        std::vector<const char*> categories;
        int found;
    } cases[] = {
        {{"Audio Module Class"}, 0},
        {{"Component Controller Class", "Audio Module Class"}, 1},
        {{"Plugin Compatibility Class", "Component Controller Class", "Audio Module Class",
          "Audio Module Class"},
         2},
        {{"Component Controller Class", "Audio Module Class Extra"}, -1},
        {{}, -1},
    };
    for (const auto& c : cases) {
        // adopt takes over the reference that the new object starts with, so the factory is
        // released at the end of each round.
        auto factory = IPtr<FakeFactory>::adopt(new FakeFactory);
        factory->categories = c.categories;
        PClassInfo info{};
        EXPECT_EQ(findAudioModuleClass(factory.get(), info), c.found >= 0) << c.categories.size();
        if (c.found >= 0)
            EXPECT_EQ(info.cid[0], c.found + 1);
    }
    PClassInfo info{};
    EXPECT_FALSE(findAudioModuleClass(nullptr, info));
}

// Each step of the set-up refused in turn: the host says no, and what had been started is ended
// before the module goes.
TEST_F(PlugInSetUpTest, AStepThatFailsRefusesThePlugInAndEndsWhatWasStarted) {
    // A part whose own initialize fails does not count as started. For "controller-initialize" the
    // component is initialised and terminated once, and the controller logs neither line.
    const struct {
        const char* step;
        bool componentStarted;
        bool controllerStarted;
    } cases[] = {
        {"component-initialize", false, false},
        {"controller-class", true, false},
        {"controller-initialize", true, false},
        {"connect", true, true},
        {"host-ready", true, true},
        {"view", true, true},
        {"platform-type", true, true},
        {"size", true, true},
        {"attached", true, true},
    };
    for (const auto& c : cases) {
        ProbeLog log;
        {
            // The switch is set before the host exists, and both go at the end of this block.
            // Whatever the host ends on its way out is thus in the log before the counts are
            // taken.
            ProbeSwitch fail("KRQX_PROBE_FAIL", c.step);
            auto host = makeHost();
            EXPECT_FALSE(host->searchVSTModule()) << c.step;
            // An early failure may leave no window and a late one a window that was made; either
            // will do as long as nothing is visible.
            EXPECT_FALSE(host->mainWindow() && host->mainWindow()->isVisible()) << c.step;
        }
        EXPECT_EQ(log.count(QStringLiteral("component initialize")), c.componentStarted ? 1 : 0)
            << c.step;
        EXPECT_EQ(log.count(QStringLiteral("component terminate")), c.componentStarted ? 1 : 0)
            << c.step;
        EXPECT_EQ(log.count(QStringLiteral("controller initialize")), c.controllerStarted ? 1 : 0)
            << c.step;
        EXPECT_EQ(log.count(QStringLiteral("controller terminate")), c.controllerStarted ? 1 : 0)
            << c.step;
    }
}

TEST_F(PlugInSetUpTest, AnotherClassVersionOrNoBundleIsRefusedBeforeAnythingStarts) {
    // A differing class version, an empty path and a path to nothing are all turned down before a
    // window is made. The empty log after the loop shows that the probe's component was not
    // initialised either.
    for (const char* bundle : {KRQX_STANDALONE_PROBE_OTHER_VERSION, "", "/no/such/bundle.vst3"}) {
        auto host = makeHost(bundle);
        EXPECT_FALSE(host->searchVSTModule()) << bundle;
        EXPECT_EQ(host->mainWindow(), nullptr) << bundle;
    }
    EXPECT_TRUE(log_.lines().isEmpty()) << log_.lines().join(QLatin1Char(',')).toStdString();
}

TEST_F(PlugInSetUpTest, ADocumentPathReachesTheComponentWithItsTerminator) {
    // The bytes are UTF-16 units, low byte first, with a two-byte zero at the end. "/a" makes 3
    // units or 6 bytes, the 6 in the log line below, and an empty path still sends its 2 bytes.
    const struct {
        std::u16string path;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {u"/a", {'/', 0, 'a', 0, 0, 0}},
        {u"", {0, 0}},
        {u"/\u00e9", {'/', 0, 0xE9, 0, 0, 0}},
    };
    auto host = startedHost();
    // One host takes all the paths in turn, so each state must hold the newest path alone: the 6
    // bytes of "/a" are followed by just 2.
    for (const auto& c : cases) {
        EXPECT_TRUE(host->applicationFileOpen(c.path));
        MemoryStream state;
        ASSERT_EQ(host->provider()->component()->getState(&state), kResultTrue);
        EXPECT_EQ(state.bytes(), c.bytes);
    }
    EXPECT_TRUE(log_.has(QStringLiteral("setState 6 /a")));
}

TEST_F(PlugInSetUpTest, TheWindowsPositionIsKeptWhenTheHostGoes) {
    {
        // The position is written when the host goes, so this block has to end before the settings
        // are opened.
        auto host = startedHost();
        host->mainWindow()->move(123, 77);
    }
    auto saved = settings();
    EXPECT_EQ(saved->value(QLatin1String("/Standalone/WindowX")).toInt(), 123);
    EXPECT_EQ(saved->value(QLatin1String("/Standalone/WindowY")).toInt(), 77);
    auto host = startedHost();
    // The saved place, moved only as far as keeps the window whole on its screen (the offscreen
    // screen is narrower than the window).
    QWidget* window = host->mainWindow();
    EXPECT_EQ(window->pos(), VSTW::placeInside(window->screen()->availableGeometry(),
                                               window->size(), QPoint(123, 77)));
    // The window may have been moved in from 123, and the host saves where it stands, so the place
    // actually shown is what later checks expect.
    const int shownX = window->x();
    host.reset();

    // A start that fails after the window was made leaves the saved settings alone.
    saved = settings();
    EXPECT_EQ(saved->value(QLatin1String("/Standalone/WindowX")).toInt(), shownX);
    // Removing one key makes a wrong save visible. The failed start could well put its window at
    // the same x, but it could not save without bringing WindowY back.
    saved->remove(QLatin1String("/Standalone/WindowY"));
    // The removal is written to the file and the object let go, so that the next host reads
    // settings without the key.
    saved->sync();
    saved.reset();
    ProbeSwitch fail("KRQX_PROBE_FAIL", "attached");
    // The host is a temporary and is destroyed at the end of this statement, so anything it saved
    // would be there when the settings are reopened.
    makeHost()->searchVSTModule();
    saved = settings();
    EXPECT_EQ(saved->value(QLatin1String("/Standalone/WindowX")).toInt(), shownX);
    EXPECT_FALSE(saved->contains(QLatin1String("/Standalone/WindowY")));
}

} // namespace

namespace {

TEST_F(PlugInSetUpTest, ABundleNamedRelativeToTheWorkingFolderLoads) {
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QFileInfo(QLatin1String(KRQX_STANDALONE_PROBE)).path()));
    auto host = makeHost("./KORAL-RACK QX.vst3");
    EXPECT_TRUE(host->searchVSTModule());
    // The host is still alive here, so it ends with a working folder other than the one its
    // relative path was resolved against.
    QDir::setCurrent(saved);
}

} // namespace
