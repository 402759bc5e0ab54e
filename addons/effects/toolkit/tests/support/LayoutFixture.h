#pragma once

#include <functional>
#include <utility>

#include "addons/effects/toolkit/convert/SharedConvTables.h"
#include "addons/effects/toolkit/editor/YGuiEditor.h"
#include "addons/effects/toolkit/events/YEvent.h"
#include "addons/effects/toolkit/storage/HPX_EffectTables.h"
#include "addons/effects/toolkit/tests/support/RecordingEditorWrapper.h"
#include "addons/effects/toolkit/tests/support/RecordingEventImp.h"

// A layout whose Open runs the test's builder.
class TestLayoutEditor : public YGuiEditor {
public:
    using YGuiEditor::YGuiEditor;
    std::function<void(TestLayoutEditor&)> build;
    void Open() override {
        if (build) {
            build(*this);
        }
    }
};

// The parameters the control tests edit, by tag.
namespace layout_tags {
inline constexpr std::int64_t kMix = 0;     // 0..1
inline constexpr std::int64_t kLevel = 1;   // 0..127
inline constexpr std::int64_t kTen = 2;     // 0..10
inline constexpr std::int64_t kEight = 3;   // 0..8
inline constexpr std::int64_t kMode = 4;    // four items
inline constexpr std::int64_t kTwo = 5;     // two items
inline constexpr std::int64_t kHundred = 6; // 0..100
inline constexpr std::int64_t kCount = 7;
} // namespace layout_tags

// A real storage and editor behind the controls under test, so that a control's broadcast
// comes back to it as its new value the way it does in an effect window. Gesture times are
// stated: each press is a second after the last, never a double click by accident.
class LayoutFixture {
public:
    LayoutFixture() {
        static const char* const kFourItems[] = {"A", "B", "C", "D", nullptr};
        static const char* const kTwoItems[] = {"Off", "On", nullptr};
        const HPX_ParamRow rows[layout_tags::kCount] = {
            {0, 0.0f, 1.0f, 0.0f, "Mix", "", &NormalConv, nullptr, 0},
            {0, 0.0f, 127.0f, 1.0f / 127.0f, "Level", "", &IntConv, nullptr, 0},
            {0, 0.0f, 10.0f, 0.1f, "Ten", "", &IntConv, nullptr, 0},
            {0, 0.0f, 8.0f, 0.125f, "Eight", "", &IntConv, nullptr, 0},
            {1, 0.0f, 0.0f, 0.0f, "Mode", "", &NormalConv, kFourItems, 0},
            {1, 0.0f, 0.0f, 0.0f, "Two", "", &NormalConv, kTwoItems, 0},
            {0, 0.0f, 100.0f, 0.01f, "Hundred", "", &IntConv, nullptr, 0},
        };
        const HPX_ProgramRow<layout_tags::kCount> program = {"Init", {0, 0, 0, 0, 0, 0, 0}};
        HPX_ParameterDefine defines[layout_tags::kCount];
        for (int i = 0; i < layout_tags::kCount; ++i) {
            defines[i] = ToParameterDefine(rows[i]);
        }
        HPX_BankDefine bank = ToBankDefine(program);
        storage.Create(defines, &bank, 1, layout_tags::kCount);
        wrapper.storage = &storage;
    }

    // Opens the editor with what the builder adds.
    void open(std::function<void(TestLayoutEditor&)> builder) {
        editor.build = std::move(builder);
        editor.DoOpen({0, 0});
        editor.DoIdle(&event, {-1, -1}, 0, 0, now);
    }
    void set(std::int64_t tag, float value) { editor.SetEffectParameter(tag, value); }
    float value(std::int64_t tag) const { return storage.GetNormalizedValue(tag); }

    bool press(const YPoint& p, std::int64_t modifiers = 0, std::int64_t buttons = 1) {
        now += 1000;
        platform.mouse = p;
        platform.cursor = p;
        return editor.DoMouseDown(&event, p, buttons, modifiers, now);
    }
    bool drag(const YPoint& p, std::int64_t modifiers = 0, std::uint64_t after = 10) {
        now += after;
        platform.mouse = p;
        return editor.DoMouseDragged(&event, p, 1, modifiers, now);
    }
    void release(const YPoint& p, std::uint64_t after = 10) {
        now += after;
        editor.DoMouseUp(&event, p, 0, 0, now);
    }
    // What the host was sent since the last call.
    std::vector<std::pair<std::int64_t, float>> takeSent() {
        return std::exchange(wrapper.sent, {});
    }

    YJ5VParameterStorage storage;
    RecordingEditorWrapper wrapper;
    TestLayoutEditor editor{&wrapper};
    RecordingEventImp platform;
    YEvent event{&platform};
    std::uint64_t now = 100000;
};
