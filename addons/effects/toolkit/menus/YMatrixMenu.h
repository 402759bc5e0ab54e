/*
 * Declares a menu control whose item methods forward to an implementation object obtained from the
 * host, plus two forms that draw the choice. Every forwarding method checks for a missing
 * implementation, so callers can use the menu without asking whether a popup exists. Value changes
 * come in through SetValue, and user choices go out through LooseFocus. The item list, the current
 * index and the check marks are kept in the implementation, so a subclass should read them through
 * these methods and not store its own copy.
 */
#pragma once

#include "addons/effects/toolkit/controls/YControl.h"
#include "addons/effects/toolkit/drawobjects/YDrawAnim.h"
#include "addons/effects/toolkit/drawobjects/YDrawBack.h"
#include "addons/effects/toolkit/drawobjects/YDrawText.h"
#include "addons/effects/toolkit/menus/YMatrixMenuImp.h"

// Shows the current choice of an itemized parameter and offers every choice in a popup of
// columns, through the host's implementation. Without one from the host the item operations
// do nothing and answer false, and the control is a plain display.
class YMatrixMenu : public YControl {
public:
    // Asks the host for the implementation, so the editor's wrapper has to be in place by now; it
    // is not requested again later.
    YMatrixMenu(YGuiEditor* editor, const YRect& rect, std::int64_t tag);
    ~YMatrixMenu() override;
    // Returns a new menu with its column length and popup location already set.
    static YMatrixMenu* Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                               std::int64_t perColumn, std::int64_t location);

    // Appends to the list; a name longer than kNameLength is cut.
    virtual bool AddItem(const char* name) { return imp_ != nullptr && imp_->AddItem(name); }
    // Inserts before index, or appends when index is outside the list, so an index of -1 still
    // adds an item.
    virtual bool AddItem(std::int64_t index, const char* name) {
        return imp_ != nullptr && imp_->AddItem(index, name);
    }
    virtual bool RemoveItem(std::int64_t index) {
        return imp_ != nullptr && imp_->RemoveItem(index);
    }
    virtual bool RemoveAllItems() { return imp_ != nullptr && imp_->RemoveAllItems(); }
    virtual std::int64_t GetNumItems() const { return imp_ ? imp_->GetNumItems() : 0; }
    // Moves only the selection: the check marks, the control's value and its listeners are not
    // touched. An index outside the list leaves nothing current.
    virtual void SetCurrentIndex(std::int64_t index) {
        if (imp_ != nullptr) {
            imp_->SetCurrentIndex(index);
        }
    }
    // An answer of -1 means either that no item is current or that there is no implementation.
    virtual std::int64_t GetCurrentIndex() const { return imp_ ? imp_->GetCurrentIndex() : -1; }
    virtual void SetItemsPerColumn(std::int64_t count) {
        if (imp_ != nullptr) {
            imp_->SetItemsPerColumn(count);
        }
    }
    virtual std::int64_t GetItemsPerColumn() const { return imp_ ? imp_->GetItemsPerColumn() : 0; }
    // Takes one of the kLocation codes of YMatrixMenuImp; any other code opens the popup at the
    // point of the click.
    virtual void SetLocation(std::int64_t code) {
        if (imp_ != nullptr) {
            imp_->SetLocation(code);
        }
    }
    // Zero is not one of the kLocation codes and is the answer without an implementation.
    virtual std::int64_t GetLocation() const { return imp_ ? imp_->GetLocation() : 0; }
    // Renames the current item in the list, and fails when none is current; it does not select an
    // item by name.
    virtual bool SetCurrentItemName(const char* name) {
        return imp_ != nullptr && imp_->SetCurrentItemName(name);
    }
    // The buffer needs length + 1 bytes because of the terminator. On false it may be left
    // unwritten, so fill it beforehand.
    virtual bool GetCurrentItemName(char* buffer, std::int64_t length) const {
        return imp_ != nullptr && imp_->GetCurrentItemName(buffer, length);
    }
    virtual bool SetItemName(std::int64_t index, const char* name) {
        return imp_ != nullptr && imp_->SetItemName(index, name);
    }
    virtual bool GetItemName(std::int64_t index, char* buffer, std::int64_t length) const {
        return imp_ != nullptr && imp_->GetItemName(index, buffer, length);
    }
    // Leaves the other marks as they are, so several items can be checked at once.
    virtual void CheckItem(std::int64_t index, bool on) {
        if (imp_ != nullptr) {
            imp_->CheckItem(index, on);
        }
    }
    virtual void CheckAllItems(bool on) {
        if (imp_ != nullptr) {
            imp_->CheckAllItems(on);
        }
    }
    // Clears every other mark first; an index outside the list therefore leaves no item checked.
    virtual void CheckItemAlone(std::int64_t index) {
        if (imp_ != nullptr) {
            imp_->CheckItemAlone(index);
        }
    }
    // False covers an unchecked item, an index outside the list and a missing implementation
    // alike.
    virtual bool IsCheckItem(std::int64_t index) const {
        return imp_ != nullptr && imp_->IsCheckItem(index);
    }
    // New items start enabled, so this is needed only to disable one or to undo that.
    virtual void EnableItem(std::int64_t index, bool on) {
        if (imp_ != nullptr) {
            imp_->EnableItem(index, on);
        }
    }
    virtual void EnableAllItems(bool on) {
        if (imp_ != nullptr) {
            imp_->EnableAllItems(on);
        }
    }
    virtual bool IsEnableItem(std::int64_t index) const {
        return imp_ != nullptr && imp_->IsEnableItem(index);
    }

    // Opens the popup through the implementation; without one the focus is refused.
    bool TakeFocus(YEvent* event, const YPoint& where, std::int64_t buttons, std::int64_t modifiers,
                   std::uint64_t time) override;
    // With commit, broadcasts the item the popup left current.
    bool LooseFocus(bool commit) override;
    // Refills the items from the parameter's item names.
    void UpdateParameterInfo(std::int64_t index) override;
    // The value's item becomes the current and only checked one.
    void SetValue(float value) override;

    // May be null, and stays owned by the menu, so the caller must not delete it.
    YMatrixMenuImp* matrixMenuImp() const { return imp_; }

