#pragma once

#include <algorithm>
#include <cstdint>

#include "addons/effects/toolkit/controls/YControl.h"
#include "addons/effects/toolkit/events/YEvent.h"

// Steps per pixel of a drag in whole steps of the parameter's ZKit scale, from its range:
// small ranges need more pixels per step.
inline float HPX_LinearIncrementSpeed(float zkitRange) {
    if (zkitRange <= 8.0f) {
        return 0.125f;
    }
    if (zkitRange <= 16.0f) {
        return 0.25f;
    }
    if (zkitRange <= 32.0f) {
        return 0.5f;
    }
    return 1.0f;
}

// A drag counted in pixels from an anchor value, in whole steps. Motion past either end is
// dropped, so that turning back moves the value at once.
struct HPX_LinearDrag {
    float valueAtPress = 0.0f;
    std::int64_t accumulator = 0;

    void anchor(float value) {
        valueAtPress = value;
        accumulator = 0;
    }
    float move(const YControl& control, std::int64_t pixels, float speed, float factor) {
        accumulator += pixels;
        const auto steps =
            static_cast<std::int64_t>(static_cast<float>(accumulator) * speed * factor);
        const float v =
            std::clamp(control.IncrementNormalizedValue(valueAtPress, steps), 0.0f, 1.0f);
        if ((v <= 0.0f && accumulator < 0) || (v >= 1.0f && accumulator > 0)) {
            anchor(v);
        }
        return v;
    }
};

// The cursor of a relative drag: hidden from press to release and put back at the press
// point after every move, so that each move is measured from there.
class HPX_HeldCursor {
public:
    void hide(YEvent* event, const YPoint& pressPoint) {
        pressPoint_ = pressPoint;
        if (event != nullptr) {
            event->HideCursor();
            hidden_ = true;
        }
    }
    // Where the next move is measured from.
    YPoint afterMove(YEvent* event, const YPoint& where) const {
        if (!hidden_ || event == nullptr) {
            return where;
        }
        event->SetCursorPos(pressPoint_);
        YPoint back;
        event->GetCursorPos(back);
        return back;
    }
    void show(YEvent* event) {
        if (hidden_ && event != nullptr) {
            event->SetCursorPos(pressPoint_);
            event->ShowCursor();
        }
        hidden_ = false;
    }
    bool hidden() const { return hidden_; }

private:
    bool hidden_ = false;
    YPoint pressPoint_;
};
