/*
 * Turns wheel, key and set-default input into broadcasts and keeps the shown value in step with
 * the parameter storage. Wheel and keys go through stepBy, which computes a new value and
 * broadcasts it without storing it; the value changes only when SetValue is called.
 * UpdateParameterInfo pulls range, default and value from the storage, so a control needs both a
 * storage and a valid tag before it follows a parameter. The conversions still work without them,
 * through the control's own procedures or by passing the value through.
 */
#include "addons/effects/toolkit/controls/YControl.h"

#include <algorithm>
#include <array>

#include "addons/effects/toolkit/panes/PaneLocalCall.h"
#include "addons/effects/toolkit/storage/HPX_ItemMath.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"

namespace {

struct KeyStep {
    std::int64_t keyCode;
    std::int64_t steps;
};

// End and Home step far enough to reach either end of any parameter.
constexpr std::array<KeyStep, 8> kKeySteps = {{
    {YControl::kKeyEnd, 65535},
    {YControl::kKeyHome, -65535},
    {YControl::kKeyPageDown, -10},
    {YControl::kKeyPageUp, 10},
    {YControl::kKeyLeft, -1},
    {YControl::kKeyUp, 1},
    {YControl::kKeyRight, 1},
    {YControl::kKeyDown, -1},
}};

} // namespace

YControl::YControl(YGuiEditor* editor, const YRect& rect, std::int64_t tag) : YPane(editor) {
    YPane::SetSize(rect);
    SetTag(tag);
}

// Guards the storage lookups below; the null test has to come first.
bool YControl::hasValidTag() const {
    return storage_ != nullptr && GetTag() >= 0 && GetTag() < storage_->GetNumParameters();
}

bool YControl::stepBy(std::int64_t steps) {
    const float v = GetValue();
    // Clamping before the comparison keeps a control at its end quiet: at 1.0, a step that lands
    // above 1.0 is clamped back to 1.0 and nothing is sent.
    const float n = std::clamp(IncrementNormalizedValue(v, steps), 0.0f, 1.0f);
    if (n == v) {
        return false;
    }
    BroadcastValueChanged(GetTag(), n);
    return true;
}

bool YControl::MouseWheel(YEvent*, const YPoint&, std::int64_t notches, std::uint64_t) {
    return stepBy(notches);
}

bool YControl::KeyDown(YEvent*, char, std::int64_t, std::int64_t keyCode, std::uint64_t) {
    const auto found = std::find_if(kKeySteps.begin(), kKeySteps.end(),
                                    [keyCode](const KeyStep& k) { return k.keyCode == keyCode; });
    // An unlisted key returns false without stepping, and so does a listed key when the value
    // cannot move.
    return found != kKeySteps.end() && stepBy(found->steps);
}

bool YControl::KeyRepeat(YEvent* event, char character, std::int64_t modifiers,
                         std::int64_t keyCode, std::uint64_t time) {
    return KeyDown(event, character, modifiers, keyCode, time);
}

void YControl::SetParameterStorage(const YJ5VParameterStorage* storage) {
    // The storage is borrowed, not owned, so it must outlive its use here. Null detaches it and
    // leaves the last range and value in place.
    storage_ = storage;
    if (storage_ != nullptr) {
        UpdateParameterInfo(kAnyTag);
    }
}

void YControl::UpdateParameterInfo(std::int64_t index) {
    if (!hasValidTag() || (index != GetTag() && index != kAnyTag)) {
        return;
    }
    const std::int64_t tag = GetTag();
    SetResolution(storage_->GetResolution(tag));
    SetZKitMinValue(storage_->GetZKitMinValue(tag));
    SetZKitMaxValue(storage_->GetZKitMaxValue(tag));
    SetDefaultValue(storage_->GetNormalizedDefaultValue(tag));
    SetValue(storage_->GetNormalizedValue(tag));
    // SetValue flags a redraw only for a different value, but a new range can change the displayed
    // text while the normalized value stays the same.
    WantUpdate(true);
}

void YControl::SetValue(float value) {
    if (value == value_) {
        return;
    }
    value_ = value;
    WantUpdate(true);
}

