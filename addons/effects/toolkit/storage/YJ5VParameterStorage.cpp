#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"

void YJ5VParameterStorage::SetIndexInfoList(const HPX_J5VIndexInfo* list) {
    indexes_.clear();
    for (; list != nullptr && list->hpxIndex != -2; ++list) {
        indexes_.push_back(*list);
    }
}

void YJ5VParameterStorage::SetBitmapInfoList(const HPX_J5VBitmapInfo* list) {
    bitmaps_.clear();
    for (; list != nullptr && list->resourceID != 0 && list->name != nullptr; ++list) {
        bitmaps_.push_back(*list);
    }
}

void YJ5VParameterStorage::SetMemProxy(int index, TMemProxy_vst_rack_qx* proxy) {
    if (index >= 0 && index < kBoundParameters) {
        proxies_[static_cast<std::size_t>(index)] = proxy;
    }
}

std::int64_t YJ5VParameterStorage::J5VIndexToHPXIndex(int index) const {
    for (const HPX_J5VIndexInfo& entry : indexes_) {
        if (entry.j5vIndex == index) {
            return entry.hpxIndex;
        }
    }
    return -2;
}

int YJ5VParameterStorage::HPXIndexToJ5VIndex(std::int64_t index) const {
    for (const HPX_J5VIndexInfo& entry : indexes_) {
        if (entry.hpxIndex == index) {
            return entry.j5vIndex;
        }
    }
    return -1;
}

const char* YJ5VParameterStorage::HPXResourceIDToJ5VPixmapName(std::int64_t id) const {
    for (const HPX_J5VBitmapInfo& entry : bitmaps_) {
        if (entry.resourceID == id) {
            return entry.name;
        }
    }
    return nullptr;
}

TMemProxy_vst_rack_qx* YJ5VParameterStorage::GetMemProxyByJ5VIndex(int index) const {
    return index >= 0 && index < kBoundParameters ? proxies_[static_cast<std::size_t>(index)]
                                                  : nullptr;
}

TMemProxy_vst_rack_qx* YJ5VParameterStorage::GetMemProxyByHPXIndex(std::int64_t index) const {
    return GetMemProxyByJ5VIndex(HPXIndexToJ5VIndex(index));
}
