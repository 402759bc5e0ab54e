/*
 * Implements a control that shows its value as text and changes it by dragging or through an
 * editing box supplied by the editor's wrapper. While the box is editing, mouse events go to it;
 * otherwise MouseDown starts a drag and MouseDragged turns vertical movement into broadcast
 * values. Typing runs from TakeFocus, which fills the box, to LooseFocus, which reads the text
 * back, checks it and broadcasts the result. Outside editing, each DoDraw rebuilds the shown text
 * from the value. The two subclasses add only the painting.
 */
#include "addons/effects/toolkit/texts/YTextEdit.h"

#include "addons/effects/toolkit/editor/YGuiEditor.h"
#include "addons/effects/toolkit/storage/HPX_StorageRecords.h"

#include <array>

namespace {

// Shared by the fields that have no analyzer of their own. It holds no state, and no field deletes
// it because analyzer_ stays null in that case.
const YTextAnalyzerReal kRealAnalyzer;

// Gives null when there is no editor or no wrapper. The field then never counts as editing or
// typable, and can still be dragged.
YTextEditImp* MakeImp(YGuiEditor* editor) {
    YEditorWrapper* wrapper = editor == nullptr ? nullptr : editor->GetEditorWrapper();
    return wrapper == nullptr ? nullptr : wrapper->HPX_CreateTextEditImp();
}

} // namespace

YTextEdit::YTextEdit(YGuiEditor* editor, const YRect& rect, std::int64_t tag)
    : YControl(editor, rect, tag), imp_(MakeImp(editor)) {
    if (imp_ != nullptr) {
        imp_->SetTextEdit(this);
    }
}

YTextEdit::~YTextEdit() {
    // The field owns both its box and its analyzer.
    delete imp_;
    delete analyzer_;
    editTextProc_ = nullptr;
}

YTextEdit* YTextEdit::Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                             std::int64_t editMode) {
    // A new field allows typing and dragging until the mode is set.
    auto* field = new YTextEdit(editor, rect, tag);
    field->SetEditMode(editMode);
    return field;
}

void YTextEdit::SetText(const char* text) {
    // A null text becomes an empty one. Text set here lasts until the next UpdateText, which
    // DoDraw calls whenever the box is not editing.
    CopyTextOut(text == nullptr ? "" : text, text_, kTextLength);
}

void YTextEdit::GetText(char* buffer, std::int64_t length) const {
    CopyTextOut(text_, buffer, length);
}

void YTextEdit::UpdateText() {
    NormalizedToDisplay(GetValue(), text_, kTextLength);
}

void YTextEdit::SetTextAnalyzer(YTextAnalyzer* analyzer) {
    // Without this test, passing the current analyzer again would delete it and keep a dangling
    // pointer.
    if (analyzer != analyzer_) {
        delete analyzer_;
        analyzer_ = analyzer;
    }
}

float YTextEdit::GetLinearIncrementSpeed() const {
    return HPX_LinearIncrementSpeed(GetZKitMaxValue() - GetZKitMinValue());
}

const YTextAnalyzer& YTextEdit::analyzer() const {
    // The cast gives both branches one const base type, which the conditional needs to yield a
    // reference.
    return analyzer_ != nullptr ? *analyzer_ : static_cast<const YTextAnalyzer&>(kRealAnalyzer);
}

bool YTextEdit::AnalysisByTextAnalyzer(char* text) const {
    return analyzer().Analysis(text);
}

float YTextEdit::ConvertByTextAnalyzer(const char* text) const {
    return analyzer().Convert(text);
}

void YTextEdit::NormalizedToDisplayByEdit(float value, char* buffer, std::int64_t length) const {
    ZKitToDisplayByEdit(NormalizedToZKit(value), buffer, length);
}

void YTextEdit::ZKitToDisplayByEdit(float value, char* buffer, std::int64_t length) const {
    if (editTextProc_ == nullptr) {
        ZKitToDisplay(value, buffer, length);
        return;
    }
    // The conversion procedure is given no length, so it writes to a full-size scratch buffer and
    // must stay within its 256 bytes. The result is then cut to the caller's length.
    std::array<char, kTextLength + 1> scratch{};
    editTextProc_(value, scratch.data());
    scratch.back() = '\0';
    CopyTextOut(scratch.data(), buffer, length);
}

bool YTextEdit::GetMouseEnabled() const {
    // Mode 0 makes the field a pure display that takes no mouse.
    return YControl::GetMouseEnabled() && editMode_ != 0;
}

