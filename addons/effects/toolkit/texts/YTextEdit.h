#pragma once

#include <cstdint>

#include "addons/effects/toolkit/controls/HPX_LinearDrag.h"
#include "addons/effects/toolkit/controls/YControl.h"
#include "addons/effects/toolkit/drawobjects/YDrawBack.h"
#include "addons/effects/toolkit/drawobjects/YDrawFont.h"
#include "addons/effects/toolkit/drawobjects/YDrawText.h"
#include "addons/effects/toolkit/texts/YTextAnalyzer.h"
#include "addons/effects/toolkit/texts/YTextEditImp.h"

// A parameter's value as text, changed by dragging up and down on it or, through the
// platform's editing box, by typing after a double click. Without an editing box from the host
// the field is a readout that can be dragged.
class YTextEdit : public YControl {
public:
    static constexpr std::int64_t kEditText = 1;
    static constexpr std::int64_t kEditDrag = 2;
    static constexpr std::int64_t kTextLength = 255;
    static constexpr float kFineFactor = 0.25f;

    YTextEdit(YGuiEditor* editor, const YRect& rect, std::int64_t tag);
    ~YTextEdit() override;
    static YTextEdit* Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                             std::int64_t editMode);

    virtual void SetEditMode(std::int64_t mode) { editMode_ = mode; }
    virtual std::int64_t GetEditMode() const { return editMode_; }
    virtual void SetText(const char* text);
    // At most length characters and a terminator at buffer[length].
    virtual void GetText(char* buffer, std::int64_t length) const;
    virtual void UpdateText();
    // Takes ownership.
    virtual void SetTextAnalyzer(YTextAnalyzer* analyzer);
    // The text a user starts typing from; may differ from the shown text.
    virtual void SetTextConvProcByEdit(HPX_TextConvProc proc) { editTextProc_ = proc; }
    virtual void SetLinearIncrementSpeed(float speed) { linearSpeed_ = speed; }
    virtual float GetLinearIncrementSpeed() const;
    virtual float PointToValue(YEvent* event, const YPoint& where, std::int64_t buttons,
                               std::int64_t modifiers, std::uint64_t time);
    virtual bool AnalysisByTextAnalyzer(char* text) const;
    virtual float ConvertByTextAnalyzer(const char* text) const;
    virtual void NormalizedToDisplayByEdit(float value, char* buffer, std::int64_t length) const;
    virtual void ZKitToDisplayByEdit(float value, char* buffer, std::int64_t length) const;

    void DoDraw(YCanvas* canvas, std::uint64_t time) override;
    void DrawContent(YCanvas* canvas, std::uint64_t time) override;
    bool GetMouseEnabled() const override;
    bool MouseDown(YEvent* event, const YPoint& where, std::int64_t buttons, std::int64_t modifiers,
                   std::uint64_t time) override;
    bool MouseDragged(YEvent* event, const YPoint& where, std::int64_t buttons,
                      std::int64_t modifiers, std::uint64_t time) override;
    bool MouseUp(YEvent* event, const YPoint& where, std::int64_t buttons, std::int64_t modifiers,
                 std::uint64_t time) override;
    bool KeyDown(YEvent* event, char character, std::int64_t modifiers, std::int64_t keyCode,
                 std::uint64_t time) override;
    bool KeyRepeat(YEvent* event, char character, std::int64_t modifiers, std::int64_t keyCode,
                   std::uint64_t time) override;
    bool KeyUp(YEvent* event, char character, std::int64_t modifiers, std::int64_t keyCode,
               std::uint64_t time) override;
    bool TakeFocus(YEvent* event, const YPoint& where, std::int64_t buttons, std::int64_t modifiers,
                   std::uint64_t time) override;
    bool LooseFocus(bool commit) override;
    void Idle(YEvent* event, const YPoint& where, std::int64_t buttons, std::int64_t modifiers,
              std::uint64_t time) override;

    YTextEditImp* textEditImp() const { return imp_; }
    const char* text() const { return text_; }

private:
    // Without one of its own the field reads real numbers.
    const YTextAnalyzer& analyzer() const;
    bool isEditing() const { return imp_ != nullptr && imp_->IsEdit(); }
    bool typesText() const { return (editMode_ & kEditText) != 0 && imp_ != nullptr; }

    YTextEditImp* imp_ = nullptr;
    YTextAnalyzer* analyzer_ = nullptr;
    HPX_TextConvProc editTextProc_ = nullptr;
    std::int64_t editMode_ = kEditText | kEditDrag;
    char text_[kTextLength + 1] = {};
    bool fine_ = false;
    YPoint lastPoint_;
    HPX_LinearDrag drag_;
    float linearSpeed_ = 1.0f;
    HPX_HeldCursor cursor_;
};

// A text field drawn in a system font over its background.
class YDrawTextEdit : public YTextEdit, public YDrawBack, public YDrawText {
public:
    using YTextEdit::YTextEdit;
    static YDrawTextEdit* Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                 const YColor& color, std::int64_t flags, std::int64_t font1,
                                 std::int64_t font2, std::int64_t editMode);
    void Draw(YCanvas* canvas, std::uint64_t time) override;
    void DisableDraw(YCanvas* canvas, std::uint64_t time) override;
};

// A text field drawn from a bitmap font strip, in its font rectangle.
class YFontTextEdit : public YTextEdit, public YDrawBack, public YDrawFont {
public:
    using YTextEdit::YTextEdit;
    static YFontTextEdit* Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                 YBitmap* font, const char* characters, std::int64_t width,
                                 std::int64_t height, std::int64_t placement, const YPoint& offset,
                                 std::int64_t editMode);
    // Relative to the control's top-left; all zero is the whole canvas rectangle.
    virtual void SetFontSize(const YRect& rect) { fontRect_ = rect; }
    virtual void GetFontSize(YRect& rect) const { rect = fontRect_; }
    void Draw(YCanvas* canvas, std::uint64_t time) override;
    void DisableDraw(YCanvas* canvas, std::uint64_t time) override;

private:
    YRect textRect() const;
    YRect fontRect_;
};
