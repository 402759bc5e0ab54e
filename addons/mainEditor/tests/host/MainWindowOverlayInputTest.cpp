// What the window's covers do to input in progress, in the real editor host over the simulated
// instrument: a blocking overlay drops a name being typed instead of storing it, and a
// right-click on the synchronisation or start-up error cover opens no menu under it.
#include "addons/mainEditor/editors/multicommon/MultiCommonMultiName.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "addons/mainEditor/tests/support/RightClick.h"
#include "widgets/text/CNameEditor.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace main_editor_test;

namespace {

using Window = MainEditorIEditorExtensions_vst_rack_qx;

class MainWindowOverlayInput : public DawHost {
protected:
    void SetUp() override {
        window = openWindowWithoutOverlays();
        ASSERT_NE(window, nullptr);
    }

    Window* window = nullptr;
};

TEST_F(MainWindowOverlayInput, ABlockingOverlayDropsANameBeingTyped) {
    struct Overlay {
        const char* name;
        std::function<void(Window&, bool)> turn;
    };
    const Overlay overlays[] = {
        {"please wait", [](Window& w, bool on) { w.waitBulk(on, false); }},
        {"locked", [](Window& w, bool on) { w.selfLock(on); }},
        {"job", [](Window& w, bool on) { w.selfJob(on); }},
    };
    auto* page = new MultiCommonMultiName(window);
    page->initialize(api);
    window->setEditScreenVisible(true);
    window->edit(page);
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top.data()));
    CNameEditor* field = page->multiNameEdit;
    const QString stored = field->text();
    for (const Overlay& overlay : overlays) {
        SCOPED_TRACE(overlay.name);
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_TRUE(field->isEditing());
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("Half Typed"));
        overlay.turn(*window, true);
        EXPECT_FALSE(field->isEditing());
        EXPECT_EQ(field->text(), stored);
        overlay.turn(*window, false);
        EXPECT_EQ(field->text(), stored);
    }
    window->edit(nullptr);
    delete page;
}

TEST_F(MainWindowOverlayInput, TheSynchronisationAndStartUpCoversOpenNoMenu) {
    window->waitSync(true);
    ASSERT_NE(window->syncOverlay(), nullptr);
    EXPECT_FALSE(rightClick(window->syncOverlay()));
    window->waitSync(false);

    window->initialError(5000, QStringLiteral("No Audio Port Connection"));
    ASSERT_NE(window->initialErrorOverlay(), nullptr);
    EXPECT_FALSE(rightClick(window->initialErrorOverlay()));
    window->initialError();
    // Without a cover the window's own menu still opens.
    EXPECT_TRUE(rightClick(window));
}

} // namespace
