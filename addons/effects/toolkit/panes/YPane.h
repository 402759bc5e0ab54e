#pragma once

#include <cstdint>

#include "addons/effects/toolkit/common/YRect.h"

class YCanvas;
class YEvent;
class YGuiEditor;
class YView;

// Everything the toolkit draws or that takes input: a tagged rectangle in its super view's
// coordinates. Each kind of event comes as a pair: the Do operation, called with editor
// coordinates, checks the pane's state and hands the plain hook the point in the super view's
// coordinates (the space of the pane's rectangle); subclasses override the hooks.
class YPane {
public:
    // Mouse button bit added for the second press of a double click.
    static constexpr std::int64_t kButtonDoubleClick = 8;
    static constexpr std::int64_t kNoTag = -2;
    // A by-tag operation with this tag acts on every pane.
    static constexpr std::int64_t kAnyTag = -1;

    explicit YPane(YGuiEditor* editor) : editor_(editor) {}
    YPane(const YPane&) = delete;
    YPane& operator=(const YPane&) = delete;
    // Leaves the super view.
    virtual ~YPane();

    // The editor is fixed at construction.
    virtual void SetGuiEditor(YGuiEditor*) {}
    virtual YGuiEditor* GetGuiEditor() const { return editor_; }
    virtual void SetSuperView(YView* view) { superView_ = view; }
    virtual YView* GetSuperView() const { return superView_; }
    // Flags the pane for redraw when the rectangle changes.
    virtual void SetSize(const YRect& rect);
    virtual void GetSize(YRect& rect) const { rect = rect_; }
    virtual void SetOffset(const YPoint& point);
    virtual void GetOffset(YPoint& point) const { point = {rect_.left, rect_.top}; }
    // The origin of the pane's coordinate space in editor coordinates.
    virtual void GetEditorOffset(YPoint& point) const;
    virtual void SetTag(std::int64_t tag) { tag_ = tag; }
    virtual std::int64_t GetTag() const { return tag_; }

    virtual void DoUpdate(YCanvas* canvas, std::uint64_t time, const YRect& rect);
    virtual void DoDraw(YCanvas* canvas, std::uint64_t time);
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
    // When TakeFocus accepts, the pane becomes the editor's focus pane.
    virtual bool DoTakeFocus(YEvent* event, const YPoint& where, std::int64_t buttons,
                             std::int64_t modifiers, std::uint64_t time);
    virtual bool DoLooseFocus(bool flag);
    virtual void DoBeginMouseOver(YEvent* event, const YPoint& where, std::int64_t buttons,
                                  std::int64_t modifiers, std::uint64_t time);
    virtual void DoEndMouseOver(YEvent* event, const YPoint& where, std::int64_t buttons,
                                std::int64_t modifiers, std::uint64_t time);
    virtual void DoIdleStuff();
    virtual void DoIdle(YEvent* event, const YPoint& where, std::int64_t buttons,
                        std::int64_t modifiers, std::uint64_t time);
    virtual bool DoUpdateRect(YCanvas* canvas, std::uint64_t time, const YRect& rect);
    // The pane under where, or null.
    virtual YPane* DoHitTest(YEvent* event, const YPoint& where, std::int64_t buttons,
                             std::int64_t modifiers, std::uint64_t time);

    virtual void Show();
    // Hiding does not repaint: the caller flags an enclosing view.
    virtual void Hide();
    virtual void ShowByTag(std::int64_t tag);
    virtual void HideByTag(std::int64_t tag);
    // Shown, and every view above shown too.
    virtual bool IsShow() const;
    virtual void WantUpdate(bool flag) { update_ = flag; }
    virtual void WantUpdateByTag(std::int64_t tag, bool flag);
    // Set, or set on a view above.
    virtual bool GetUpdateFlag() const;
    virtual void SetCanvasEnabled(bool flag);
    virtual void SetCanvasEnabledByTag(std::int64_t tag, bool flag);
    virtual bool GetCanvasEnabled() const;
    // Relative to the pane's top-left; all zero means the whole pane.
    virtual void SetCanvasEnableRect(const YRect& rect) { canvasEnableRect_ = rect; }
    virtual void GetCanvasEnableRect_SuperViewOrigin(YRect& rect) const;
    virtual void SetMouseEnabled(bool flag) { mouseEnabled_ = flag; }
    virtual void SetMouseEnabledByTag(std::int64_t tag, bool flag);
    virtual bool GetMouseEnabled() const;
    virtual void SetMouseEnableRect(const YRect& rect) { mouseEnableRect_ = rect; }
    virtual void GetMouseEnableRect_SuperViewOrigin(YRect& rect) const;

    // What DoDraw draws inside the clip: Draw, or DisableDraw when the canvas is disabled.
    virtual void DrawContent(YCanvas* canvas, std::uint64_t time);
    virtual void Draw(YCanvas*, std::uint64_t) {}
    virtual void DisableDraw(YCanvas*, std::uint64_t) {}
    virtual bool MouseDown(YEvent*, const YPoint&, std::int64_t, std::int64_t, std::uint64_t) {
        return false;
    }
    virtual bool MouseDragged(YEvent*, const YPoint&, std::int64_t, std::int64_t, std::uint64_t) {
        return false;
    }
    virtual bool MouseUp(YEvent*, const YPoint&, std::int64_t, std::int64_t, std::uint64_t) {
        return false;
    }
    virtual bool MouseWheel(YEvent*, const YPoint&, std::int64_t, std::uint64_t) { return false; }
    virtual bool KeyDown(YEvent*, char, std::int64_t, std::int64_t, std::uint64_t) { return false; }
    virtual bool KeyRepeat(YEvent*, char, std::int64_t, std::int64_t, std::uint64_t) {
        return false;
    }
    virtual bool KeyUp(YEvent*, char, std::int64_t, std::int64_t, std::uint64_t) { return false; }
    virtual bool TakeFocus(YEvent*, const YPoint&, std::int64_t, std::int64_t, std::uint64_t) {
        return false;
    }
    virtual bool LooseFocus(bool) { return false; }
    virtual void BeginMouseOver(YEvent*, const YPoint&, std::int64_t, std::int64_t, std::uint64_t) {
    }
    virtual void EndMouseOver(YEvent*, const YPoint&, std::int64_t, std::int64_t, std::uint64_t) {}
    virtual void Idle(YEvent*, const YPoint&, std::int64_t, std::int64_t, std::uint64_t) {}
    // Whether an update rectangle (converted to the canvas's coordinates) meets the pane.
    virtual bool UpdateRect(YCanvas* canvas, std::uint64_t time, const YRect& rect);
    // Whether where (super-view coordinates) lies in the mouse-enable rectangle.
    virtual bool HitTest(YEvent* event, const YPoint& where, std::int64_t buttons,
                         std::int64_t modifiers, std::uint64_t time);

protected:
    bool matchesTag(std::int64_t tag) const { return tag == tag_ || tag == kAnyTag; }
    bool isLive() const { return IsShow() && GetMouseEnabled(); }
    std::int64_t withDoubleClick(std::int64_t buttons) const;

private:
    YGuiEditor* editor_;
    YView* superView_ = nullptr;
    YRect rect_;
    std::int64_t tag_ = kNoTag;
    bool shown_ = true;
    bool update_ = true;
    bool canvasEnabled_ = true;
    YRect canvasEnableRect_;
    bool mouseEnabled_ = true;
    YRect mouseEnableRect_;
    std::uint64_t lastPressTime_ = 0;
    bool doubleClick_ = false;
};
