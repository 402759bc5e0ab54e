#pragma once

#include "addons/effects/toolkit/layouts/YOldGuiEditor.h"
#include "addons/effects/toolkit/qt/ZlmEditor.h"

class YAnimDial;
class YAnimSlideSwitch;
class YAnimVuMeter;
class YDrawTextEdit;
class YKnobSlider;

// The tests' effect: three parameters (a dial in whole units and a slider in linear ones, bound
// to the instrument block's kParameter1 and kParameter3, and a switch of the effect's own), a
// value field that shows the dial's parameter, and a level meter per VU channel, drawn from the
// touch wah's images.
namespace test_effect {

inline constexpr std::int64_t kDrive = 0;
inline constexpr std::int64_t kLevel = 1;
inline constexpr std::int64_t kMode = 2;
inline constexpr std::int64_t kParameters = 3;
// The toolkit range before the instrument's replaces it.
inline constexpr float kToolkitMax = 100.0f;

// Where the controls lie, in panel pixels.
inline constexpr YRect kDialRect{20, 30, 42, 52};
inline constexpr YRect kSliderRect{120, 20, 133, 90};
inline constexpr YRect kSwitchRect{150, 30, 178, 42};
inline constexpr YRect kFieldRect{20, 100, 80, 112};

} // namespace test_effect

class TestEffectLayout : public YOldHoverGuiEditor {
public:
    using YOldHoverGuiEditor::YOldHoverGuiEditor;
    void Open() override;

    YAnimDial* dial = nullptr;
    YKnobSlider* slider = nullptr;
    YAnimSlideSwitch* modeSwitch = nullptr;
    YDrawTextEdit* field = nullptr;
    YAnimVuMeter* meters[2] = {};
};

class TestEffectEditor : public ZlmEditor {
public:
    TestEffectEditor(QWidget* parent, const char* name, Qt::WindowFlags flags, EAssignBlock block,
                     int vuChannels = 2);
    ~TestEffectEditor() override;

    TestEffectLayout* layout() const { return layout_; }

private:
    TestEffectLayout* layout_ = nullptr;
};
