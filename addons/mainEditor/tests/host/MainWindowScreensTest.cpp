// The window's two screens and its library panel slide, driven tick by tick on a stepped clock,
// in the real editor host over the MIDI transport to the simulated instrument.
#include "addons/mainEditor/libraries/LibraryArpeggio.h"
#include "addons/mainEditor/libraries/LibraryWave.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "addons/mainEditor/tests/support/HoverEvents.h"
#include "addons/mainEditor/trees/TreeAndInfo.h"
#include "widgets/text/CLabelDisplay.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QImage>
#include <QTimerEvent>

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

using Window = MainEditorIEditorExtensions_vst_rack_qx;

class MainWindowScreens : public PlainHost {
protected:
    void SetUp() override {
        window = openWindow();
        ASSERT_NE(window, nullptr);
        window->setSlideClock([this] { return clockMs; });
    }
    // Delivers the slide timer's tick at ms after the slide started.
    void tickAt(qint64 ms) {
        ASSERT_TRUE(window->isSliding());
        clockMs = ms;
        QTimerEvent tick(window->slideTimerId());
        QCoreApplication::sendEvent(window, &tick);
    }
    QAbstractButton* slideButton() const { return window->treeAndInfo()->slideButton(); }
    // What the information line shows while the mouse rests on the slide button.
    QString slideButtonHoverText() const {
        hoverEnter(slideButton());
        const QString text =
            window->treeAndInfo()->findChild<CLabelDisplay*>(QStringLiteral("info"))->text();
        hoverLeave(slideButton());
        return text;
    }
    int editFrameX() const { return window->editFrame()->x(); }

    Window* window = nullptr;
    qint64 clockMs = 0;
};

TEST_F(MainWindowScreens, EditModeSlidesTheEditFrameLeftWithTheLargeMixerFollowing) {
    EXPECT_EQ(slideButtonHoverText(), "Edit Mode Switch\n  Mix Edit Mode\n  Ctrl+Left");
    window->mixerMode();
    EXPECT_FALSE(window->isSliding());

    window->editMode();
    ASSERT_TRUE(window->isSliding());
    EXPECT_TRUE(slideButton()->isChecked());
    EXPECT_FALSE(slideButton()->isEnabled());
    EXPECT_EQ(slideButtonHoverText(), "Edit Mode Switch\n  Part Edit Mode\n  Ctrl+Right");

    struct Step {
        qint64 ms;
        int frameX;
        int mixerRight;
    };
    for (const Step& step : {Step{10, 791, 784}, Step{100, 611, 604}, Step{257, 297, 290}}) {
        SCOPED_TRACE(step.ms);
        tickAt(step.ms);
        EXPECT_EQ(editFrameX(), step.frameX);
        EXPECT_EQ(window->largePartMixer()->geometry().right(), step.mixerRight);
        EXPECT_TRUE(window->isSliding());
    }
    // Requests during the slide are dropped.
    window->mixerMode();
    window->screenSlide(false);
    tickAt(258);
    EXPECT_FALSE(window->isSliding());
    EXPECT_TRUE(window->isEditScreen());
    EXPECT_EQ(editFrameX(), 296);
    EXPECT_TRUE(window->smallPartMixer()->isVisible());
    EXPECT_EQ(window->smallPartMixer()->geometry().right(), 289);
    EXPECT_FALSE(window->largePartMixer()->isVisible());
    EXPECT_TRUE(slideButton()->isEnabled());

    // And back: the small mixer grows behind the frame until the large one replaces it.
    window->editMode();
    EXPECT_FALSE(window->isSliding());
    clockMs = 0;
    window->mixerMode();
    EXPECT_EQ(slideButtonHoverText(), "Edit Mode Switch\n  Mix Edit Mode\n  Ctrl+Left");
    tickAt(100);
    EXPECT_EQ(editFrameX(), 496);
    EXPECT_EQ(window->smallPartMixer()->geometry().right(), 489);
    tickAt(1000);
    EXPECT_FALSE(window->isSliding());
    EXPECT_EQ(editFrameX(), 811);
    EXPECT_TRUE(window->largePartMixer()->isVisible());
    EXPECT_EQ(window->largePartMixer()->geometry().right(), 804);
    EXPECT_FALSE(window->smallPartMixer()->isVisible());
    EXPECT_FALSE(slideButton()->isChecked());
}

