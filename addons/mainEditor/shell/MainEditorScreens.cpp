// The two screens and the library panel's slide: the edit frame or the panel travels at 2 px per
// ms on the window's own 10 ms timer while the mixer beside it is resized to follow; the
// immediate form lays out the end state at once.
#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/libraries/LibraryArpeggio.h"
#include "addons/mainEditor/libraries/LibraryWave.h"
#include "addons/mainEditor/shell/EditorConstants.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "memapi/TMemProxy_vst_rack_qx.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QSignalBlocker>

#include <algorithm>

using W = MainEditorIEditorExtensions;

namespace {

// Mixer rectangles run from x 0 to an inclusive right edge, and a sliding neighbour keeps
// kMixerGap between itself and that edge. The frame's place on the mixer screen fits this: 811 - 7
// = 804, the large mixer's right. Change these values together, or the mixer jumps when a slide
// ends and the fixed layout takes over.
constexpr int kMixerTop = 21;
constexpr int kMixerBottom = 542;
constexpr int kMixerGap = 7;
constexpr int kFrameY = 3;
constexpr int kMixerScreenFrameX = 811;
constexpr int kSmallMixerRight = 289;
constexpr int kLargeMixerRight = 804;
constexpr int kLargeMixerBesideLibraryRight = 492;

// A QRect built from two points includes both corners: right 289 gives a width of 290, and the
// height is 542 - 21 + 1 = 522.
QRect mixerRect(int right) {
    return QRect(QPoint(0, kMixerTop), QPoint(right, kMixerBottom));
}

// The timer starts at the first call and runs for the life of the process. Its value has meaning
// only as a difference between two calls, which is how slideTick uses it against slideStart.
qint64 steadyMs() {
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

} // namespace

// Stretching is called on each mixer's own class, so the casts are tried in turn. Null or another
// kind of widget falls through all of them and nothing happens.
void W::stretchMixer(QWidget* mixer, bool stretched) {
    if (auto* m = qobject_cast<MixerPartS*>(mixer))
        m->stretch(stretched);
    else if (auto* m = qobject_cast<MixerPartL*>(mixer))
        m->stretch(stretched);
    else if (auto* m = qobject_cast<MixerVoiceS*>(mixer))
        m->stretch(stretched);
    else if (auto* m = qobject_cast<MixerVoiceL*>(mixer))
        m->stretch(stretched);
    else if (auto* m = qobject_cast<MixerADhBusS*>(mixer))
        m->stretch(stretched);
    else if (auto* m = qobject_cast<MixerADhBusL*>(mixer))
        m->stretch(stretched);
}

// An empty function brings steadyMs back. Change the clock only between slides: slideStart comes
// from the clock in use when the slide began, and a difference across two clocks would misplace
// the moving widget.
void W::setSlideClock(std::function<qint64()> clock) {
    slideClock = std::move(clock);
}

bool W::holdsEditScreen() const {
    // Without the test of openLibrary, no open panel and a panel not yet made would compare as
    // null with null, and the edit screen would seem held.
    return openLibrary && (openLibrary == arpeggioPanel.data() || openLibrary == wavePanel.data());
}

bool W::canSlideMixer() const {
    return editScreenShown && !holdsEditScreen();
}

QWidget* W::currentSmallMixer() const {
    if (currentTab == kADhBusTab)
        return mixerADhBusS;
    return voiceModeOn ? static_cast<QWidget*>(mixerVoiceS) : mixerPartS;
}

QWidget* W::currentLargeMixer() const {
    if (currentTab == kADhBusTab)
        return mixerADhBusL;
    return voiceModeOn ? static_cast<QWidget*>(mixerVoiceL) : mixerPartL;
}

void W::placeCurrentPair() {
    if (currentTab == kADhBusTab)
        placeADhBusPair();
    else
        placePartPair();
}

void W::registerSlideInfo(bool editScreen) {
    auto* proxy = tree ? dynamic_cast<TMemProxy_vst_rack_qx*>(tree->slideButton()) : nullptr;
    appendInfoMessageList(proxy,
                          QStringLiteral("Edit Mode Switch\n  ") +
                              (editScreen ? QStringLiteral("Part Edit Mode\n  ")
                                          : QStringLiteral("Mix Edit Mode\n  ")) +
                              QString::fromLatin1(ctrlCommandkey) +
                              (editScreen ? QStringLiteral("+Right") : QStringLiteral("+Left")));
}

// Sets up one slide and returns. The target state goes into editScreenShown or libraryIn at once,
// the widgets get their starting layout, and the timer then drives slideTick until finishSlide.
// Code reading those flags during the slide sees the state being moved to, not the one on screen.
void W::screenSlide(bool open, Area target) {
    if (slideTimer != 0) {
        // Only a panel's slide-out waits for the running slide; everything else is dropped.
        if (target == AreaLibrary && !open)
            closeLibraryAfterSlide = true;
        return;
    }
    if (target != AreaEditor && target != AreaLibrary)
        return;
    QAbstractButton* button = tree ? tree->slideButton() : nullptr;
    QWidget* small = currentSmallMixer();
    QWidget* large = currentLargeMixer();
    slideArea = target;
    if (target == AreaEditor) {
        if (holdsEditScreen()) {
            // The wave and arpeggio panels edit what the edit screen shows: it stays.
            if (button) {
                // Signals are blocked so that correcting the check mark does not look like another
                // switch of the screen.
                const QSignalBlocker blocker(button);
                button->setChecked(true);
            }
            return;
        }
        if (open == editScreenShown || screenSwitchHeld)
            return;
        editScreenShown = slideOpening = open;
        if (button) {
            {
                const QSignalBlocker blocker(button);
                button->setChecked(open);
            }
            // The button is painted now, before incUpdatesEnabled holds back the window's
            // painting, and stays disabled until finishSlide or screenShift enables it again.
            tree->showSlideMoving(true);
            button->repaint();
        }
        registerSlideInfo(open);
        incUpdatesEnabled();
        if (button)
            button->setEnabled(false);
        // The mixer that travels starts at the size it has on the screen being left. Without a
        // library, opening shrinks the large one from 804, while closing grows the small one from
        // 289; placeCurrentPair swaps in the right one at the end. With a library in, the large
        // one serves both ways, between 289 and 492.
        if (libraryIn) {
            stretchMixer(large, false);
            large->setGeometry(mixerRect(open ? kLargeMixerBesideLibraryRight : kSmallMixerRight));
            large->show();
            small->hide();
            slidingMixer = large;
        } else if (open) {
            stretchMixer(large, true);
            large->setGeometry(mixerRect(kLargeMixerRight));
            large->show();
            slidingMixer = large;
        } else {
            stretchMixer(small, true);
            small->setGeometry(mixerRect(kSmallMixerRight));
            small->show();
            large->hide();
            slidingMixer = small;
        }
        // An opening slide runs from slideRight to slideLeft, a closing one the other way. With a
        // library in, the edit frame goes no further right than the panel's own place.
        slideLeft = kEditScreenFrameX;
        slideRight = libraryIn ? kLibraryPanelX : kMixerScreenFrameX;
        decUpdatesEnabled();
        if (open && current)
            current->show();
    } else {
        if (open == libraryIn)
            return;
        libraryIn = slideOpening = open;
        // A slide-out may cut a slide-in short: its mark goes with it.
        if (!open)
            markLibraryOwner(false);
        restartMenuTimer();
        incUpdatesEnabled();
        if (!open && current)
            current->show();
        // With the edit screen shown, the frame lies between mixer and panel, so the small mixer
        // keeps its size. Otherwise the large mixer starts at 804 for a panel coming in and at 492
        // for one going out.
        QWidget* mixer = editScreenShown ? small : large;
        stretchMixer(mixer, !editScreenShown);
        mixer->setGeometry(mixerRect(editScreenShown ? kSmallMixerRight
                                     : open          ? kLargeMixerRight
                                                     : kLargeMixerBesideLibraryRight));
        slidingMixer = mixer;
        editArea->move(editScreenShown ? kEditScreenFrameX : kMixerScreenFrameX, kFrameY);
        slideLeft = kLibraryPanelX;
        slideRight = width();
        if (openLibrary) {
            openLibrary->move(open ? width() : kLibraryPanelX, kFrameY);
            openLibrary->show();
            openLibrary->raise();
        }
        decUpdatesEnabled();
        if (!open)
            setFocus();
    }
    // The start is read after the layout work, so that time spent there does not shorten the
    // visible travel.
    slideStart = slideClock ? slideClock() : steadyMs();
    slideTimer = startTimer(kSlideIntervalMs);
}

// The position follows from the time elapsed, not from the number of ticks, so late ticks catch
// up. An opening from 811 has travelled 200 px after 100 ms: the frame is at 611, if slideLeft is
// not reached yet, and the mixer's right edge at 604. A clock that runs backwards counts as no
// time.
void W::slideTick() {
    const qint64 elapsed = (slideClock ? slideClock() : steadyMs()) - slideStart;
    // 64-bit throughout: a tick long overdue must not wrap the position.
    const qint64 travelled = 2 * std::max<qint64>(elapsed, 0);
    qint64 x;
    bool goesOn;
    if (slideOpening) {
        x = std::max<qint64>(slideRight - travelled, slideLeft);
        goesOn = slideRight - travelled > slideLeft;
    } else {
        x = std::min<qint64>(slideLeft + travelled, slideRight);
        goesOn = slideLeft + travelled < slideRight;
    }
    // Narrowing is possible only here, after the clamp has brought x back to the slide's int
    // bounds.
    const int at = static_cast<int>(x);
    QWidget* moving = nullptr;
    if (slideArea == AreaEditor) {
        moving = editArea;
        if (slidingMixer)
            slidingMixer->setGeometry(mixerRect(at - kMixerGap));
    } else {
        moving = openLibrary;
        // A panel still right of 811 does not touch the large mixer: at 900 its right edge stays
        // 804, at 700 it becomes 693.
        if (!editScreenShown && slidingMixer)
            slidingMixer->setGeometry(
                mixerRect(at < kMixerScreenFrameX ? at - kMixerGap : kLargeMixerRight));
    }
    if (moving)
        moving->move(at, moving->y());
    if (!goesOn)
        finishSlide();
}

void W::finishSlide() {
    // The last position is painted before updates are held; the fixed layout then replaces the
    // sliding one in a single repaint.
    repaint();
    incUpdatesEnabled();
    placeCurrentPair();
    if (slideArea == AreaLibrary && slideOpening)
        markLibraryOwner(false);
    if (slideArea == AreaLibrary && openLibrary && !libraryIn)
        closeOpenLibrary();
    if (slideArea == AreaEditor && tree)
        tree->showSlideMoving(false);
    QAbstractButton* button = tree ? tree->slideButton() : nullptr;
    if (button)
        button->setEnabled(true);
    // The edit frame is hidden in one case, a library beside the large mixer. The page inside it
    // needs the edit screen and no library.
    editArea->setVisible(editScreenShown || !libraryIn);
    if (current)
        current->setVisible(editScreenShown && !libraryIn);
    decUpdatesEnabled();
    if (!(slideArea == AreaLibrary && slideOpening))
        setFocus();
    // The id must be zero before the waiting close is carried out, since screenSlide takes a
    // nonzero slideTimer for a running slide and would only set the flag again.
    killTimer(slideTimer);
    slideTimer = 0;
    if (closeLibraryAfterSlide) {
        closeLibraryAfterSlide = false;
        if (openLibrary)
            screenSlide(false, AreaLibrary);
    }
}

// Reaches the end state of screenSlide without a timer, also from the middle of a slide, whose
// timer is stopped first. The closing lines repeat the layout rules of finishSlide; keep the two
// in step.
void W::screenShift(bool open, Area target) {
    const bool wasSliding = slideTimer != 0;
    if (wasSliding)
        killTimer(slideTimer);
    QAbstractButton* button = tree ? tree->slideButton() : nullptr;
    if (target == AreaEditor) {
        // An unchanged state ends the call only if no slide was running. After a cut slide the
        // flags already hold the target while the widgets are still on their way, so the layout
        // must be done.
        if ((open == editScreenShown || screenSwitchHeld) && !wasSliding)
            return;
        editScreenShown = slideOpening = open;
        incUpdatesEnabled();
        if (button) {
            const QSignalBlocker blocker(button);
            button->setChecked(open);
        }
        if (tree)
            tree->showSlideMoving(false);
        editArea->move(open        ? kEditScreenFrameX
                       : libraryIn ? kLibraryPanelX
                                   : kMixerScreenFrameX,
                       kFrameY);
        if (open && current)
            current->show();
    } else if (target == AreaLibrary) {
        if (open == libraryIn && !wasSliding)
            return;
        libraryIn = slideOpening = open;
        // Put in or taken out without a slide: the mark has nothing to follow.
        markLibraryOwner(false);
        incUpdatesEnabled();
        if (open) {
            if (current)
                current->hide();
            if (openLibrary) {
                openLibrary->move(kLibraryPanelX, kFrameY);
                openLibrary->show();
                openLibrary->raise();
            }
        } else {
            if (openLibrary)
                closeOpenLibrary();
            if (current)
                current->show();
        }
        editArea->move(editScreenShown ? kEditScreenFrameX : kMixerScreenFrameX, kFrameY);
    } else {
        slideTimer = 0;
        return;
    }
    // A slide cut short has disabled the button; it would stay so with no slide left to end.
    if (button)
        button->setEnabled(true);
    placeCurrentPair();
    editArea->setVisible(editScreenShown || !libraryIn);
    if (current)
        current->setVisible(editScreenShown && !libraryIn);
    decUpdatesEnabled();
    setFocus();
    slideTimer = 0;
}

void W::editMode() {
    if (editScreenShown)
        return;
    // A held switch would make screenSlide return without effect, so an explicit request lifts the
    // hold first. If the screen is already shown, the hold is left as it is.
    screenSwitchHeld = false;
    screenSlide(true, AreaEditor);
}

void W::mixerMode() {
    if (!editScreenShown)
        return;
    screenSwitchHeld = false;
    screenSlide(false, AreaEditor);
}
