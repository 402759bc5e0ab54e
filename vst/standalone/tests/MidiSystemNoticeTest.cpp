#include "vst/standalone/MidiSystemNotice.h"

#include <gtest/gtest.h>

namespace {

using MidiSys_vst_rack_qx::BackendKind;

TEST(MidiSystemNoticeTest, OnlyAFallBackToTheInProcessEndpointsMeansNoMidiSystem) {
    const struct {
        BackendKind chosen;
        const char* setting;
        bool missing;
    } cases[] = {
        {BackendKind::Virtual, "", true},
        {BackendKind::Virtual, "auto", true},
        // A system asked for by name that did not answer still leaves nothing to reach.
        {BackendKind::Virtual, "jack", true},
        {BackendKind::Virtual, "virtual", false},
        {BackendKind::Jack, "", false},
        {BackendKind::Alsa, "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VSTW::noMidiSystem(c.chosen, c.setting), c.missing) << c.setting;
}

TEST(MidiSystemNoticeTest, TheNoticeStandsBesideTheEditorsWindowInsideTheScreen) {
    const QRect screen{0, 0, 1920, 1200};
    const QSize notice{500, 120};
    const struct {
        QRect editor;
        QRect available;
        QPoint at;
    } cases[] = {
        // Room on the right.
        {{100, 200, 1014, 679}, screen, {1122, 200}},
        // None on the right: on the left.
        {{800, 200, 1014, 679}, screen, {292, 200}},
        // A screen too narrow for either side: below the window, and above it when it is low.
        {{300, 100, 1014, 679}, {0, 0, 1400, 1000}, {300, 787}},
        {{300, 300, 1014, 679}, {0, 0, 1400, 1000}, {300, 172}},
        // A window low on the screen: the notice stays on it.
        {{100, 1150, 1014, 679}, screen, {1122, 1080}},
        // A screen whose available area starts past a panel.
        {{0, 0, 1014, 679}, {40, 30, 1880, 1170}, {1022, 30}},
        // No room anywhere: at the screen's top right.
        {{0, 0, 1280, 1024}, {0, 0, 1280, 1024}, {780, 0}},
    };
    for (const auto& c : cases) {
        const QPoint at = VSTW::besideWindow(c.editor, notice, c.available);
        EXPECT_EQ(at, c.at) << c.editor.x() << "," << c.editor.y();
        EXPECT_TRUE(c.available.contains(QRect(at, notice))) << c.editor.x();
        if (c.available.width() > c.editor.width() + notice.width() ||
            c.available.height() > c.editor.height() + notice.height())
            EXPECT_FALSE(c.editor.intersects(QRect(at, notice))) << c.editor.x();
    }
}

} // namespace
