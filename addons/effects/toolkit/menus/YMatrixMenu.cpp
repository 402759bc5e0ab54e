/*
 * Connects a parameter to a popup menu supplied by the host. Parameter names flow into the item
 * list through UpdateParameterInfo, a normalized value is turned into a current item by SetValue,
 * and a committed popup choice travels back as a broadcast of a normalized value. The item list
 * and selection live in the implementation object, which is requested once, during construction,
 * and may be null. The two derived menus differ only in what they draw: text for the choice, or a
 * frame of a bitmap strip.
 */
#include "addons/effects/toolkit/menus/YMatrixMenu.h"

#include "addons/effects/toolkit/controls/HPX_SwitchPositions.h"
#include "addons/effects/toolkit/drawobjects/HPX_BackAndStrip.h"
#include "addons/effects/toolkit/editor/YGuiEditor.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"

#include <algorithm>

namespace {

// Null comes back when there is no editor, no wrapper, or no menu available from the host; the
// control then works without a popup.
YMatrixMenuImp* MakeImp(YGuiEditor* editor) {
    YEditorWrapper* wrapper = editor == nullptr ? nullptr : editor->GetEditorWrapper();
    return wrapper == nullptr ? nullptr : wrapper->HPX_CreateMatrixMenuImp();
}

} // namespace

YMatrixMenu::YMatrixMenu(YGuiEditor* editor, const YRect& rect, std::int64_t tag)
    : YControl(editor, rect, tag), imp_(MakeImp(editor)) {
    if (imp_ != nullptr) {
        // The implementation needs this link to read the control's rectangle and editor offset
        // when it places the popup.
        imp_->SetMatrixMenu(this);
    }
}

YMatrixMenu::~YMatrixMenu() {
    // The host hands over ownership of the object it creates, so it is released here; deleting
    // null does nothing.
    delete imp_;
}

YMatrixMenu* YMatrixMenu::Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                 std::int64_t perColumn, std::int64_t location) {
    auto* menu = new YMatrixMenu(editor, rect, tag);
    // Both settings are kept by the implementation, so without one they are dropped.
    menu->SetItemsPerColumn(perColumn);
    menu->SetLocation(location);
    return menu;
}

bool YMatrixMenu::TakeFocus(YEvent* event, const YPoint& where, std::int64_t buttons,
                            std::int64_t modifiers, std::uint64_t time) {
    return imp_ != nullptr && imp_->TakeFocus(event, where, buttons, modifiers, time);
}

bool YMatrixMenu::LooseFocus(bool commit) {
    if (imp_ == nullptr) {
        return false;
    }
    // The popup must close first, because the chosen item is guaranteed to be the current index
    // only once this call returns.
    const bool result = imp_->LooseFocus(commit);
    if (commit) {
        // The item is sent as the centre of its switch position, computed from the index and the
        // resolution. This method does not set the control's own value, and nothing is sent when
        // the popup closes without commit.
        BroadcastValueChanged(GetTag(),
                              HPX_SwitchPositionCentre(imp_->GetCurrentIndex(), GetResolution()));
    }
    return result;
}

void YMatrixMenu::UpdateParameterInfo(std::int64_t index) {
    const YJ5VParameterStorage* storage = parameterStorage();
    const std::int64_t tag = GetTag();
    // The refill runs for this control's own parameter or for kAnyTag, and only if the tag names a
    // stored parameter. A menu with another tag keeps the items added by hand.
    if (imp_ != nullptr && storage != nullptr && (index == tag || index == kAnyTag) && tag >= 0 &&
        tag < storage->GetNumParameters()) {
        const std::int64_t count = storage->GetNumItems(tag);
        // The list is rebuilt from nothing, so check marks and disabled states set on the old
        // items do not carry over.
        imp_->RemoveAllItems();
        imp_->ReserveItemBuffer(count);
        for (std::int64_t i = 0; i < count; ++i) {
            // The extra byte leaves room for a terminator after a name of full length, and the
            // zero fill leaves an empty string if nothing is written.
            char name[YMatrixMenuImp::kNameLength + 1] = {};
            storage->GetItemName(tag, i, name, YMatrixMenuImp::kNameLength);
            imp_->AddItem(name);
        }
    }
    // The base class is told in every case, including when the items were left alone.
    YControl::UpdateParameterInfo(index);
}

