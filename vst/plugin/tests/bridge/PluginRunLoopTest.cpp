// The editor's edits reach a host that offers its run loop as Ardour 7 does, only once the view
// is attached: a fader dragged in the editor reaches the host at the controller's first timer
// tick, and a change without the mouse ends its gesture two seconds later on the same timer. A
// host that never offers a run loop (a headless one) still gets an edit made on its
// user-interface thread at once.
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "testsupport/QtTestApplication.h"
#include "utilities/images/PixmapFunctions.h"
#include "vst/plugin/tests/bridge/ArdourLikeHost.h"
#include "vst/plugin/tests/bridge/PluginHost.h"
#include "vst/plugin/tests/bridge/SteppedObserverClock.h"
#include "vst/vstserver/CVSTEditorConnect.h"
#include "vst/vstserver/CVSTObserver.h"
#include "vst/vstserver/CVSTObserverManager.h"
#include "widgets/sliders/CFader.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace plugin_test;
using Call = RecordingComponentHandler::Call;

constexpr ParamID kVolume1 = 47012000;
constexpr ParamID kPan1 = 47013000;

struct Edit {
    Call call;
    ParamID id;
    bool operator==(const Edit&) const = default;
};

class PluginRunLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        testApplication();
        plugin = std::make_unique<LoadedPlugin>(context.get());
        ASSERT_TRUE(plugin->controller);
        ASSERT_EQ(plugin->controller->setComponentHandler(ardour.handler.get()), kResultOk);
        bridge = static_cast<CVSTEditorConnect*>(plugin->connectThroughProxy());
        ASSERT_NE(bridge, nullptr);
        ardour.handler->clear();
    }
    void TearDown() override {
        delete form;
        if (view) {
            view->removed();
            view->setFrame(nullptr);
        }
        view.reset();
        plugin.reset();
    }

    // The host opens the editor as Ardour does: frame first, run loop from the attach on.
    void openEditor() {
        view = IPtr<IPlugView>::adopt(plugin->controller->createView("editor"));
        ASSERT_TRUE(view);
        ASSERT_EQ(view->setFrame(ardour.frame.get()), kResultTrue);
        ardour.openRunLoop();
        // No live X window here: the host's window stays empty, which changes nothing below.
        ASSERT_EQ(
            view->attached(reinterpret_cast<void*>(0x7FFFFFF0), kPlatformTypeX11EmbedWindowID),
            kResultOk);
    }
    // Part 1's volume fader, bound as an editor page binds it.
    CFader* volumeFader() {
        form = new QWidget;
        form->setGeometry(0, 0, 400, 100);
        auto* fader = new CFader(form);
        fader->setGeometry(10, 10, 261, 11);
        fader->setOrientation(Qt::Horizontal);
        fader->setThumbImage(
            NS_Utilities_vst_rack_qx::loadPixmap(QStringLiteral("/img/common/kolq_skb_s.png")));
        fader->setNamedAddress(QStringLiteral("FEkMultiPartParam8/kVolume"));
        form->show();
        EXPECT_EQ(bridge->memoryApi()->MAPI_assignServerPart(form, 0), S_OK);
        return fader;
    }
    void editWithoutTheMouse(ParamID id, int value) {
        bridge->memoryApi()->MAPI_setIndParam(47, static_cast<short>(id / 1000 % 1000), 0, value,
                                              ~0u, IMemAPI::kPostNotify);
    }
    std::vector<Edit> edits() const {
        std::vector<Edit> found;
        for (const auto& r : ardour.handler->records())
            if (r.call == Call::BeginEdit || r.call == Call::PerformEdit || r.call == Call::EndEdit)
                if (static_cast<ParamID>(r.value) == kVolume1 ||
                    static_cast<ParamID>(r.value) == kPan1)
                    found.push_back({r.call, static_cast<ParamID>(r.value)});
        return found;
    }
    CVSTObserver* observerOf(ParamID id) const {
        return bridge->observerManager()->searchObserver(static_cast<unsigned>(id));
    }

    InstallRoot root;
    // Ardour's context, which names no run loop.
    IPtr<HostApplication> context = IPtr<HostApplication>::adopt(new HostApplication(u"Ardour"));
    ArdourLikeHost ardour;
    std::unique_ptr<LoadedPlugin> plugin;
    CVSTEditorConnect* bridge = nullptr;
    IPtr<IPlugView> view;
    QWidget* form = nullptr;
};

