/*
 * Holds the items behind a matrix menu and works out where its popup opens. The control fills the
 * list and sets the selection, and the platform's subclass reads them to show the popup. Each
 * access by index is checked against the list first, so a bad index changes nothing. The current
 * index and the check marks are independent, and no method here derives one from the other.
 */
#include "addons/effects/toolkit/menus/YMatrixMenuImp.h"

#include "addons/effects/toolkit/menus/YMatrixMenu.h"
#include "addons/effects/toolkit/storage/HPX_StorageRecords.h"

namespace {

void StoreName(HPX_MatrixMenuItem& item, const char* name) {
    // A null name is stored as an empty one; the limit keeps the last byte of the 256 for the
    // terminator.
    CopyTextOut(name == nullptr ? "" : name, item.name, YMatrixMenuImp::kNameLength);
}

} // namespace

bool YMatrixMenuImp::AddItem(std::int64_t index, const char* name) {
    HPX_MatrixMenuItem item;
    StoreName(item, name);
    // With three items, index 1 inserts before the second, while 3 or -1 appends. Appending relies
    // on this, since it passes the item count as the index.
    if (valid(index)) {
        items_.insert(items_.begin() + index, item);
    } else {
        items_.push_back(item);
    }
    return true;
}

bool YMatrixMenuImp::RemoveItem(std::int64_t index) {
    if (!valid(index)) {
        return false;
    }
    items_.erase(items_.begin() + index);
    return true;
}

bool YMatrixMenuImp::RemoveAllItems() {
    // The current index keeps its number, so refilling with a list of the same order keeps the
    // selection.
    items_.clear();
    return true;
}

void YMatrixMenuImp::ReserveItemBuffer(std::int64_t count) {
    // A negative count would turn into a huge size in the cast and make reserve throw.
    if (count > 0) {
        items_.reserve(static_cast<std::size_t>(count));
    }
}

bool YMatrixMenuImp::SetItemName(std::int64_t index, const char* name) {
    if (!valid(index)) {
        return false;
    }
    StoreName(items_[static_cast<std::size_t>(index)], name);
    return true;
}

bool YMatrixMenuImp::GetItemName(std::int64_t index, char* buffer, std::int64_t length) const {
    // The buffer is not written for a bad index, which includes the -1 of an empty selection.
    if (!valid(index)) {
        return false;
    }
    CopyTextOut(items_[static_cast<std::size_t>(index)].name, buffer, length);
    return true;
}

void YMatrixMenuImp::CheckItem(std::int64_t index, bool on) {
    if (valid(index)) {
        items_[static_cast<std::size_t>(index)].checked = on;
    }
}

bool YMatrixMenuImp::IsCheckItem(std::int64_t index) const {
    return valid(index) && items_[static_cast<std::size_t>(index)].checked;
}

void YMatrixMenuImp::CheckAllItems(bool on) {
    for (auto& item : items_) {
        item.checked = on;
    }
}

void YMatrixMenuImp::CheckItemAlone(std::int64_t index) {
    // The order matters: clearing afterwards would also remove the new mark.
    CheckAllItems(false);
    CheckItem(index, true);
}

void YMatrixMenuImp::EnableItem(std::int64_t index, bool on) {
    if (valid(index)) {
        items_[static_cast<std::size_t>(index)].enabled = on;
    }
}

bool YMatrixMenuImp::IsEnableItem(std::int64_t index) const {
    return valid(index) && items_[static_cast<std::size_t>(index)].enabled;
}

void YMatrixMenuImp::EnableAllItems(bool on) {
    for (auto& item : items_) {
        item.enabled = on;
    }
}

void YMatrixMenuImp::GetMenuPoint(const YPoint& point, YPoint& result) const {
    // The given point is the default, kept unchanged when no menu is attached and used as the base
    // for codes without a case below.
    result = point;
    if (menu_ == nullptr) {
        return;
    }
    YRect r;
    menu_->GetMouseEnableRect_SuperViewOrigin(r);
    switch (location_) {
    case kLocationTopLeft:
        result = {r.left, r.top};
        break;
    case kLocationBottomLeft:
        result = {r.left, r.bottom};
        break;
    case kLocationTopRight:
        result = {r.right, r.top};
        break;
    case kLocationBottomRight:
        result = {r.right, r.bottom};
        break;
    case kLocationTopMiddle:
        result = {(r.left + r.right) / 2, r.top};
        break;
    case kLocationBottomMiddle:
        result = {(r.left + r.right) / 2, r.bottom};
        break;
    default:
        break;
    }
    // The rectangle is relative to the super view's origin, so the editor offset is added to reach
    // editor coordinates. It is added to the default point too: (5, 7) with an offset of (100, 50)
    // gives (105, 57).
    YPoint offset;
    menu_->GetEditorOffset(offset);
    result = {result.x + offset.x, result.y + offset.y};
}
