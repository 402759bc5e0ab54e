// Writes pictures of the three blocking overlays for a person to look at, each over the editor
// host's view with the main window open in it, raised the way the system raises it: please-wait
// by the memory API's wait signal, the lock by the instrument's report of its compare mode, the
// job by the memory API's job signal.
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "addons/mainEditor/tests/pictures/PictureProgram.h"
#include "console/midi/J5VEditorMidiAddress.h"
#include "testsupport/WindowPicture.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

using namespace main_editor_test;

namespace {

QString shotFolder;

class OverlayPictures : public PlainHost {
protected:
    void SetUp() override {
        window = openWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
        settle();
    }
    static void settle() {
        for (int pass = 0; pass < 3; ++pass)
            QApplication::processEvents();
    }
    QImage picture() { return window_picture::capture(*top); }
    static bool write(const QImage& shot, const char* name) {
        const QString path = QStringLiteral("%1/%2.png").arg(shotFolder, QLatin1String(name));
        return window_picture::write(shot, path.toLocal8Bit().constData());
    }

    MainEditorIEditorExtensions_vst_rack_qx* window = nullptr;
};

TEST_F(OverlayPictures, EachOverlayOverTheHostView) {
    J5VIMemAPI_vst_rack_qx* device = api;
    console_test::SimulatedInstrument& sender = instrument;
    const auto compareReport = [&sender](bool on) {
        const auto& at = J5VEditorMidi_vst_rack_qx::kCompareModeAdrs;
        sender.transmit(console_test::SimulatedInstrument::parameterChange(
            at.high, at.middle, at.low, {static_cast<unsigned char>(on ? 1 : 0)}));
    };
    struct Case {
        const char* name;
        BlockingOverlay::Kind kind;
        std::function<void(bool)> turn;
    };
    const Case cases[] = {
        {"overlay-please-wait", BlockingOverlay::PleaseWait,
         [device](bool on) { device->MAPI_emitWaitBulk(on); }},
        {"overlay-lock", BlockingOverlay::Lock, compareReport},
        {"overlay-job", BlockingOverlay::Job, [device](bool on) { device->emitSelfJob(on); }},
    };
    const QImage bare = picture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.turn(true);
        ASSERT_TRUE(runEventsUntil([&] { return window->overlayOn(c.kind); }));
        settle();
        const QLabel* label = window->overlayLabel(c.kind);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible());
        const QImage shot = picture();
        EXPECT_NE(shot, bare) << "the overlay does not show";
        EXPECT_TRUE(write(shot, c.name));

        c.turn(false);
        ASSERT_TRUE(runEventsUntil([&] { return !window->overlayOn(c.kind); }));
        EXPECT_FALSE(label->isVisible());
    }
}

} // namespace

// The folder for the pictures comes first; the rest is the test framework's.
int main(int argc, char** argv) {
    testApplication();
    shotFolder = pictureFolder(argc, argv, "main_editor_overlay_pictures");
    if (shotFolder.isEmpty())
        return 2;
    int rest = argc - 1;
    argv[1] = argv[0];
    ::testing::InitGoogleTest(&rest, argv + 1);
    return RUN_ALL_TESTS();
}
