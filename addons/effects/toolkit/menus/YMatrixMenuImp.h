#pragma once

#include <cstdint>
#include <vector>

#include "addons/effects/toolkit/common/YPoint.h"

class YEvent;
class YMatrixMenu;

// One choice of a matrix menu.
struct HPX_MatrixMenuItem {
    char name[256] = {};
    bool checked = false;
    bool enabled = true;
};

// The item list and selection of one matrix menu; the platform derives from it to show the
// popup. Operations with an index outside the list do nothing and answer false.
class YMatrixMenuImp {
public:
    // Where the popup opens on the control's mouse rectangle.
    static constexpr std::int64_t kLocationTopLeft = 1;
    static constexpr std::int64_t kLocationBottomLeft = 2;
    static constexpr std::int64_t kLocationTopRight = 3;
    static constexpr std::int64_t kLocationBottomRight = 4;
    static constexpr std::int64_t kLocationTopMiddle = 5;
    static constexpr std::int64_t kLocationBottomMiddle = 6;
    static constexpr std::int64_t kNameLength = 255;

    virtual ~YMatrixMenuImp() = default;
    virtual void SetMatrixMenu(YMatrixMenu* menu) { menu_ = menu; }
    virtual bool AddItem(const char* name) { return AddItem(GetNumItems(), name); }
    // Before index when it is in the list, else at the end.
    virtual bool AddItem(std::int64_t index, const char* name);
    virtual bool RemoveItem(std::int64_t index);
    virtual bool RemoveAllItems();
    virtual void ReserveItemBuffer(std::int64_t count);
    virtual std::int64_t GetNumItems() const { return static_cast<std::int64_t>(items_.size()); }
    // An index outside the list stores -1.
    virtual void SetCurrentIndex(std::int64_t index) { current_ = valid(index) ? index : -1; }
    virtual std::int64_t GetCurrentIndex() const { return current_; }
    virtual void SetItemsPerColumn(std::int64_t count) { perColumn_ = count; }
    virtual std::int64_t GetItemsPerColumn() const { return perColumn_; }
    virtual void SetLocation(std::int64_t code) { location_ = code; }
    virtual std::int64_t GetLocation() const { return location_; }
    virtual bool SetCurrentItemName(const char* name) { return SetItemName(current_, name); }
    virtual bool GetCurrentItemName(char* buffer, std::int64_t length) const {
        return GetItemName(current_, buffer, length);
    }
    virtual bool SetItemName(std::int64_t index, const char* name);
    // At most length characters and a terminator at buffer[length].
    virtual bool GetItemName(std::int64_t index, char* buffer, std::int64_t length) const;
    virtual void CheckItem(std::int64_t index, bool on);
    virtual bool IsCheckItem(std::int64_t index) const;
    virtual void CheckAllItems(bool on);
    virtual void CheckItemAlone(std::int64_t index);
    virtual void EnableItem(std::int64_t index, bool on);
    virtual bool IsEnableItem(std::int64_t index) const;
    virtual void EnableAllItems(bool on);
    // The platform opens the popup; whether it took the focus.
    virtual bool TakeFocus(YEvent* event, const YPoint& where, std::int64_t buttons,
                           std::int64_t modifiers, std::uint64_t time) = 0;
    // With commit the chosen item is the current index when this returns.
    virtual bool LooseFocus(bool commit) = 0;
    // Where the popup opens, in editor coordinates; other codes use point.
    virtual void GetMenuPoint(const YPoint& point, YPoint& result) const;

protected:
    YMatrixMenu* matrixMenu() const { return menu_; }

private:
    bool valid(std::int64_t index) const { return index >= 0 && index < GetNumItems(); }

    std::vector<HPX_MatrixMenuItem> items_;
    YMatrixMenu* menu_ = nullptr;
    std::int64_t perColumn_ = 0;
    std::int64_t current_ = -1;
    std::int64_t location_ = kLocationBottomRight;
};