TEST_F(MainWindowScreens, TheSlideButtonAndTheHeldSwitchDecideTheScreen) {
    slideButton()->click();
    EXPECT_TRUE(window->isSliding());
    tickAt(300);
    EXPECT_TRUE(window->isEditScreen());

    window->screenSwitchHeld = true;
    window->screenSlide(false);
    EXPECT_FALSE(window->isSliding());
    // The keyboard command lets go of the hold.
    window->mixerMode();
    EXPECT_TRUE(window->isSliding());
    EXPECT_FALSE(window->screenSwitchHeld);
}

TEST_F(MainWindowScreens, AnImmediateShiftDuringASlideLaysOutAtOnce) {
    window->editMode();
    tickAt(300);
    clockMs = 0;
    window->mixerMode();
    tickAt(50);
    ASSERT_EQ(editFrameX(), 396);

    window->screenShift(true);
    EXPECT_FALSE(window->isSliding());
    EXPECT_TRUE(window->isEditScreen());
    EXPECT_EQ(editFrameX(), 296);
    EXPECT_EQ(window->smallPartMixer()->geometry().right(), 289);
    EXPECT_FALSE(window->largePartMixer()->isVisible());
    // The cut-short slide had disabled the button; nothing would have enabled it again.
    EXPECT_TRUE(slideButton()->isEnabled());
    EXPECT_TRUE(slideButton()->isChecked());

    // Without a slide, the screen already shown is left alone.
    window->screenShift(true);
    EXPECT_EQ(editFrameX(), 296);
    window->screenShift(false);
    EXPECT_EQ(editFrameX(), 811);
    EXPECT_TRUE(window->largePartMixer()->isVisible());
}

// The slide button's picture is a two by two sheet of 25 by 25 cells: columns resting and
// moving, rows off (mixer screen) and on (edit screen). During a slide the button is disabled
// and, having no disabled row of its own, shows its off row.
TEST_F(MainWindowScreens, TheSlideButtonShowsItsMovingPictureOnlyWhileTheScreensSlide) {
    const QImage sheet = QImage(QStringLiteral(":/img/center/kolq_psw_inf_slide.png"))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(sheet.size(), QSize(50, 50));
    const auto cell = [&](int column, int row) {
        return sheet.copy(column * 25, row * 25, 25, 25);
    };
    // The moving and resting columns differ, or the test could not tell them apart.
    ASSERT_NE(cell(0, 0), cell(1, 0));
    const auto shown = [&] {
        return slideButton()->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    constexpr int kResting = 0, kMoving = 1, kOff = 0, kOn = 1;

    EXPECT_EQ(shown(), cell(kResting, kOff));
    window->editMode();
    EXPECT_EQ(shown(), cell(kMoving, kOff));
    tickAt(100);
    EXPECT_EQ(shown(), cell(kMoving, kOff));
    tickAt(300);
    EXPECT_EQ(shown(), cell(kResting, kOn));

    clockMs = 0;
    window->mixerMode();
    tickAt(50);
    EXPECT_EQ(shown(), cell(kMoving, kOff));
    // A slide cut short by an immediate shift rests at once.
    window->screenShift(false);
    EXPECT_EQ(shown(), cell(kResting, kOff));
}

TEST_F(MainWindowScreens, AnArpeggioPanelSlidesInOverTheNarrowingMixerAndOutAgain) {
    window->selectMultiPart(3);
    window->arpeggioLibrary(1);
    auto* panel = window->arpeggioLibraryPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->openLibraryPanel(), panel);
    ASSERT_TRUE(window->isSliding());
    EXPECT_EQ(panel->pos(), QPoint(1014, 3));
    EXPECT_TRUE(panel->isVisible());

    // The mixer keeps its width until the panel reaches the edit frame's place.
    tickAt(100);
    EXPECT_EQ(panel->x(), 814);
    EXPECT_EQ(window->largePartMixer()->geometry().right(), 804);
    tickAt(200);
    EXPECT_EQ(panel->x(), 614);
    EXPECT_EQ(window->largePartMixer()->geometry().right(), 607);
    // A second opening while one is in does nothing.
    window->waveLibrary(0);
    EXPECT_EQ(window->waveLibraryPanel(), nullptr);
    tickAt(258);
    EXPECT_FALSE(window->isSliding());
    EXPECT_EQ(panel->x(), 499);
    EXPECT_EQ(window->largePartMixer()->geometry(), QRect(0, 21, 493, 522));
    EXPECT_FALSE(window->editFrame()->isVisible());

    // The panel's OK slides it out through the window, which closes it and keeps its view.
    panel->doBank();
    clockMs = 0;
    panel->decideClose();
    ASSERT_TRUE(window->isSliding());
    tickAt(100);
    EXPECT_EQ(panel->x(), 699);
    EXPECT_EQ(window->largePartMixer()->geometry().right(), 692);
    tickAt(258);
    EXPECT_FALSE(window->isSliding());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(window->openLibraryPanel(), nullptr);
    EXPECT_EQ(window->largePartMixer()->geometry().right(), 804);
    EXPECT_TRUE(window->editFrame()->isVisible());

    // The panel is reused and shows what it showed last.
    window->arpeggioLibrary(2);
    EXPECT_EQ(window->arpeggioLibraryPanel(), panel);
    EXPECT_EQ(panel->currentView(), LibraryProgram::BankView);
}