float YTextEdit::PointToValue(YEvent*, const YPoint& where, std::int64_t, std::int64_t,
                              std::uint64_t) {
    // Purely horizontal movement leaves the value and the drag state alone. The call that
    // MouseDown makes to MouseDragged also ends here, so a press by itself changes nothing.
    if (where.y == lastPoint_.y) {
        return GetValue();
    }
    // Vertical motion only; upward increases.
    return drag_.move(*this, lastPoint_.y - where.y, GetLinearIncrementSpeed(),
                      fine_ ? kFineFactor : 1.0f);
}

bool YTextEdit::MouseDown(YEvent* event, const YPoint& where, std::int64_t buttons,
                          std::int64_t modifiers, std::uint64_t time) {
    if (isEditing()) {
        return imp_->MouseDown(event, where, buttons, modifiers, time);
    }
    const bool doubleClick = (buttons & kButtonDoubleClick) != 0;
    // A double click on a typable field is refused here and handled by TakeFocus, which starts
    // editing. In a field that can only be dragged it is an ordinary press.
    if ((editMode_ & kEditDrag) == 0 || ((editMode_ & kEditText) != 0 && doubleClick)) {
        return false;
    }
    fine_ = IsFineMode(modifiers);
    // The anchor and the last point must be set before MouseDragged runs, because PointToValue
    // measures from them.
    drag_.anchor(GetValue());
    lastPoint_ = where;
    cursor_ = HPX_HeldCursor{};
    cursor_.hide(event, where);
    return MouseDragged(event, where, buttons, modifiers, time);
}

bool YTextEdit::MouseDragged(YEvent* event, const YPoint& where, std::int64_t buttons,
                             std::int64_t modifiers, std::uint64_t time) {
    if (isEditing()) {
        return imp_->MouseDragged(event, where, buttons, modifiers, time);
    }
    // If the button is already up, the drag ends here and the cursor is shown again.
    if ((buttons & 1) == 0) {
        return MouseUp(event, where, buttons, modifiers, time);
    }
    const bool fine = IsFineMode(modifiers);
    // Pressing or releasing the fine modifier in mid-drag restarts from the current value, so the
    // new factor applies only to movement from here on.
    if (fine != fine_) {
        fine_ = fine;
        drag_.anchor(GetValue());
    }
    broadcastIfChanged(PointToValue(event, where, buttons, modifiers, time));
    // The held cursor may have been put back after the move, so the next distance is measured from
    // the point it reports and not from where.
    lastPoint_ = cursor_.afterMove(event, where);
    return true;
}

bool YTextEdit::MouseUp(YEvent* event, const YPoint& where, std::int64_t buttons,
                        std::int64_t modifiers, std::uint64_t time) {
    if (isEditing()) {
        return imp_->MouseUp(event, where, buttons, modifiers, time);
    }
    // Pairs with the hide in MouseDown.
    cursor_.show(event);
    return false;
}

bool YTextEdit::KeyDown(YEvent* event, char character, std::int64_t modifiers, std::int64_t keyCode,
                        std::uint64_t time) {
    // The test is typesText, not isEditing, so a typable field passes keys to its box even when no
    // editing is under way.
    return typesText() ? imp_->KeyDown(event, character, modifiers, keyCode, time)
                       : YControl::KeyDown(event, character, modifiers, keyCode, time);
}

bool YTextEdit::KeyRepeat(YEvent* event, char character, std::int64_t modifiers,
                          std::int64_t keyCode, std::uint64_t time) {
    return typesText() ? imp_->KeyRepeat(event, character, modifiers, keyCode, time)
                       : YControl::KeyRepeat(event, character, modifiers, keyCode, time);
}

bool YTextEdit::KeyUp(YEvent* event, char character, std::int64_t modifiers, std::int64_t keyCode,
                      std::uint64_t time) {
    return typesText() ? imp_->KeyUp(event, character, modifiers, keyCode, time)
                       : YControl::KeyUp(event, character, modifiers, keyCode, time);
}

bool YTextEdit::TakeFocus(YEvent* event, const YPoint& where, std::int64_t buttons,
                          std::int64_t modifiers, std::uint64_t time) {
    if (!typesText() || (buttons & kButtonDoubleClick) == 0) {
        return false;
    }
    // The box gets its text before it takes the focus, so that typing starts from the current
    // value: 0.25 on a scale of 0 to 100 starts as "25".
    char start[kTextLength + 1] = {};
    NormalizedToDisplayByEdit(GetValue(), start, kTextLength);
    imp_->SetText(start);
    const bool taken = imp_->TakeFocus(event, where, buttons, modifiers, time);
    WantUpdate(true);
    return taken;
}

