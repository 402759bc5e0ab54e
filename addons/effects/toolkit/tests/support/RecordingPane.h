/*
 * Wraps a pane class so that a test can see which hooks reached which pane and in what order.
 * Several panes can share one log, since each line begins with the pane's name. The public flags
 * decide what the mouse and focus hooks answer, which lets a test steer how an event travels on.
 */
#pragma once

#include <string>
#include <vector>

#include "addons/effects/toolkit/drawing/YCanvas.h"
#include "addons/effects/toolkit/events/YEvent.h"
#include "addons/effects/toolkit/panes/YView.h"

// A pane (or view) that records the hooks reaching it, with the local points and buttons they
// carry, into a shared log; its Draw fills its rectangle so the surface sees where it lands.
template <typename Base> class Recording : public Base {
public:
    // The arguments after the name go to the base constructor unchanged. The log is borrowed and
    // must outlive the pane.
    template <typename... Args>
    Recording(std::vector<std::string>* log, std::string name, Args&&... args)
        : Base(std::forward<Args>(args)...), log_(log), name_(std::move(name)) {}

    bool acceptFocus = false;
    // The answer of all three mouse hooks; a refused event is still logged.
    bool handles = true;

    // The base's Draw is not called, so the fill is all that this pane paints itself.
    void Draw(YCanvas* canvas, std::uint64_t) override {
        record("Draw");
        YRect r;
        this->GetSize(r);
        canvas->FillRect(r);
    }
    void DisableDraw(YCanvas*, std::uint64_t) override { record("DisableDraw"); }
    bool MouseDown(YEvent*, const YPoint& p, std::int64_t b, std::int64_t, std::uint64_t) override {
        return mouse("MouseDown", p, b);
    }
    bool MouseDragged(YEvent*, const YPoint& p, std::int64_t b, std::int64_t,
                      std::uint64_t) override {
        return mouse("MouseDragged", p, b);
    }
    bool MouseUp(YEvent*, const YPoint& p, std::int64_t b, std::int64_t, std::uint64_t) override {
        return mouse("MouseUp", p, b);
    }
    bool TakeFocus(YEvent*, const YPoint&, std::int64_t, std::int64_t, std::uint64_t) override {
        record("TakeFocus");
        return acceptFocus;
    }

    const std::string& name() const { return name_; }

private:
    void record(const std::string& what) { log_->push_back(name_ + " " + what); }
    // A press at 5,7 with button value 1 on a pane named "a" gives "a MouseDown 5,7 1". Modifiers
    // and time are not logged.
    bool mouse(const std::string& what, const YPoint& p, std::int64_t buttons) {
        record(what + " " + std::to_string(p.x) + "," + std::to_string(p.y) + " " +
               std::to_string(buttons));
        return handles;
    }

    std::vector<std::string>* log_;
    std::string name_;
};

using RecordingPane = Recording<YPane>;
using RecordingView = Recording<YView>;
