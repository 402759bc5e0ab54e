#pragma once

#include <QElapsedTimer>

#include "addons/effects/toolkit/events/YEventImp.h"

class QWidget;

// The clock an effect widget stamps its events with: milliseconds since the widget started it.
class YJ5VClock {
public:
    virtual ~YJ5VClock() = default;
    virtual std::uint64_t elapsedMs() const = 0;
};

// The widget's clock on Qt's monotonic timer, started at construction.
class YJ5VElapsedClock : public YJ5VClock {
public:
    YJ5VElapsedClock() { timer_.start(); }
    std::uint64_t elapsedMs() const override {
        return static_cast<std::uint64_t>(timer_.elapsed());
    }

private:
    QElapsedTimer timer_;
};

// One input event of an effect widget: position and toolkit button and modifier bits taken
// when the widget builds it, the time read from the widget's clock then, and the widget's own
// cursor.
class YJ5VEventImp : public YEventImp {
public:
    static constexpr std::uint64_t kDoubleClickTime = 200;

    YJ5VEventImp(QWidget* widget, const YJ5VClock& clock, const YPoint& position,
                 std::int64_t buttons, std::int64_t modifiers);

    void GetMouseLocation(YPoint& point) const override { point = position_; }
    std::int64_t GetMouseButtons() const override { return buttons_; }
    std::int64_t GetModifiers() const override { return modifiers_; }
    std::uint64_t GetTime() const override { return time_; }
    std::uint64_t GetDoubleClickTime() const override { return kDoubleClickTime; }
    void InitCursor() override {}
    void SetCursor(std::int64_t) override {}
    void ShowCursor() override;
    void HideCursor() override;
    void SetCursorPos(const YPoint& point) override;
    void GetCursorPos(YPoint& point) const override;

private:
    QWidget* widget_;
    YPoint position_;
    std::int64_t buttons_;
    std::int64_t modifiers_;
    std::uint64_t time_;
};