void YMatrixMenu::SetValue(float value) {
    YControl::SetValue(value);
    if (imp_ != nullptr) {
        const float resolution = GetResolution();
        // The item index of the value; no lower bound of two items here, unlike a switch.
        const float inverse = 1.0f / resolution;
        // Half is added to round the item count before one is taken off for the last index. A
        // resolution of 0.25 gives 4 + 0.5 - 1 = 3.5, so the last index is 3.
        const auto last =
            std::max<std::int64_t>(0, static_cast<std::int64_t>(inverse + 0.5f - 1.0f));
        // With that resolution, 0.6 gives 2.4 and so item 2, while 1.0 gives 4 and is clamped to
        // 3; without the clamp the top value would fall outside the list.
        const std::int64_t item =
            std::clamp<std::int64_t>(static_cast<std::int64_t>(value / resolution), 0, last);
        // The current index and the check mark are separate state, so both have to be moved for
        // the popup to agree with the value.
        imp_->SetCurrentIndex(item);
        imp_->CheckItemAlone(item);
    }
}

YDrawMatrixMenu* YDrawMatrixMenu::Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                         const YColor& textColor, const YColor& backColor,
                                         std::int64_t flags, std::int64_t font1, std::int64_t font2,
                                         std::int64_t perColumn, std::int64_t location) {
    auto* menu = new YDrawMatrixMenu(editor, rect, tag);
    menu->SetItemsPerColumn(perColumn);
    menu->SetLocation(location);
    menu->SetTextInfo(textColor, flags, font1, font2);
    menu->SetBackColor(backColor);
    return menu;
}

void YDrawMatrixMenu::GetDrawItemName(char* buffer, std::int64_t length) const {
    const YJ5VParameterStorage* storage = parameterStorage();
    // A tag that names a parameter takes its text from the value, so the text does not depend on a
    // popup implementation. Other menus fall back to the current item's name.
    if (storage != nullptr && GetTag() >= 0 && GetTag() < storage->GetNumParameters()) {
        NormalizedToDisplay(GetValue(), buffer, length);
    } else {
        GetCurrentItemName(buffer, length);
    }
}

void YDrawMatrixMenu::Draw(YCanvas* canvas, std::uint64_t time) {
    // The zero fill matters: with no implementation or no current item, GetDrawItemName can return
    // without writing, and the menu then draws an empty text.
    char text[YMatrixMenuImp::kNameLength + 1] = {};
    GetDrawItemName(text, YMatrixMenuImp::kNameLength);
    YRect r;
    GetCanvasEnableRect_SuperViewOrigin(r);
    // The background goes first so that the text lies over it.
    Draw_DrawBack(canvas, time, r);
    Draw_DrawText(canvas, time, r, text);
}

void YDrawMatrixMenu::DisableDraw(YCanvas* canvas, std::uint64_t time) {
    char text[YMatrixMenuImp::kNameLength + 1] = {};
    GetDrawItemName(text, YMatrixMenuImp::kNameLength);
    YRect r;
    GetCanvasEnableRect_SuperViewOrigin(r);
    DisableDraw_DrawBack(canvas, time, r);
    DisableDraw_DrawText(canvas, time, r, text);
}

YAnimMatrixMenu* YAnimMatrixMenu::Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                         YBitmap* strip, std::int64_t frames,
                                         std::int64_t frameHeight, const YPoint& offset,
                                         std::int64_t perColumn, std::int64_t location) {
    auto* menu = new YAnimMatrixMenu(editor, rect, tag);
    menu->SetItemsPerColumn(perColumn);
    menu->SetLocation(location);
    menu->SetAnimBitmap(strip, frames, frameHeight, offset);
    return menu;
}

void YAnimMatrixMenu::Draw(YCanvas* canvas, std::uint64_t time) {
    // The frame number is the item index itself, not a frame worked out from the value; item 2
    // asks for frame 2. The index is -1 when nothing is current.
    HPX_DrawBackAndStrip(*this, canvas, time, false,
                         [this](const HPX_DrawAnim_DrawInfo&) { return GetCurrentIndex(); });
}

void YAnimMatrixMenu::DisableDraw(YCanvas* canvas, std::uint64_t time) {
    HPX_DrawBackAndStrip(*this, canvas, time, true,
                         [this](const HPX_DrawAnim_DrawInfo&) { return GetCurrentIndex(); });
}
