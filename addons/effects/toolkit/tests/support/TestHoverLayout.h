/*
 * Builds a layout with many kinds of control for tests of hover, paging and parameter updates.
 * Open creates the controls and keeps pointers to them, so a test can address one directly after
 * opening. Several controls share a parameter tag, which lets a test check that a change made
 * through one shows in the others. Commands are collected for the test to inspect.
 */
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "addons/effects/toolkit/dials/YAnimDial.h"
#include "addons/effects/toolkit/layouts/YOldGuiEditor.h"
#include "addons/effects/toolkit/menus/YMatrixMenu.h"
#include "addons/effects/toolkit/meters/YVuMeter.h"
#include "addons/effects/toolkit/pictures/YPicture.h"
#include "addons/effects/toolkit/sliders/YAnimSliders.h"
#include "addons/effects/toolkit/tests/support/LayoutFixture.h"
#include "addons/effects/toolkit/texts/YTextEdit.h"

// Bitmap ids of the test layout.
namespace test_bitmaps {
inline constexpr std::int64_t kPanel = 1;
inline constexpr std::int64_t kAbout = 2;
} // namespace test_bitmaps

// A layout editor as the effects build theirs: a main page and an about page, with one control
// of each family on the main page, a meter on channel 0 and a readout on the hover layer.
class TestHoverLayout : public YOldHoverGuiEditor {
public:
    using YOldHoverGuiEditor::YOldHoverGuiEditor;
    // The data pointers are stored as received, so what they point to must still exist when a test
    // follows them.
    std::vector<std::pair<std::int64_t, const void*>> commands;
    // Empty until Open has run. Holds the main page's controls in the order they were added,
    // without the meter and the hover readout.
    std::vector<YControl*> families;
    // Null until Open has run.
    YAnimVuMeter* meter = nullptr;

    void Open() override {
        using namespace layout_tags;
        MakeAboutBackground(test_bitmaps::kAbout);
        MakeBackground(test_bitmaps::kPanel);
        // A braced list is evaluated from left to right, so the order here is also the order in
        // which the controls are added: families[0] is the dial and families[7] the picture.
        // Inserting an entry shifts the index of those after it. The rotary switch and the matrix
        // menu share kMode; the slide switch, the toggle switch and the picture share kTwo.
        families = {
            AddEditorControl(YAnimDial::Create(this, {10, 10, 40, 40}, kMix, nullptr, 31, 30, {}, 4,
                                               30, 330, 15, 15)),
            AddEditorControl(YAnimRotarySwitch::Create(this, {50, 10, 80, 40}, kMode, nullptr, 4,
                                                       30, {}, 4, 225, 315, 15, 15, nullptr, 0)),
            AddEditorControl(YKnobSlider::Create(this, {90, 10, 100, 70}, {0, 0, 10, 10}, kLevel,
                                                 nullptr, {}, nullptr, {}, 10)),
            AddEditorControl(YAnimSlideSwitch::Create(this, {110, 10, 150, 20}, {0, 0, 20, 10},
                                                      kTwo, nullptr, 2, 10, {}, 5)),
            AddEditorControl(new YAnimToggleSwitch(this, {160, 10, 220, 30}, kTwo)),
            AddEditorControl(YDrawTextEdit::Create(this, {10, 80, 60, 90}, kHundred, {0, 0, 0},
                                                   0x12, 0, 0, YTextEdit::kEditDrag)),
            AddEditorControl(YDrawMatrixMenu::Create(this, {70, 80, 130, 90}, kMode, {0, 0, 0},
                                                     {255, 255, 255}, 0x12, 0, 0, 4, 4)),
            AddEditorControl(
                YAnimPicture::Create(this, {140, 80, 150, 90}, kTwo, nullptr, 2, 10, {})),
        };
        meter = YAnimVuMeter::Create(this, {230, 10, 240, 90}, 0, nullptr, 8, 80, {});
        // The channel is given both to Create and here, and the two must agree.
        AddVuMeter(meter, 0);
        // Edits kMix like the dial above, but sits on the hover layer and is not part of families.
        AddHoverControl(YDrawTextEdit::Create(this, {10, 140, 60, 150}, kMix, {0, 0, 0}, 0x12, 0, 0,
                                              YTextEdit::kEditDrag));
        // Called once both backgrounds and all controls are in place.
        ShowMain();
    }
    // Records the command and does not pass it to the base class.
    void DoCommand(std::int64_t command, const void* data) override {
        commands.emplace_back(command, data);
    }
};

// A fixed-size image for the test layout's bitmaps.
class SizedBitmapImp : public YBitmapImp {
public:
    SizedBitmapImp(std::int64_t id, std::int64_t w, std::int64_t h) : id_(id), w_(w), h_(h) {}
    std::int64_t GetResourceID() const override { return id_; }
    std::int64_t GetWidth() const override { return w_; }
    std::int64_t GetHeight() const override { return h_; }

private:
    std::int64_t id_;
    std::int64_t w_;
    std::int64_t h_;
};
