#pragma once

#include <cstdint>

#include "addons/effects/toolkit/convert/HPX_ConvProcTable.h"
#include "addons/effects/toolkit/events/YBroadcaster.h"
#include "addons/effects/toolkit/panes/YPane.h"

class YJ5VParameterStorage;

// The base of every toolkit control: a pane that shows one parameter (its tag) and broadcasts
// (tag, normalized value) when the user changes it. It never sets its own value from input:
// the editor sends the broadcast value to the effect and sets it back on every control of the
// tag. Conversions prefer the control's own procedures, then the storage for a valid tag
// (0 <= tag < the storage's parameter count), else leave the value unchanged.
class YControl : public YPane, public YBroadcaster {
public:
    // Toolkit key codes the base handles.
    static constexpr std::int64_t kKeyEnd = 4;
    static constexpr std::int64_t kKeyHome = 8;
    static constexpr std::int64_t kKeyPageDown = 10;
    static constexpr std::int64_t kKeyPageUp = 11;
    static constexpr std::int64_t kKeyLeft = 15;
    static constexpr std::int64_t kKeyUp = 16;
    static constexpr std::int64_t kKeyRight = 17;
    static constexpr std::int64_t kKeyDown = 18;
    static constexpr std::int64_t kModifierShift = 1;

    YControl(YGuiEditor* editor, const YRect& rect, std::int64_t tag);

    // One notch is one step; broadcasts when the value moves.
    bool MouseWheel(YEvent* event, const YPoint& where, std::int64_t notches,
                    std::uint64_t time) override;
    // End, Home, Page Up/Down and the arrows step the value; broadcasts when it moves.
    bool KeyDown(YEvent* event, char character, std::int64_t modifiers, std::int64_t keyCode,
                 std::uint64_t time) override;
    bool KeyRepeat(YEvent* event, char character, std::int64_t modifiers, std::int64_t keyCode,
                   std::uint64_t time) override;
    bool KeyUp(YEvent*, char, std::int64_t, std::int64_t, std::uint64_t) override { return false; }

    virtual void SetParameterStorage(const YJ5VParameterStorage* storage);
    // Takes range, default and value from the storage when index is the tag or -1.
    virtual void UpdateParameterInfo(std::int64_t index);
    // Flags a redraw when the value differs (a NaN always differs); no clamping, no broadcast.
    virtual void SetValue(float value);
    virtual float GetValue() const { return value_; }
    virtual void SetValueByTag(std::int64_t tag, float value);
    virtual bool DoMouseDown_SetDefault(YEvent* event, const YPoint& where, std::int64_t buttons,
                                        std::int64_t modifiers, std::uint64_t time);
    // Broadcasts the default value.
    virtual bool MouseDown_SetDefault(YEvent* event, const YPoint& where, std::int64_t buttons,
                                      std::int64_t modifiers, std::uint64_t time);
    virtual void SetZKitValue(float value) { SetValue(ZKitToNormalized(value)); }
    virtual float GetZKitValue() const { return NormalizedToZKit(GetValue()); }
    virtual void SetBoolValue(bool on) { SetValue(on ? 1.0f : 0.0f); }
    virtual bool GetBoolValue() const { return !(GetValue() < 0.5f); }
    virtual void SetItemizedValue(std::int64_t item);
    virtual std::int64_t GetItemizedValue() const;
    virtual void SetDefaultValue(float value) { defaultValue_ = value; }
    virtual float GetDefaultValue() const { return defaultValue_; }
    virtual void SetResolution(float resolution) { resolution_ = resolution; }
    virtual float GetResolution() const;
    virtual void SetZKitMinValue(float value) { zkitMin_ = value; }
    virtual float GetZKitMinValue() const { return zkitMin_; }
    virtual void SetZKitMaxValue(float value) { zkitMax_ = value; }
    virtual float GetZKitMaxValue() const { return zkitMax_; }
    virtual void SetConvProcTable(const HPX_ConvProcTable& table);
    virtual void SetTextConvProc(HPX_TextConvProc proc) { textProc_ = proc; }
    virtual void SetNormalizedToZKitConvProc(HPX_NormalizedToZKitProc proc) {
        normalizedToZKitProc_ = proc;
    }
    virtual void SetZKitToNormalizedConvProc(HPX_ZKitToNormalizedProc proc) {
        zkitToNormalizedProc_ = proc;
    }
    virtual void UseSetDefault(bool on) { useSetDefault_ = on; }
    // A double click (button bit 8) sets the default when allowed.
    virtual bool IsSetDefault(std::int64_t buttons) const;
    virtual void UseFineMode(bool on) { fineMode_ = on; }
    // Shift edits finely when allowed.
    virtual bool IsFineMode(std::int64_t modifiers) const;
    virtual void NormalizedToDisplay(float value, char* text, std::int64_t length) const;
    // Writes at most length characters and a terminator at text[length].
    virtual void ZKitToDisplay(float value, char* text, std::int64_t length) const;
    virtual float NormalizedToZKit(float value) const;
    virtual float ZKitToNormalized(float value) const;
    // The value after steps steps, not clamped.
    virtual float IncrementNormalizedValue(float value, std::int64_t steps) const;

    const YJ5VParameterStorage* parameterStorage() const { return storage_; }

protected:
    // A drag's new value goes out only when it differs from the present one.
    void broadcastIfChanged(float value) {
        if (value != GetValue()) {
            BroadcastValueChanged(GetTag(), value);
        }
    }

private:
    bool hasValidTag() const;
    // Broadcasts the value steps away, clamped to 0..1, when it differs from the present one.
    bool stepBy(std::int64_t steps);

    const YJ5VParameterStorage* storage_ = nullptr;
    float value_ = 0.0f;
    float defaultValue_ = 0.0f;
    float resolution_ = 0.0f;
    float zkitMin_ = 0.0f;
    float zkitMax_ = 1.0f;
    HPX_TextConvProc textProc_ = nullptr;
    HPX_NormalizedToZKitProc normalizedToZKitProc_ = nullptr;
    HPX_ZKitToNormalizedProc zkitToNormalizedProc_ = nullptr;
    bool useSetDefault_ = true;
    bool fineMode_ = true;
};
