/*
 * Keeps a block of bytes that is either allocated here or a view of foreign memory; the owned flag
 * decides whether realloc and free may touch the pointer.
 */
#include "console/assistant/J5VRawData.h"

#include <cstdlib>
#include <cstring>

J5VRawData::~J5VRawData() {
    if (owned)
        std::free(data);
}

unsigned char* J5VRawData::alloc(int count) {
    if (count < 0)
        count = 0;
    // realloc with a size of 0 may free and answer null; one byte keeps the buffer valid.
    const std::size_t bytes = count > 0 ? static_cast<std::size_t>(count) : 1;
    void* grown = owned ? std::realloc(data, bytes) : std::malloc(bytes);
    if (!grown)
        return nullptr;
    // The fields change only on success: realloc leaves its block alone when it fails, so the old
    // bytes still stand.
    data = static_cast<unsigned char*>(grown);
    owned = true;
    size = count;
    return data;
}

void J5VRawData::set(const void* source, int count) {
    if (alloc(count) && count > 0 && source)
        std::memcpy(data, source, static_cast<std::size_t>(count));
}

void J5VRawData::free() {
    if (owned)
        std::free(data);
    owned = false;
    data = nullptr;
    size = 0;
}
