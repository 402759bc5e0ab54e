// The marks that tie a library panel to the control it was opened from: shown while the panel
// slides in, gone when it is in, when it is put in at once or when a slide-out cuts the slide-in
// short; in the real window over the simulated instrument.
#include "addons/mainEditor/keyboard/Keyboard.h"
#include "addons/mainEditor/mixers/part/MixerPartL.h"
#include "addons/mainEditor/mixers/part/MixerPartLBar.h"
#include "addons/mainEditor/mixers/part/MixerPartS.h"
#include "addons/mainEditor/mixers/part/MixerPartSBar.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceL.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceS.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "addons/mainEditor/tests/host/support/SlideSteps.h"
#include "console/maps/EditorValues.h"
#include "widgets/frames/CExpress.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace main_editor_test;
using namespace EditorValues;

namespace {

using Window = MainEditorIEditorExtensions_vst_rack_qx;
constexpr int kPart = 3;

// The marks are painted by their strip or mixer, not widgets of their own.
bool shown(const QWidget* parent, const char* name) {
    const auto* mark = parent->findChild<CExpress*>(QLatin1String(name));
    return mark != nullptr && !mark->isHidden();
}

class MainWindowLibraryMarks : public PlainHost {
protected:
    void SetUp() override {
        window = openWindow();
        ASSERT_NE(window, nullptr);
        window->setSlideClock([this] { return clockMs; });
        window->selectMultiPart(kPart);
    }
    // Which strips show the voice mark, as part numbers of the small and large mixer.
    std::vector<int> markedStrips() const {
        std::vector<int> marked;
        for (int part = 0; part < 16; ++part)
            for (QWidget* strip : {static_cast<QWidget*>(window->smallPartMixer()->strip(part)),
                                   static_cast<QWidget*>(window->largePartMixer()->strip(part))})
                if (shown(strip, "openVoiceLibrary"))
                    marked.push_back(part);
        return marked;
    }
    bool anyMark() const {
        return !markedStrips().empty() || shown(window->smallPartMixer(), "openMultiLibrary") ||
               shown(window->largePartMixer(), "openMultiLibrary") ||
               shown(window->keyboardPanel(), "openPhraseLibrary") ||
               shown(window->smallVoiceMixer(), "openVoiceLibrary") ||
               shown(window->largeVoiceMixer(), "openVoiceLibrary");
    }

    Window* window = nullptr;
    qint64 clockMs = 0;
};

TEST_F(MainWindowLibraryMarks, EachPanelMarksItsOwnerWhileItSlidesInOnly) {
    struct Case {
        const char* panel;
        void (Window::*open)();
        std::function<bool(const Window&)> marked;
    };
    const Case cases[] = {
        {"voice", &Window::voiceLibrary,
         [](const Window& w) {
             return shown(w.smallPartMixer()->strip(kPart), "openVoiceLibrary") &&
                    shown(w.largePartMixer()->strip(kPart), "openVoiceLibrary");
         }},
        {"phrase", &Window::phraseLibrary,
         [](const Window& w) { return shown(w.keyboardPanel(), "openPhraseLibrary"); }},
        {"multi", &Window::multiLibrary,
         [](const Window& w) {
             return shown(w.smallPartMixer(), "openMultiLibrary") &&
                    shown(w.largePartMixer(), "openMultiLibrary");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        ASSERT_FALSE(anyMark());
        (window->*c.open)();
        ASSERT_NE(window->openLibraryPanel(), nullptr);
        EXPECT_TRUE(c.marked(*window));
        if (std::string(c.panel) == "voice")
            EXPECT_EQ(markedStrips(), (std::vector<int>{kPart, kPart}));
        finishRunningSlide(window, clockMs);
        EXPECT_FALSE(anyMark());
        window->screenSlide(false, Window::AreaLibrary);
        finishRunningSlide(window, clockMs);
        ASSERT_EQ(window->openLibraryPanel(), nullptr);
    }
}

TEST_F(MainWindowLibraryMarks, AMarkGoesWhenThePanelIsPutInAtOnceOrItsSlideInEnds) {
    window->voiceLibrary();
    ASSERT_FALSE(markedStrips().empty());
    window->screenShift(true, Window::AreaLibrary);
    EXPECT_FALSE(anyMark());
    EXPECT_NE(window->openLibraryPanel(), nullptr);
    window->screenShift(false, Window::AreaLibrary);
    ASSERT_EQ(window->openLibraryPanel(), nullptr);

    // A part selected while closed: the next opening marks that part's strips alone.
    window->selectMultiPart(9);
    window->voiceLibrary();
    EXPECT_EQ(markedStrips(), (std::vector<int>{9, 9}));
    // A slide-out asked for during the slide-in waits for its end, which takes the mark back.
    window->screenSlide(false, Window::AreaLibrary);
    finishRunningSlide(window, clockMs);
    EXPECT_FALSE(anyMark());
    finishRunningSlide(window, clockMs);
    EXPECT_EQ(window->openLibraryPanel(), nullptr);
}

TEST_F(MainWindowLibraryMarks, InVoiceModeTheVoiceMixersCarryTheMark) {
    setEditorValue(kEditorState, kMode, 0);
    QCoreApplication::processEvents();
    goOnline();
    ASSERT_TRUE(window->isVoiceMode());
    window->voiceLibrary();
    ASSERT_NE(window->openLibraryPanel(), nullptr);
    EXPECT_TRUE(shown(window->smallVoiceMixer(), "openVoiceLibrary"));
    EXPECT_TRUE(shown(window->largeVoiceMixer(), "openVoiceLibrary"));
    EXPECT_TRUE(markedStrips().empty());
    finishRunningSlide(window, clockMs);
    EXPECT_FALSE(anyMark());
}

} // namespace
