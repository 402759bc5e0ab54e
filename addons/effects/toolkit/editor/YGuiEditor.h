#pragma once

#include <cstdint>
#include <vector>

#include "addons/effects/toolkit/common/YRect.h"
#include "addons/effects/toolkit/controls/YControl.h"
#include "addons/effects/toolkit/drawing/YBitmap.h"
#include "addons/effects/toolkit/editor/YTemplateObjectCollection.h"
#include "addons/effects/toolkit/events/YListener.h"
#include "addons/effects/toolkit/interfaces/YEditorWrapper.h"

class YCanvas;
class YEvent;
class YJ5VParameterStorage;
class YMidiEvent;
class YPluginCore;
class YView;
class YVuBuffer;

// The root of one effect editor's user interface. It owns the pane tree and the bitmap cache,
// routes the host's input to the right pane, keeps every control in step with the parameter
// storage by polling it at idle, and sends the user's edits to the host. A layout derives from
// it and adds its views and controls in the Open hook.
class YGuiEditor : public YListener {
public:
    static constexpr std::int64_t kPropertyGetEditor = 5000;

    explicit YGuiEditor(YEditorWrapper* wrapper);
    YGuiEditor(const YGuiEditor&) = delete;
    YGuiEditor& operator=(const YGuiEditor&) = delete;
    ~YGuiEditor() override;

    // An edit broadcast by a control; its tag is the parameter index.
    void ListenToValueChanged(std::int64_t index, float value) override;

    virtual YEditorWrapper* GetEditorWrapper() const { return wrapper_; }
    virtual void SetOffset(const YPoint& where);
    virtual void SetSize(std::int64_t width, std::int64_t height);
    virtual void GetSize(std::int64_t& width, std::int64_t& height) const;
    virtual void DoOpen(const YPoint& where);
    virtual void DoClose();
    virtual bool IsOpen() const { return rootView_ != nullptr && open_; }

    virtual bool SetEditorProperty(std::int64_t code, const void* data);
    virtual bool GetEditorProperty(std::int64_t code, void* out);
    virtual bool SetEffectProperty(std::int64_t code, const void* data);
    virtual bool GetEffectProperty(std::int64_t code, void* out);
    virtual void DoIdleStuff();

    virtual void DoIdle(YEvent* event, const YPoint& where, std::int64_t buttons,
                        std::int64_t modifiers, std::uint64_t time);
    virtual void DoUpdate(YCanvas* canvas, std::uint64_t time, const YRect& rect);
    virtual void DoDraw(YCanvas* canvas, std::uint64_t time);
    virtual YPane* DoHitTest(YEvent* event, const YPoint& where, std::int64_t buttons,
                             std::int64_t modifiers, std::uint64_t time);
    virtual bool DoMouseDown(YEvent* event, const YPoint& where, std::int64_t buttons,
                             std::int64_t modifiers, std::uint64_t time);
    virtual bool DoMouseDragged(YEvent* event, const YPoint& where, std::int64_t buttons,
                                std::int64_t modifiers, std::uint64_t time);
    virtual bool DoMouseUp(YEvent* event, const YPoint& where, std::int64_t buttons,
                           std::int64_t modifiers, std::uint64_t time);
    virtual bool DoMouseWheel(YEvent* event, const YPoint& where, std::int64_t notches,
                              std::uint64_t time);
    virtual bool DoKeyDown(YEvent* event, char character, std::int64_t modifiers,
                           std::int64_t keyCode, std::uint64_t time);
    virtual bool DoKeyRepeat(YEvent* event, char character, std::int64_t modifiers,
                             std::int64_t keyCode, std::uint64_t time);
    virtual bool DoKeyUp(YEvent* event, char character, std::int64_t modifiers,
                         std::int64_t keyCode, std::uint64_t time);
    virtual void DoActivate();
    virtual void DoDeactivate();

    // Shows the value on every control of the tag and ends any focus at the next idle.
    virtual void SetParameter(std::int64_t index, float value);
    virtual void WantUpdate(bool flag);
    virtual bool GetUpdateFlag() const;

    // The pane that holds the keyboard focus; null when none does.
    virtual void SetFocusPane(YPane* pane) { focusPane_ = pane; }
    virtual YPane* GetFocusPane() const { return focusPane_; }
    virtual YPane* GetPaneByMouseDragged() const { return capturedPane_; }
    virtual YPane* GetPaneByMouseOver() const { return hoverPane_; }
    virtual YPane* GetPaneByLastEdit() const { return lastEditPane_; }

