// The right-button menus of the window's areas that no tree or part mixer covers: the window's
// own frame, the keyboard panel, the voice row and the audio-input strips, each selecting what
// it stands for before the menu opens; in the real window over the simulated instrument.
#include "addons/mainEditor/keyboard/Keyboard.h"
#include "addons/mainEditor/mixers/adhbus/MixerADhBusL.h"
#include "addons/mainEditor/mixers/adhbus/MixerADhBusS.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceL.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceS.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "addons/mainEditor/tests/support/RightClick.h"
#include "console/maps/EditorValues.h"

#include <gtest/gtest.h>

using namespace main_editor_test;
using namespace EditorValues;

namespace {

using Window = MainEditorIEditorExtensions_vst_rack_qx;

// The rows of the menu, shortcut texts and brackets of disabled rows left off.
QStringList plainRows(const QStringList& rows) {
    QStringList plain;
    for (QString row : rows) {
        if (row.startsWith(QLatin1Char('(')) && row.endsWith(QLatin1Char(')')))
            row = row.mid(1, row.size() - 2);
        plain << row.section(QLatin1Char('\t'), 0, 0);
    }
    return plain;
}

class MainWindowAreaMenus : public PlainHost {
protected:
    void SetUp() override {
        window = openWindow();
        ASSERT_NE(window, nullptr);
        window->selectMultiPart(2);
    }

    Window* window = nullptr;
};

TEST_F(MainWindowAreaMenus, TheWindowAndTheKeyboardPanelShowTheCommandsWithoutCopyOrVoice) {
    // A place of the window that no view covers, and the keyboard panel with a normal voice.
    QWidget* blank = window->childAt(808, 300) ? window->childAt(808, 300) : window;
    for (QWidget* area : {blank, static_cast<QWidget*>(window->keyboardPanel())}) {
        SCOPED_TRACE(area->metaObject()->className());
        const QStringList rows = plainRows(rightClickRows(area));
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_TRUE(rows.contains(QStringLiteral("&Undo")));
        EXPECT_FALSE(rows.contains(QStringLiteral("&Copy")));
        EXPECT_FALSE(rows.contains(QStringLiteral("&Store Voice...")));
    }
}

TEST_F(MainWindowAreaMenus, TheVoiceRowAndTheAudioInputStripSelectBeforeTheirMenu) {
    window->selectADhBusTab(true);
    window->selectMultiCommon(true);
    for (QWidget* mixer : {static_cast<QWidget*>(window->smallADhBusMixer()),
                           static_cast<QWidget*>(window->largeADhBusMixer())}) {
        SCOPED_TRACE(mixer->metaObject()->className());
        window->selectMultiCommon(true);
        // By class name: the window comes from the loaded add-on, whose classes are its own.
        QWidget* strip = nullptr;
        for (QWidget* child : mixer->findChildren<QWidget*>())
            if (child->inherits("MixerADhBusSBar") || child->inherits("MixerADhBusLBar"))
                strip = child;
        ASSERT_NE(strip, nullptr);
        EXPECT_TRUE(rightClick(strip));
        EXPECT_EQ(window->selectedKind(), Window::SelectADhBusPart);
        EXPECT_EQ(window->selectedADhBusPart(), 0);
    }

    setEditorValue(kEditorState, kMode, 0);
    QCoreApplication::processEvents();
    goOnline();
    ASSERT_TRUE(window->isVoiceMode());
    window->selectPartTab(true);
    for (QWidget* mixer : {static_cast<QWidget*>(window->smallVoiceMixer()),
                           static_cast<QWidget*>(window->largeVoiceMixer())}) {
        SCOPED_TRACE(mixer->metaObject()->className());
        window->selectMultiCommon(true);
        ASSERT_NE(window->selectedKind(), Window::SelectPart);
        auto* row = mixer->findChild<QFrame*>(QStringLiteral("frameVoicePart"));
        ASSERT_NE(row, nullptr);
        const QStringList rows = plainRows(rightClickRows(row));
        EXPECT_EQ(window->selectedKind(), Window::SelectPart);
        // With the voice part selected, voice mode's own voice entry is offered.
        EXPECT_TRUE(rows.contains(QStringLiteral("I&nitialize Current Voice...")));
    }
}

} // namespace