TEST_F(PluginRunLoopTest, AFaderDragReachesTheHostAtTheFirstTickOfTheRunLoopItOffersAtAttach) {
    openEditor();
    CFader* fader = volumeFader();
    ardour.handler->clear();
    const QPoint knob(2 * fader->value() + 4, 8);
    QTest::mousePress(fader, Qt::LeftButton, Qt::NoModifier, knob);
    QTest::mouseMove(fader, knob + QPoint(20, 0));
    QTest::mouseRelease(fader, Qt::LeftButton, Qt::NoModifier, knob + QPoint(20, 0));
    ASSERT_NE(fader->value(), 0);
    EXPECT_TRUE(edits().empty()) << "a host with a run loop got the edit before its timer";

    ardour.runLoop->advance(std::chrono::milliseconds(50));
    EXPECT_EQ(edits(), (std::vector<Edit>{{Call::BeginEdit, kVolume1},
                                          {Call::PerformEdit, kVolume1},
                                          {Call::EndEdit, kVolume1}}));
    for (const auto& r : ardour.handler->records())
        if (r.call == Call::PerformEdit && static_cast<ParamID>(r.value) == kVolume1)
            EXPECT_DOUBLE_EQ(r.normalized, fader->value() / 127.0);
}

TEST_F(PluginRunLoopTest, AGestureWithoutTheMouseEndsOnTheSameTimerTwoSecondsAfterItsLastChange) {
    openEditor();
    CVSTObserver* observer = observerOf(kVolume1);
    ASSERT_NE(observer, nullptr);
    steppedNow = 500000;
    observer->setClock(&steppedClock);
    editWithoutTheMouse(kVolume1, 90);
    ardour.runLoop->advance(std::chrono::milliseconds(50));
    steppedNow += 1999;
    ardour.runLoop->advance(std::chrono::milliseconds(50));
    EXPECT_EQ(edits(),
              (std::vector<Edit>{{Call::BeginEdit, kVolume1}, {Call::PerformEdit, kVolume1}}));
    steppedNow += 1;
    ardour.runLoop->advance(std::chrono::milliseconds(50));
    EXPECT_EQ(edits(), (std::vector<Edit>{{Call::BeginEdit, kVolume1},
                                          {Call::PerformEdit, kVolume1},
                                          {Call::EndEdit, kVolume1}}));
}

// A host that never offers a run loop: edits made on its user-interface thread go at once, on
// that thread; one made on another thread waits and goes first with the next one made here.
TEST_F(PluginRunLoopTest, WithoutARunLoopAnEditOnTheHostsThreadReachesTheHostAtOnce) {
    editWithoutTheMouse(kVolume1, 90);
    EXPECT_EQ(edits(),
              (std::vector<Edit>{{Call::BeginEdit, kVolume1}, {Call::PerformEdit, kVolume1}}));

    std::thread([this] { editWithoutTheMouse(kPan1, 30); }).join();
    EXPECT_EQ(edits().size(), 2u) << "an edit from another thread reached the host on it";
    editWithoutTheMouse(kVolume1, 91);
    EXPECT_EQ(edits(), (std::vector<Edit>{{Call::BeginEdit, kVolume1},
                                          {Call::PerformEdit, kVolume1},
                                          {Call::BeginEdit, kPan1},
                                          {Call::PerformEdit, kPan1},
                                          {Call::PerformEdit, kVolume1}}));
    for (const auto& r : ardour.handler->records())
        EXPECT_EQ(r.thread, std::this_thread::get_id());
}

} // namespace