void YControl::SetValueByTag(std::int64_t tag, float value) {
    if (tag == GetTag()) {
        SetValue(value);
    }
}

bool YControl::DoMouseDown_SetDefault(YEvent* event, const YPoint& where, std::int64_t buttons,
                                      std::int64_t modifiers, std::uint64_t time) {
    if (!IsShow() || !GetMouseEnabled()) {
        return false;
    }
    return CallAtPane(*this, event, where, [&](const YPoint& local) {
        return MouseDown_SetDefault(event, local, buttons, modifiers, time);
    });
}

bool YControl::MouseDown_SetDefault(YEvent*, const YPoint&, std::int64_t, std::int64_t,
                                    std::uint64_t) {
    // Sent even if the value already equals the default, unlike a step.
    BroadcastValueChanged(GetTag(), GetDefaultValue());
    return false;
}

void YControl::SetItemizedValue(std::int64_t item) {
    SetValue(ItemBandCentre(item, GetResolution()));
}

std::int64_t YControl::GetItemizedValue() const {
    return ItemOfNormalized(GetValue(), GetResolution());
}

float YControl::GetResolution() const {
    // resolution_ holds the setting as given and is adjusted on each read, so the item conversions
    // go through this getter.
    return EffectiveResolution(resolution_);
}

void YControl::SetConvProcTable(const HPX_ConvProcTable& table) {
    // A null entry clears the earlier procedure, and that conversion falls back to the storage.
    SetTextConvProc(table.text);
    SetNormalizedToZKitConvProc(table.normalizedToZKit);
    SetZKitToNormalizedConvProc(table.zkitToNormalized);
}

bool YControl::IsSetDefault(std::int64_t buttons) const {
    return (buttons & kButtonDoubleClick) != 0 && useSetDefault_;
}

bool YControl::IsFineMode(std::int64_t modifiers) const {
    return (modifiers & kModifierShift) != 0 && fineMode_;
}

void YControl::NormalizedToDisplay(float value, char* text, std::int64_t length) const {
    ZKitToDisplay(NormalizedToZKit(value), text, length);
}

void YControl::ZKitToDisplay(float value, char* text, std::int64_t length) const {
    if (textProc_ != nullptr) {
        // The procedure may write kConvTextLength characters whatever length the caller passed, so
        // it fills a scratch buffer of that size first. The forced terminator ends the text even
        // if the procedure used every character. With neither a procedure nor a valid tag, text is
        // left untouched.
        std::array<char, kConvTextLength> scratch{};
        textProc_(value, scratch.data());
        scratch.back() = '\0';
        CopyTextOut(scratch.data(), text, length);
    } else if (hasValidTag()) {
        storage_->ZKitToDisplay(GetTag(), value, text, length);
    }
}

float YControl::NormalizedToZKit(float value) const {
    if (normalizedToZKitProc_ != nullptr) {
        // The procedure gets the control's own limits, which UpdateParameterInfo copies from the
        // storage.
        return normalizedToZKitProc_(value, zkitMin_, zkitMax_);
    }
    return hasValidTag() ? storage_->NormalizedToZKit(GetTag(), value) : value;
}

float YControl::ZKitToNormalized(float value) const {
    if (zkitToNormalizedProc_ != nullptr) {
        return zkitToNormalizedProc_(value, zkitMin_, zkitMax_);
    }
    return hasValidTag() ? storage_->ZKitToNormalized(GetTag(), value) : value;
}

float YControl::IncrementNormalizedValue(float value, std::int64_t steps) const {
    // Unlike in the conversions above, the storage goes first here, even over the control's own
    // procedures.
    if (hasValidTag()) {
        return storage_->IncrementNormalizedValue(GetTag(), value, steps);
    }
    // Without the storage, one step is 1 on the ZKit scale: with linear procedures over 0..10, 0.5
    // becomes 5, then 6, then 0.6. With no procedures 0.25 becomes 1.25, which stepBy clamps to 1.
    return ZKitToNormalized(NormalizedToZKit(value) + static_cast<float>(steps));
}