TEST_F(MainWindowScreens, TheWaveAndArpeggioPanelsHoldTheEditScreen) {
    window->selectMultiPart(0);
    window->screenShift(true);
    window->waveLibrary(2);
    tickAt(300);
    ASSERT_NE(window->waveLibraryPanel(), nullptr);
    EXPECT_FALSE(window->canSlideMixer());

    slideButton()->click();
    EXPECT_FALSE(window->isSliding());
    EXPECT_TRUE(window->isEditScreen());
    EXPECT_TRUE(slideButton()->isChecked());
    // The edit frame stays, the page under the panel waits.
    EXPECT_TRUE(window->editFrame()->isVisible());
    EXPECT_EQ(window->smallPartMixer()->geometry().right(), 289);
}

TEST_F(MainWindowScreens, ASlideOutAskedForDuringASlideFollowsWhenItEnds) {
    window->selectMultiPart(0);
    window->arpeggioLibrary(0);
    tickAt(100);
    window->arpeggioLibraryPanel()->cancelClose();
    tickAt(300);
    // The slide-in has ended and the slide-out has begun.
    ASSERT_TRUE(window->isSliding());
    tickAt(558);
    EXPECT_FALSE(window->isSliding());
    EXPECT_EQ(window->openLibraryPanel(), nullptr);
}

TEST_F(MainWindowScreens, NoPanelOpensWithoutAPartOrDuringAnImmediateShift) {
    window->selectMultiCommon();
    window->arpeggioLibrary(0);
    window->waveLibrary(0);
    EXPECT_EQ(window->openLibraryPanel(), nullptr);
    EXPECT_FALSE(window->isSliding());

    window->selectMultiPart(5);
    window->waveLibrary(1);
    window->screenShift(true, Window::AreaLibrary);
    EXPECT_FALSE(window->isSliding());
    EXPECT_EQ(window->waveLibraryPanel()->pos(), QPoint(499, 3));
    window->screenShift(false, Window::AreaLibrary);
    EXPECT_EQ(window->openLibraryPanel(), nullptr);
    EXPECT_FALSE(window->waveLibraryPanel()->isVisible());
    EXPECT_EQ(window->largePartMixer()->geometry().right(), 804);
}

} // namespace