bool YTextEdit::LooseFocus(bool commit) {
    if (!typesText()) {
        return false;
    }
    const bool result = imp_->LooseFocus(commit);
    // Without commit the typed text is dropped. With it, refused text such as "5kk" broadcasts
    // nothing, so the value stays and the next draw shows it again. Accepted text is converted in
    // the parameter's scale and normalized, so "60" of 100 is broadcast as 0.6.
    if (commit) {
        char typed[kTextLength + 1] = {};
        imp_->GetText(typed, kTextLength);
        typed[kTextLength] = '\0';
        if (AnalysisByTextAnalyzer(typed)) {
            BroadcastValueChanged(GetTag(), ZKitToNormalized(ConvertByTextAnalyzer(typed)));
        }
    }
    if (YGuiEditor* editor = GetGuiEditor()) {
        editor->WantUpdate(true);
    }
    return result;
}

void YTextEdit::Idle(YEvent* event, const YPoint& where, std::int64_t buttons,
                     std::int64_t modifiers, std::uint64_t time) {
    // The box gets idle time whether or not it is editing.
    if (imp_ != nullptr) {
        imp_->Idle(event, where, buttons, modifiers, time);
    }
    YControl::Idle(event, where, buttons, modifiers, time);
}

void YTextEdit::DoDraw(YCanvas* canvas, std::uint64_t time) {
    if (!isEditing()) {
        UpdateText();
    }
    YControl::DoDraw(canvas, time);
}

void YTextEdit::DrawContent(YCanvas* canvas, std::uint64_t time) {
    // While editing, the platform's editing box is what shows.
    if (!isEditing()) {
        YControl::DrawContent(canvas, time);
    } else if (GetCanvasEnabled()) {
        // The box draws itself in either state; the canvas state only chooses which of its two
        // routines runs.
        imp_->Draw(canvas, 0);
    } else {
        imp_->DisableDraw(canvas, 0);
    }
}

YDrawTextEdit* YDrawTextEdit::Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                     const YColor& color, std::int64_t flags, std::int64_t font1,
                                     std::int64_t font2, std::int64_t editMode) {
    auto* field = new YDrawTextEdit(editor, rect, tag);
    field->SetEditMode(editMode);
    field->SetTextInfo(color, flags, font1, font2);
    return field;
}

void YDrawTextEdit::Draw(YCanvas* canvas, std::uint64_t time) {
    YRect r;
    GetCanvasEnableRect_SuperViewOrigin(r);
    // The background goes first, since it would otherwise cover the text.
    Draw_DrawBack(canvas, time, r);
    Draw_DrawText(canvas, time, r, text());
}

void YDrawTextEdit::DisableDraw(YCanvas* canvas, std::uint64_t time) {
    YRect r;
    GetCanvasEnableRect_SuperViewOrigin(r);
    DisableDraw_DrawBack(canvas, time, r);
    DisableDraw_DrawText(canvas, time, r, text());
}

YFontTextEdit* YFontTextEdit::Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                     YBitmap* font, const char* characters, std::int64_t width,
                                     std::int64_t height, std::int64_t placement,
                                     const YPoint& offset, std::int64_t editMode) {
    auto* field = new YFontTextEdit(editor, rect, tag);
    field->SetEditMode(editMode);
    field->SetFontBitmap(font, characters, width, height, placement, offset);
    return field;
}

YRect YFontTextEdit::textRect() const {
    YRect r;
    GetCanvasEnableRect_SuperViewOrigin(r);
    // An all-zero font rectangle stands for the whole canvas rectangle. Any other is moved by the
    // control's top-left corner: left 2 and top 3 in a control at 100, 50 become 102 and 53.
    if (fontRect_ == YRect{}) {
        return r;
    }
    YRect own;
    GetSize(own);
    return fontRect_.offsetBy(own.left, own.top);
}

void YFontTextEdit::Draw(YCanvas* canvas, std::uint64_t time) {
    YRect r;
    GetCanvasEnableRect_SuperViewOrigin(r);
    Draw_DrawBack(canvas, time, r);
    // The background fills the canvas rectangle, while the text keeps to its own rectangle.
    Draw_DrawFont(canvas, time, textRect(), text());
}

void YFontTextEdit::DisableDraw(YCanvas* canvas, std::uint64_t time) {
    YRect r;
    GetCanvasEnableRect_SuperViewOrigin(r);
    DisableDraw_DrawBack(canvas, time, r);
    DisableDraw_DrawFont(canvas, time, textRect(), text());
}
