#pragma once

#include <array>

#include <QPixmap>
#include <QTimerEvent>

// The glow around a dialog's Enter button: a 2-second cycle of 20 steps of 100 ms. Step 0 shows
// the image, steps 1 to 9 fade it out through nine faded copies (strongest first), step 10
// shows nothing, steps 11 to 19 fade it back in.
class EnterFrameAnimation {
public:
    static constexpr int kIntervalMs = 100;
    static constexpr int kSteps = 20;
    static constexpr int kFadedFrames = 9;

    // The grey level (0..255) that becomes the opacity of faded copy i (0 the faintest).
    static constexpr int fadeLevel(int i) { return 256 * (i + 1) / 11; }

    explicit EnterFrameAnimation(const QPixmap& enter);

    // Moves to the next step and gives the picture of that step.
    QPixmap advance();
    // The picture of a step (0..19).
    QPixmap pictureOf(int step) const;
    int step() const { return current; }
    const QPixmap& faded(int i) const { return frames[static_cast<std::size_t>(i)]; }

private:
    QPixmap image;
    std::array<QPixmap, kFadedFrames> frames;
    int current = 0;
};

// On the dialog's glow timer, moves the glow of the dialog's Enter frame on and shows it; false,
// changing nothing, for another timer. Frame is any widget with setBackgroundPixmap.
template <typename Frame>
bool glowEnterFrame(const QTimerEvent* event, int timerId, EnterFrameAnimation& glow,
                    Frame* frame) {
    if (event->timerId() != timerId)
        return false;
    frame->setBackgroundPixmap(glow.advance());
    return true;
}