    virtual void SetValueByTag(std::int64_t tag, float value);
    virtual void ShowByTag(std::int64_t tag);
    virtual void HideByTag(std::int64_t tag);
    virtual void WantUpdateByTag(std::int64_t tag, bool flag);
    virtual void SetCanvasEnabledByTag(std::int64_t tag, bool flag);
    virtual void SetMouseEnabledByTag(std::int64_t tag, bool flag);
    // The user's knob preference: every dial, rotary switches included.
    virtual void SetDialEditMode(std::int64_t mode);
    // The user's slider preference: every slider, slide switches included (which keep jump).
    virtual void SetSliderEditMode(std::int64_t mode);

    // Hooks of a layout.
    virtual void Open() {}
    virtual void Close() {}
    virtual void Idle(YEvent*, const YPoint&, std::int64_t, std::int64_t, std::uint64_t) {}
    virtual bool MouseWheel(YEvent*, const YPoint&, std::int64_t, std::uint64_t) { return false; }
    virtual bool KeyDown(YEvent*, char, std::int64_t, std::int64_t, std::uint64_t) { return false; }
    virtual bool KeyRepeat(YEvent*, char, std::int64_t, std::int64_t, std::uint64_t) {
        return false;
    }
    virtual bool KeyUp(YEvent*, char, std::int64_t, std::int64_t, std::uint64_t) { return false; }
    virtual void Activate() {}
    virtual void Deactivate() {}

    // Clamps and sends a user edit to the host when the index is a parameter of the storage,
    // then shows it; the path of every edit.
    virtual void SetEffectParameter(std::int64_t index, float value);
    virtual void AddControl(YControl* control);
    virtual void AddControl(YView* view, YControl* control);
    virtual void RemoveControl(YControl* control, bool del);
    virtual void AddView(YView* view);
    virtual void AddView(YView* parent, YView* view);
    virtual void RemoveView(YView* view, bool del);
    virtual void AddVuMeter(YControl* control);
    virtual void AddVuMeter(YView* view, YControl* control);
    virtual void RemoveVuMeter(YControl* control, bool del);
    virtual void AddPane(YView* view, YPane* pane);
    virtual void RemovePane(YPane* pane, bool del);
    // Cached by resource id; null when the host cannot make the image, and nothing is cached then.
    virtual YBitmap* GetBitmap(std::int64_t resourceID);
    virtual void UpdateControlValue();
    virtual void UpdateVuValue();

    virtual void SetEditorProperty_PluginCore(YPluginCore*) {}
    virtual void SetEditorProperty_ParameterStorage(YJ5VParameterStorage* storage);
    virtual void SetEditorProperty_VuBuffer(YVuBuffer* buffer) { vuBuffer_ = buffer; }
    virtual void SetEditorProperty_MidiEvent(YMidiEvent*) {}
    virtual void SetEditorProperty_SampleRate(double) {}
    virtual void SetEditorProperty_BlockSize(std::int64_t) {}
    virtual void SetEditorProperty_StartProcess() {}
    virtual void SetEditorProperty_StopProcess() {}
    virtual void SetEditorProperty_Bypass(bool) {}
    virtual void SetEditorProperty_OutputLatencyFrame(std::int64_t) {}
    virtual void SetEditorProperty_ParameterInfoChanged(std::int64_t index);

    YView* rootView() const { return rootView_; }
    YJ5VParameterStorage* parameterStorage() const { return storage_; }
    const YTemplatePaneCollection<YControl>& controls() const { return controls_; }

private:
    void releaseFocus();
    template <typename Family> void setEditModeOf(std::int64_t mode);
    // Forgets every pane and empties the lists; the Close hook is the caller's.
    void cleanUp();
    void readProcessingState();
    void endHover(YEvent* event, const YPoint& where, std::int64_t buttons, std::int64_t modifiers,
                  std::uint64_t time);
    // The focus pane, then the last-edited pane; the first that takes the key ends the call.
    template <typename PaneCall> bool routeToPanes(PaneCall call);

    YEditorWrapper* wrapper_;
    YJ5VParameterStorage* storage_ = nullptr;
    YVuBuffer* vuBuffer_ = nullptr;
    YTemplatePaneCollection<YPane> panes_;
    YTemplateBitmapCollection<YBitmap> bitmaps_;
    YTemplatePaneCollection<YControl> controls_;
    YTemplatePaneCollection<YControl> vuMeters_;
    YView* rootView_ = nullptr;
    YPane* focusPane_ = nullptr;
    YPane* capturedPane_ = nullptr;
    YPane* hoverPane_ = nullptr;
    YPane* lastEditPane_ = nullptr;
    std::vector<float> currentValues_;
    std::vector<float> shownValues_;
    bool open_ = false;
    std::int64_t width_ = 0;
    std::int64_t height_ = 0;
    bool mouseBusy_ = false;
    bool releaseFocus_ = false;
};