private:
    // Owned, set once in the constructor and deleted in the destructor; null when the host offers
    // no popup.
    YMatrixMenuImp* imp_;
};

// The parameter's display text (or the current item's name) over a background.
class YDrawMatrixMenu : public YMatrixMenu, public YDrawBack, public YDrawText {
public:
    using YMatrixMenu::YMatrixMenu;
    // Adds the text and background settings to those of the plain menu; the popup settings are
    // lost without an implementation, the drawing ones are not.
    static YDrawMatrixMenu* Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                   const YColor& textColor, const YColor& backColor,
                                   std::int64_t flags, std::int64_t font1, std::int64_t font2,
                                   std::int64_t perColumn, std::int64_t location);
    // Virtual so that a subclass can change the shown text for both the enabled and the disabled
    // drawing.
    virtual void GetDrawItemName(char* buffer, std::int64_t length) const;
    void Draw(YCanvas* canvas, std::uint64_t time) override;
    void DisableDraw(YCanvas* canvas, std::uint64_t time) override;
};

// The strip frame of the current item over a background.
class YAnimMatrixMenu : public YMatrixMenu, public YDrawBack, public YDrawAnim {
public:
    using YMatrixMenu::YMatrixMenu;
    // The strip should have one frame for each item, in item order, because the item index picks
    // the frame.
    static YAnimMatrixMenu* Create(YGuiEditor* editor, const YRect& rect, std::int64_t tag,
                                   YBitmap* strip, std::int64_t frames, std::int64_t frameHeight,
                                   const YPoint& offset, std::int64_t perColumn,
                                   std::int64_t location);
    void Draw(YCanvas* canvas, std::uint64_t time) override;
    // Picks the frame as Draw does and differs only in asking for the disabled look.
    void DisableDraw(YCanvas* canvas, std::uint64_t time) override;
};
